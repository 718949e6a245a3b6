// Walking, turning, ducking and jumping: positions, actions and pictures frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

TEST(PlayerMove, AMoveIsFortyPixelsInTwentyFramesFromAColumnBoundary) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  const int startX = p.PosX; // column 5, facing left
  ASSERT_TRUE(p.AlignedAcross());
  h.Hold(inLeft);
  std::vector<int> xs;
  for (int i = 0; i < 40; ++i) {
    h.Tick();
    xs.push_back(p.PosX);
  }
  EXPECT_EQ(xs[0], startX - 2);   // the first frame starts the move
  EXPECT_EQ(xs[19], startX - 40); // between two columns after 20 frames
  EXPECT_EQ((xs[19] + 260) % 80, 40);
  EXPECT_EQ(xs[39], startX - 80); // the next column boundary after the second move
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i], xs[i - 1] - 2) << "frame " << i;
  EXPECT_EQ(p.Action, TPlayer::acWalk);
  EXPECT_EQ(p.ImageIndex, 0); // walking pictures
  EXPECT_TRUE(h.Played(48));  // a step sound at the start of each move
  // The camera follows exactly.
  EXPECT_EQ(h.S.ScrollX, p.PosX);
  h.Hold(0);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acStand);
}

TEST(PlayerMove, NoWalkingIntoAGap) {
  TFixtureStage stage = FloorStage();
  stage.Set(3, 10, 0); // a hole in the floor left of column 4
  TPlayHarness h;
  TPlayer& p = h.Start(stage);
  h.WaitForDoor();
  h.Hold(inLeft);
  h.Tick(200);
  EXPECT_EQ(p.CellX(), 4);
  EXPECT_TRUE(p.AlignedAcross());
  EXPECT_EQ(p.PosX, 80 * 4 - 260);
  EXPECT_EQ(p.Action, TPlayer::acWalk); // still trying while Left is held
  h.Hold(0);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acStand);
  // Turning at the edge still works.
  h.Hold(inRight);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acTurn);
  EXPECT_EQ(p.PosX, 80 * 4 - 260);
}

TEST(PlayerMove, TurningTakesEightFramesInPlace) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  const int x = p.PosX;
  h.Press(inRight);
  EXPECT_EQ(p.Action, TPlayer::acTurn);
  EXPECT_EQ(p.Facing, TPlayer::dirRight);
  for (int i = 1; i < 8; ++i) {
    h.Tick();
    EXPECT_EQ(p.Action, TPlayer::acTurn) << "frame " << i;
    EXPECT_EQ(p.ImageIndex, 15);
    EXPECT_EQ(p.Pattern(), 7);
  }
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.PosX, x);
  EXPECT_TRUE(p.MirrorX); // drawn mirrored when facing right
  // Facing right already: Right walks at once.
  h.Hold(inRight);
  h.Tick();
  EXPECT_EQ(p.PosX, x + 2);
}

TEST(PlayerMove, UpOnAFloorCellJumpsInPlaceForSixtyThreeFrames) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  const int x = p.PosX, y = p.PosY;
  h.ClearSounds();
  h.Press(inUp);
  EXPECT_EQ(p.Action, TPlayer::acJumpUp);
  EXPECT_EQ(p.JumpHeight, 1);
  EXPECT_TRUE(h.Played(4));
  int frames = 1, highest = 260, peakHeight = 0;
  while (p.Action != TPlayer::acStand && frames < 200) {
    h.Tick();
    ++frames;
    EXPECT_EQ(p.PosX, x);
    EXPECT_EQ(p.PosY, y);
    if (p.JumpHeight > 0) {
      EXPECT_EQ(p.ImageIndex, 6);
      EXPECT_EQ(p.Pattern(), p.JumpHeight / 4);
    }
    if (p.JumpHeight > peakHeight) peakHeight = p.JumpHeight;
    highest = std::min(highest, static_cast<int>(p.Y));
  }
  EXPECT_EQ(frames, 63);
  EXPECT_EQ(peakHeight, 31); // 32 is touched and left in the same frame
  EXPECT_EQ(highest, 260 - 42);
  EXPECT_EQ(p.JumpHeight, 0);
}

TEST(PlayerMove, DownDucksOnAFloorUntilReleased) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  h.Hold(inDown);
  h.Tick(5);
  EXPECT_EQ(p.Action, TPlayer::acDuck);
  EXPECT_EQ(p.ImageIndex, 1);
  h.Hold(0);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acStand);
}

TEST(PlayerMove, LeftAndRightTogetherNeverLeaveTheGrid) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  const int x = p.PosX;
  // Standing: the two turns take turns, in place.
  h.Hold(inLeft | inRight);
  for (int i = 0; i < 100; ++i) {
    h.Tick();
    ASSERT_EQ(p.PosX, x);
  }
  // Walking: the walk goes on to the left and ends on the half-cell grid.
  h.Hold(0);
  h.Tick(10);
  if (p.Facing != TPlayer::dirLeft) {
    h.Press(inLeft);
    h.Tick(10);
  }
  ASSERT_EQ(p.Action, TPlayer::acStand);
  h.Hold(inLeft);
  h.Tick(30); // one and a half moves
  ASSERT_EQ(p.Action, TPlayer::acWalk);
  h.Hold(inLeft | inRight);
  h.Tick(30);
  EXPECT_EQ(p.PosX, x - 120);
  EXPECT_TRUE(p.BetweenMoves());
  EXPECT_EQ(p.Facing, TPlayer::dirLeft);
}

TEST(PlayerMove, AGameControllerDrivesThePlayerInJoystickMode) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  const int x = p.PosX;
  h.Hold(inRight); // the keyboard is not asked in joystick mode
  h.form->ButtonInputClick(); // joystick mode, the controller enabled
  TJoystickReading stick;
  stick.present = true;
  stick.x = -1000;
  kesh_test::Headless(*h.form).SetJoystick(stick);
  h.Tick(20);
  EXPECT_EQ(p.PosX, x - 40);
  stick.x = 0;
  kesh_test::Headless(*h.form).SetJoystick(stick);
  h.Tick(); // released: the walk ends
  stick.buttons = 1; // button 1 is Fire 1
  kesh_test::Headless(*h.form).SetJoystick(stick);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acRifleRaised);
}
