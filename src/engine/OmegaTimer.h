// The frame timer: fires OnTimer at most once per loop iteration, on a grid of 1/TargetFPS; never catches up.
// A display-paced loop uses Advance instead, which keeps the fixed step.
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
  // One frame of a loop paced by the display (the browser's animation frame): fires every tick
  // that fell due since the last call at the fixed step of TargetFPS, so the game keeps its speed
  // on a fast or a slow display; at most `most` ticks. Returns the number of ticks fired.
  int Advance(int most = kMaxTicksPerFrame);
  // A slow display still gets this many ticks per frame; a slower one plays slower.
  static constexpr int kMaxTicksPerFrame = 4;
  double LastTick() const { return lastTick_; } // the grid time of the last tick
  long Ticks() const { return ticks_; }

private:
  double lastTick_ = -1;
  long ticks_ = 0;
  double nextDue_ = -1; // Advance's schedule
};
