// The frame timer: fires OnTimer at most once per loop iteration, on a grid of 1/TargetFPS; never catches up.
#pragma once
#include <functional>

class TOmegaTimer {
public:
  TOmegaTimer();

  bool Enabled = false;
  int TargetFPS = 50, MinFPS = 45, MaxFPS = 55;
  std::function<void()> OnTimer;

  // Seconds, monotonic; replaceable for tests.
  std::function<double()> Clock;
  std::function<void(double seconds)> Sleep;

  // One idle-loop iteration: fires a tick if it is due, otherwise sleeps until it is (or briefly).
  // Returns true when a tick fired.
  bool Idle();
  double LastTick() const { return lastTick_; } // the grid time of the last tick
  long Ticks() const { return ticks_; }

private:
  double lastTick_ = -1;
  long ticks_ = 0;
};
