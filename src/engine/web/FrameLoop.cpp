// The browser's main loop: one call per animation frame, in which the frame timer fires every
// tick that is due, so the game's speed does not follow the display's rate.
#include "engine/FrameLoop.h"

#include <emscripten.h>

#include <utility>

#include "engine/OmegaTimer.h"

namespace {
struct TLoop {
  TOmegaTimer* timer;
  std::function<bool()> pump;
  std::function<void()> finish;
};

void Frame(void* arg) {
  TLoop& loop = *static_cast<TLoop*>(arg);
  if (loop.pump()) {
    loop.timer->Advance();
    return;
  }
  emscripten_cancel_main_loop();
  loop.finish();
  // The page tells the player the game has ended (a tab cannot close itself).
  EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
}
} // namespace

void RunFrameLoop(TOmegaTimer& timer, std::function<bool()> pump, std::function<void()> finish) {
  static TLoop loop; // lives as long as the page
  loop = TLoop{&timer, std::move(pump), std::move(finish)};
  emscripten_set_main_loop_arg(Frame, &loop, 0, false);
}
