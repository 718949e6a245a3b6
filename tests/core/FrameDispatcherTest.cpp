// The frame dispatcher's counters, its table of screens, its guard, and the sprite operations.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "play/Player.h"
#include "support/KeshFixture.h"

using kesh_test::Headless;
using kesh_test::MakeHeadlessForm;
using kesh_test::TTempFolder;

namespace {
// Ticks count only once the screen is initialized, so the tests that need moving counters start
// here. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::unique_ptr<TKeshForm> ReadyForm() {
  auto form = MakeHeadlessForm();
  EXPECT_TRUE(form->KeshScreen.Initialize());
  return form;
}
} // namespace

TEST(FrameDispatcher, PulseIsATriangleFromZeroToFifty) {
  auto form = ReadyForm();
  std::vector<int> pulses;
  // 300 ticks cover three full periods of 100; pulses[i] is the value after tick i + 1.
  for (int i = 0; i < 300; ++i) {
    form->KeshTimerTimer();
    pulses.push_back(form->S.Pulse);
  }
  // Rise 1..50, fall 49..0, rise again.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(pulses[i], i + 1) << "tick " << i;
  // The fall mirrors the rise: i = 50 gives 49 and i = 99 gives 0, so the peak of 50 is held for
  // one tick only.
  for (int i = 50; i < 100; ++i) EXPECT_EQ(pulses[i], 99 - i) << "tick " << i;
  EXPECT_EQ(pulses[100], 1);
  // 50 once per rise, 0 once per fall, never outside 0..50.
  int fifties = 0, zeros = 0;
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    EXPECT_LE(pulses[i], 50);
    if (pulses[i] == 50) ++fifties;
    if (pulses[i] == 0) ++zeros;
    if (i > 0) {
      EXPECT_EQ(std::abs(pulses[i] - pulses[i - 1]), 1);
    }
  }
  EXPECT_EQ(fifties, 3); // ticks 49, 149, 249
  EXPECT_EQ(zeros, 3);   // ticks 99, 199, 299
}

TEST(FrameDispatcher, AnimPhaseCyclesThroughEightAndFrameCounterWraps) {
  auto form = ReadyForm();
  int zeros = 0;
  // Counting from 1 makes i the number of ticks done, so the phase is i % 8 and reaches 0 at 8,
  // 16, ... 256, which is 32 times.
  for (int i = 1; i <= 256; ++i) {
    form->KeshTimerTimer();
    EXPECT_EQ(form->S.AnimPhase, i % 8) << "tick " << i;
    if (form->S.AnimPhase == 0) ++zeros;
  }
  EXPECT_EQ(zeros, 32);
  EXPECT_EQ(form->S.FrameCounter, 0); // 256 ticks wrapped it once
}

TEST(FrameDispatcher, StatesWithoutARowOnlyMoveTheCounters) {
  for (int state : {18, 26, 29, 255}) {
    // A new form for each state, so the counters below start from zero every time.
    auto form = ReadyForm();
    EXPECT_FALSE(TKeshForm::HasScreen(static_cast<std::uint8_t>(state)));
    form->S.GameState = static_cast<TGameState>(state);
    // A nonzero value, so that either a countdown or a reset would show.
    form->S.ScreenTimer = 77;
    for (int i = 0; i < 10; ++i) form->KeshTimerTimer();
    EXPECT_EQ(form->S.GameState, state);
    EXPECT_EQ(form->S.ScreenTimer, 77);
    // Ten ticks leave the phase at 10 % 8 = 2.
    EXPECT_EQ(form->S.AnimPhase, 2);
    EXPECT_EQ(form->S.FrameCounter, 10);
    EXPECT_EQ(form->KeshScreen.FramesPresented(), 0);
    EXPECT_EQ(form->S.ErrorCount, 0);
  }
}

TEST(FrameDispatcher, EveryListedStateHasAScreen) {
  // Together with the gaps 18 and 26 of the test above, this list covers 0..28.
  for (int state : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23,
                    24, 25, 27, 28})
    EXPECT_TRUE(TKeshForm::HasScreen(static_cast<std::uint8_t>(state))) << state;
}

TEST(FrameDispatcher, NothingMovesWhileTheScreenIsNotReady) {
  auto form = ReadyForm();
  for (int i = 0; i < 3; ++i) form->KeshTimerTimer();
  Headless(*form).SetReady(false);
  for (int i = 0; i < 20; ++i) form->KeshTimerTimer();
  // Had the 20 ticks counted, the phase would be 23 % 8 = 7 and the other two counters 23.
  EXPECT_EQ(form->S.AnimPhase, 3);
  EXPECT_EQ(form->S.FrameCounter, 3);
  EXPECT_EQ(form->S.Pulse, 3);
  form->Restore();
  form->KeshTimerTimer();
  // One more than before the pause: the ticks missed meanwhile are not made up.
  EXPECT_EQ(form->S.FrameCounter, 4);
}

TEST(FrameDispatcher, NothingMovesBeforeTheDeviceExists) {
  auto form = MakeHeadlessForm();
  form->KeshTimerTimer();
  EXPECT_EQ(form->S.FrameCounter, 0);
  EXPECT_EQ(form->S.Pulse, 0);
}

TEST(FrameDispatcher, AFailingStepIsLoggedAndTheNextOneRuns) {
  TTempFolder home;
  auto form = ReadyForm();
  // Set before the failing step, so that the error log is written into the temporary folder, where
  // the test reads it back.
  form->S.ProgramFolder = home.Path();
  int runs = 0;
  // The count goes up before the throw, so both steps are counted; an exception leaving RunGuarded
  // would end the test here.
  form->RunGuarded([&] {
    ++runs;
    throw std::runtime_error("half a frame");
  });
  form->RunGuarded([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(form->S.ErrorCount, 1);
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("half a frame"), std::string::npos);
}

namespace {
// A sprite that counts what the sprite step does to it.
struct TCountingSprite : TSprite {
  // The count lives in the test, not in the sprite, so it can still be read after the sprite has
  // been removed.
  TCountingSprite(TOmegaSprite* engine, int* draws) : TSprite(engine), draws_(draws) {}
  void DoDraw() override { ++*draws_; }
  int* draws_;
};
} // namespace

TEST(SpriteOperations, KillAllSpritesLeavesNoneAndIsHarmlessWhenEmpty) {
  auto form = ReadyForm();
  form->KillAllSprites();
  EXPECT_EQ(form->Keshsprite.Count(), 0);
  int draws = 0;
  for (int i = 0; i < 5; ++i) form->Keshsprite.Create<TCountingSprite>(i % 2, &draws);
  form->Keshsprite.Create<TPlayer>(0, *form);
  ASSERT_EQ(form->Keshsprite.Count(), 6);
  form->KillAllSprites();
  EXPECT_EQ(form->Keshsprite.Count(), 0) << "the player goes too";
  EXPECT_EQ(draws, 0) << "killing draws nothing";
}

TEST(SpriteOperations, SpriteStepDrawsThenSweepsTheDead) {
  auto form = ReadyForm();
  int draws = 0;
  // SpriteStep removes this sprite from the engine, so the pointer must not be used after that
  // call.
  auto* doomed = form->Keshsprite.Create<TCountingSprite>(0, &draws);
  form->Keshsprite.Create<TCountingSprite>(0, &draws);
  doomed->Dead();
  form->SpriteStep();
  EXPECT_EQ(draws, 2); // a sprite marked dead still draws in its last frame
  EXPECT_EQ(form->Keshsprite.Count(), 1);
}
