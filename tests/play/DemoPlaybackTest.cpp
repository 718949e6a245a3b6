// Demo playback through the running stage: the record drives the player, any key or its length ends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
// Play handed over to demo playback with a short record of one held input, the player free to act.
void StartDemo(TPlayHarness& h, std::uint32_t recorded, int length = 40) {
  h.Start(FloorStage());
  // The entrance has to finish in normal play before the state changes, or the demo's first frames
  // would pass with a player who cannot act yet.
  h.WaitForDoor();
  // The whole buffer gets the same input, and DemoLength alone decides how much of it is played.
  std::fill(h.form->DemoInput.begin(), h.form->DemoInput.end(), recorded);
  h.S.DemoFrame = 0;
  h.S.DemoLength = length;
  h.S.GameState = gsDemo;
}
} // namespace

TEST(DemoPlayback, LeftAloneRunsItsWholeLength) {
  TPlayHarness h;
  StartDemo(h, 0);
  int frames = 0;
  while (h.S.GameState == gsDemo && frames < 1000) {
    h.Tick();
    ++frames;
  }
  // One frame per recorded input: with a length of 40, the fortieth tick is the one that leaves
  // gsDemo.
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(h.S.GameState, gsGameOver);
  // Running out leaves the timer at 495, while a key press in the next test leaves it at 500, so
  // the two endings can be told apart.
  EXPECT_EQ(h.S.ScreenTimer, 495);
  EXPECT_EQ(h.S.PreviousState, gsDemo);
  EXPECT_FALSE(h.Played(20)) << "no death sound";
}

// The pause and quit keys are in the list because they have meanings of their own in play. Here
// they end the demo like an ordinary key.
TEST(DemoPlayback, AnyKeyEndsItAtOnceAndPauseDoesNotPause) {
  for (const std::uint32_t key : {inLeft, inFire, inPause, inQuit}) {
    TPlayHarness h;
    StartDemo(h, 0);
    h.Hold(key);
    h.Tick();
    EXPECT_EQ(h.S.GameState, gsGameOver) << key;
    EXPECT_EQ(h.S.ScreenTimer, 500) << key;
    EXPECT_EQ(h.S.PreviousState, gsDemo) << key;
  }
}

TEST(DemoPlayback, ThePadEndsItInEitherInputChoiceAndAPadAtRestDoesNot) {
  for (const bool joystickMode : {false, true}) {
    TPlayHarness h;
    StartDemo(h, 0);
    if (joystickMode) h.form->ButtonInputClick();
    TJoystickReading stick;
    stick.present = true;
    kesh_test::Headless(*h.form).SetJoystick(stick); // connected, nothing held
    h.Tick(10);
    EXPECT_EQ(h.S.GameState, gsDemo) << joystickMode;
    stick.buttons = 1;
    kesh_test::Headless(*h.form).SetJoystick(stick);
    h.Tick();
    EXPECT_EQ(h.S.GameState, gsGameOver) << joystickMode;
  }
}

TEST(DemoPlayback, TheRecordDrivesThePlayerWhileNoKeyIsHeld) {
  TPlayHarness h;
  StartDemo(h, inRight);
  TPlayer& p = h.P();
  const int x = p.PosX;
  // These 21 frames stay within the record's 40, so the demo is still running at the last check.
  h.Tick(21); // a turn of eight frames, then walking
  EXPECT_EQ(p.Facing, TPlayer::dirRight);
  EXPECT_GT(p.PosX, x);
  EXPECT_EQ(h.S.GameState, gsDemo);
}

TEST(DemoPlayback, BlinksItsLineTwentyFiveFramesInForty) {
  TPlayHarness h;
  // The length is well above the 40 frames watched, so the record cannot run out during the count.
  StartDemo(h, 0, 1000);
  int shown = 0;
  for (int i = 0; i < 40; ++i) {
    h.Tick();
    ASSERT_EQ(h.S.GameState, gsDemo);
    for (const TDrawCall& call : h.Texts("DEMO-MODE")) {
      EXPECT_EQ(call.x, 250);
      EXPECT_EQ(call.y, 50);
      EXPECT_EQ(call.color, OmegaColor(255, 255, 125, 155));
      EXPECT_EQ(call.scaleX, 2);
      ++shown;
    }
  }
  EXPECT_EQ(shown, 25);
}
