// The browser's main loop: one call per animation frame, in which the frame timer fires every
// tick that is due, so the game's speed does not follow the display's rate.
#include "engine/FrameLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/OmegaTimer.h"

namespace {
struct TLoop {
  TOmegaTimer* timer = nullptr;
  std::function<bool()> pump;
  std::function<void()> finish;
  long holdAt = -1; // the tick before which the game waits; -1: none
};
TLoop loop; // lives as long as the page

void Frame() {
  if (!loop.pump()) {
    emscripten_cancel_main_loop();
    loop.finish();
    // The page tells the player the game has ended (a tab cannot close itself).
    EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
    return;
  }
  long most = TOmegaTimer::kMaxTicksPerFrame;
  if (loop.holdAt >= 0) most = std::min(most, loop.holdAt - loop.timer->Ticks());
  if (most > 0) loop.timer->Advance(static_cast<int>(most));
}
} // namespace

// For the page's test hook: the browser tests stop the game before a tick, act, and let it go on.
extern "C" EMSCRIPTEN_KEEPALIVE void kesh_hold_at(long tick) { loop.holdAt = tick; }
extern "C" EMSCRIPTEN_KEEPALIVE long kesh_ticks() { return loop.timer ? loop.timer->Ticks() : 0; }

void RunFrameLoop(TOmegaTimer& timer, std::function<bool()> pump, std::function<void()> finish) {
  loop.timer = &timer;
  loop.pump = std::move(pump);
  loop.finish = std::move(finish);
  emscripten_set_main_loop(Frame, 0, false);
}
