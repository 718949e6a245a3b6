// The frame timer: one tick per due interval, measured from the previous tick, never catching up.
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
  // The next interval counts from now, so a late tick is never made up by a quick one.
  lastTick_ = now;
  ++ticks_;
  if (OnTimer) OnTimer();
  return true;
}
