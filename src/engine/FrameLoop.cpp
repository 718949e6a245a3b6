// The desktop's main loop: the frame timer sleeps between ticks.
#include "engine/FrameLoop.h"

#include "engine/OmegaTimer.h"

void RunFrameLoop(TOmegaTimer& timer, std::function<bool()> pump, std::function<void()> finish) {
  while (pump()) timer.Idle();
  finish();
}
