// Frame timer pacing with an injected clock, and input bits from keys and joystick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/HeadlessBackend.h"
#include "engine/OmegaInput.h"
#include "engine/OmegaTimer.h"

namespace {
struct TFakeTime {
  double now = 100.0;
  std::vector<double> sleeps;
};

void Inject(TOmegaTimer& timer, TFakeTime& t, bool sleepAdvances) {
  timer.Clock = [&t] { return t.now; };
  timer.Sleep = [&t, sleepAdvances](double s) {
    t.sleeps.push_back(s);
    if (sleepAdvances) t.now += s;
  };
}
} // namespace

TEST(FrameTimer, LateTickIsNeverMadeUp) {
  TFakeTime t;
  TOmegaTimer timer;
  Inject(timer, t, false);
  timer.TargetFPS = 50; // 20 ms
  timer.Enabled = true;
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  EXPECT_TRUE(timer.Idle()); // the first tick is due at once
  t.now += 0.095;             // the loop stalled for almost five intervals
  EXPECT_TRUE(timer.Idle());
  EXPECT_FALSE(timer.Idle()); // no burst of missed ticks
  EXPECT_FALSE(timer.Idle());
  EXPECT_EQ(fired, 2);
  t.now += 0.019;
  EXPECT_FALSE(timer.Idle()); // the next interval counts from the late tick
  t.now += 0.001;
  EXPECT_TRUE(timer.Idle());
  EXPECT_EQ(fired, 3);
}

TEST(FrameTimer, KeepsItsRateExactWhenSleepsOvershoot) {
  TFakeTime t;
  TOmegaTimer timer;
  timer.Clock = [&t] { return t.now; };
  timer.Sleep = [&t](double s) { t.now += s + 0.0004; }; // every sleep ends 0.4 ms late
  timer.TargetFPS = 55;
  timer.Enabled = true;
  std::vector<double> at;
  timer.OnTimer = [&] { at.push_back(t.now); };
  while (at.size() < 551) timer.Idle();
  // 550 intervals take 10 s, not 10 s plus 550 overshoots; no two ticks come closer than the overshoot allows.
  EXPECT_NEAR(at.back() - at.front(), 10.0, 0.001);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GT(at[i] - at[i - 1], 1.0 / 55 - 0.001);
}

TEST(FrameTimer, ADisplaySlowerThanTheGameSlowsItWithoutBursts) {
  TFakeTime t;
  TOmegaTimer timer;
  Inject(timer, t, true);
  timer.TargetFPS = 55;
  timer.Enabled = true;
  std::vector<double> at;
  // Every present waits 20 ms for a 50 Hz display.
  timer.OnTimer = [&] {
    at.push_back(t.now);
    t.now += 0.020;
  };
  while (t.now < 100.999) timer.Idle();
  EXPECT_EQ(at.size(), 50u); // the display's rate in one second: the game runs slower, every step still taken
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.020, 1e-9);
}

TEST(FrameTimer, SleepsUntilTheTickIsDueInsteadOfSpinning) {
  TFakeTime t;
  TOmegaTimer timer;
  Inject(timer, t, true);
  timer.TargetFPS = 50;
  timer.Enabled = true;
  timer.Idle();
  t.sleeps.clear();
  t.now += 0.005;
  EXPECT_TRUE(timer.Idle()); // slept the remaining 15 ms, then fired
  ASSERT_EQ(t.sleeps.size(), 1u);
  EXPECT_NEAR(t.sleeps[0], 0.015, 1e-9);
  EXPECT_EQ(timer.Ticks(), 2);
}

TEST(FrameTimer, DisabledTimerNeverFires) {
  TFakeTime t;
  TOmegaTimer timer;
  Inject(timer, t, true);
  int fired = 0;
  timer.OnTimer = [&] { ++fired; };
  for (int i = 0; i < 5; ++i) timer.Idle();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(t.sleeps.size(), 5u);
}

// A display-paced loop: whatever the display's rate, ten seconds give ten seconds of ticks.
TEST(FrameTimer, AdvanceKeepsTheFixedStepAtEveryDisplayRate) {
  struct TCase {
    double displayHz;
    int targetFps;
  };
  for (const TCase c : {TCase{144, 55}, TCase{60, 55}, TCase{30, 55}, TCase{20, 70}, TCase{240, 85}}) {
    TFakeTime t;
    TOmegaTimer timer;
    Inject(timer, t, false);
    timer.TargetFPS = c.targetFps;
    timer.Enabled = true;
    long fired = 0;
    timer.OnTimer = [&] { ++fired; };
    int most = 0;
    const int frames = static_cast<int>(10 * c.displayHz);
    for (int f = 0; f < frames; ++f) {
      most = std::max(most, timer.Advance());
      t.now += 1.0 / c.displayHz;
    }
    // Ticks fall due at 0, 1/fps, 2/fps, ... up to the last frame's time.
    const double last = (frames - 1) / c.displayHz;
    EXPECT_NEAR(fired, std::floor(last * c.targetFps) + 1, 1) << c.displayHz << " Hz display";
    EXPECT_LE(most, (c.targetFps + c.displayHz - 1) / c.displayHz + 1) << c.displayHz << " Hz display";
    EXPECT_TRUE(t.sleeps.empty()); // the browser paces the loop; the timer never sleeps there
  }
}

TEST(FrameTimer, AdvanceAfterAStallStartsAfreshInsteadOfRacing) {
  TFakeTime t;
  TOmegaTimer timer;
  Inject(timer, t, false);
  timer.TargetFPS = 50;
  timer.Enabled = true;
  EXPECT_EQ(timer.Advance(), 1);
  t.now += 5.0; // a hidden tab gets no animation frames
  EXPECT_EQ(timer.Advance(), 1);
  t.now += 0.010;
  EXPECT_EQ(timer.Advance(), 0);
  t.now += 0.010;
  EXPECT_EQ(timer.Advance(), 1);
  timer.Enabled = false;
  t.now += 1.0;
  EXPECT_EQ(timer.Advance(), 0);
}

TEST(Input, HeldKeyReportsExactlyOnePress) {
  THeadlessBackend backend;
  TOmegaInput input(&backend);
  input.Assigns[4] = 57; // space
  input.Assigns[10] = 25; // P
  input.Reinitialize();
  backend.SetKey(57, true);
  input.Update();
  EXPECT_EQ(input.Keyboard.InputPressed, 1u << 4);
  EXPECT_EQ(input.Keyboard.InputState, 1u << 4);
  for (int i = 0; i < 3; ++i) {
    input.Update();
    EXPECT_EQ(input.Keyboard.InputPressed, 0u);
    EXPECT_EQ(input.Keyboard.InputState, 1u << 4);
  }
  backend.SetKey(25, true);
  input.Update();
  EXPECT_EQ(input.Keyboard.InputPressed, 1u << 10);
  backend.ReleaseAllKeys();
  input.Update();
  EXPECT_EQ(input.Keyboard.InputState, 0u);
  backend.SetKey(57, true);
  input.Update();
  EXPECT_EQ(input.Keyboard.InputPressed, 1u << 4); // pressed again after release
}

TEST(Input, JoystickAxesAndButtons) {
  THeadlessBackend backend;
  TOmegaInput input(&backend);
  struct TCase {
    int x, y;
    std::uint32_t buttons;
    std::uint32_t bits;
  };
  const TCase cases[] = {
      {0, 0, 0, 0},
      {20, -20, 0, 0},               // inside the dead zone
      {0, -21, 0, 1u << 0},          // up
      {0, 1000, 0, 1u << 1},         // down
      {-500, 0, 0, 1u << 2},         // left
      {21, 0, 0, 1u << 3},           // right
      {0, 0, 1u << 0, 1u << 4},      // button 1
      {0, 0, 1u << 2, 1u << 6},      // button 3
      {0, 0, 1u << 27, 1u << 31},    // button 28
      {0, 0, 1u << 28, 0},           // beyond the 32 bits
  };
  for (const auto& c : cases) {
    backend.SetJoystick(TJoystickReading{true, c.x, c.y, c.buttons});
    input.Update();
    EXPECT_EQ(input.Joystick.InputState, c.bits) << c.x << "," << c.y << " buttons " << c.buttons;
  }
  input.Joystick.Enabled = false;
  backend.SetJoystick(TJoystickReading{true, 1000, 1000, 1});
  input.Update();
  EXPECT_EQ(input.Joystick.InputState, 0u);
}

TEST(Input, ScancodesBecomeDirectInputCodes) {
  // SDL scancodes are USB usage numbers: A 4, Z 29, 1 30, Escape 41, Space 44, F1 58, up 82, left Alt 226.
  const std::pair<int, int> cases[] = {{4, 30},  {29, 44}, {30, 2},   {41, 1},  {44, 57},
                                       {58, 59}, {82, 200}, {226, 56}, {88, 156}, {0, 0}, {-3, 0}, {9999, 0}};
  for (auto [scancode, dik] : cases) EXPECT_EQ(TOmegaInput::DikFromSdlScancode(scancode), dik) << scancode;
}

TEST(Input, TextArrivesOnce) {
  THeadlessBackend backend;
  TOmegaInput input(&backend);
  backend.TypeText("ab");
  backend.TypeText("C");
  EXPECT_EQ(input.TakeText(), "abC");
  EXPECT_EQ(input.TakeText(), "");
}
