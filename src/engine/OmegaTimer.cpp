// The frame timer: ticks on a fixed grid of 1/TargetFPS, never catching up on a grid it has fallen behind.
#include "engine/OmegaTimer.h"

#include <algorithm>
#include <chrono>
#include <thread>

TOmegaTimer::TOmegaTimer() {
  Clock = [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
  Sleep = [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };
}

bool TOmegaTimer::Idle() {
  // Idle keeps the loop cool while disabled too.
  constexpr double kIdleNap = 0.005;
  if (!Enabled) {
    Sleep(kIdleNap);
    return false;
  }
  const double interval = 1.0 / std::max(1, TargetFPS);
  // A microsecond of slack, so a sleep that ends on the dot is not lost to rounding.
  const auto due = [&](double now) { return lastTick_ < 0 || now - lastTick_ >= interval - 1e-6; };
  double now = Clock();
  if (!due(now)) {
    Sleep(interval - (now - lastTick_));
    now = Clock();
    if (!due(now)) return false;
  }
  // Ticks keep to the grid, so the sleeps' small overshoots do not slow the game down. A tick late by
  // half an interval or more (a stall, or a display slower than the game holding every present back)
  // starts the grid anew from now: a late tick is never made up by a quick one.
  const double onGrid = lastTick_ + interval;
  lastTick_ = (lastTick_ < 0 || now - onGrid >= interval / 2) ? now : onGrid;
  ++ticks_;
  if (OnTimer) OnTimer();
  return true;
}

int TOmegaTimer::Advance(int most) {
  // A stall longer than this (a hidden tab, a debugger) starts the schedule afresh rather than
  // racing through the missed ticks.
  constexpr double kMaxLag = 0.25;
  if (!Enabled) {
    nextDue_ = -1;
    return 0;
  }
  const double now = Clock();
  if (nextDue_ < 0 || now - nextDue_ > kMaxLag) nextDue_ = now;
  int fired = 0;
  // The same microsecond of slack as Idle; TargetFPS may change inside a tick (a stage start).
  while (fired < most && now >= nextDue_ - 1e-6) {
    lastTick_ = nextDue_;
    nextDue_ += 1.0 / std::max(1, TargetFPS);
    ++ticks_;
    ++fired;
    if (OnTimer) OnTimer();
    if (!Enabled) break;
  }
  return fired;
}
