// Ropes: leaping onto one, climbing up and down, changing sides, leaving at the bottom or sideways.
#include <gtest/gtest.h>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

namespace {
constexpr int kRope = 8;
// A rope hangs through the floor at column 8, rows 9..14, down to a lower floor on row 15.
TFixtureStage RopeStage() {
  TFixtureStage stage = FloorStage();
  stage.Column(kRope, 9, 14, 80);
  stage.Row(15, 6, 10, 100);
  return stage;
}
int RowY(int row) { return 80 * row - 260; }
int ColumnX(int column) { return 80 * column - 260; }

// Holds the bits until the player is between moves at the top of the row, or the frames run out.
void ClimbTo(TPlayHarness& h, std::uint32_t bits, int row) {
  TPlayer& p = h.P();
  h.Hold(bits);
  for (int i = 0; i < 1000 && !(p.PosY == RowY(row) && p.BetweenMoves()); ++i) h.Tick();
  h.Hold(0);
}
} // namespace

TEST(Rope, WalkingIntoARopeLeapsOntoIt) {
  TPlayHarness h;
  TPlayer& p = h.Start(RopeStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(kRope - 1));
  h.ClearSounds();
  h.Hold(inRight);
  // The second half-move, into the rope's cell, is a leap.
  for (int i = 0; i < 40 && p.Action != TPlayer::acLeapOnRope; ++i) h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acLeapOnRope);
  EXPECT_EQ(p.PosX, ColumnX(kRope) - 38);
  EXPECT_TRUE(h.Played(4));
  EXPECT_EQ(p.ImageIndex, 7);
  h.Hold(0);
  h.Tick(19); // the move reaches the rope's column
  EXPECT_EQ(p.PosX, ColumnX(kRope));
  EXPECT_EQ(p.Action, TPlayer::acLeapOnRope);
  h.Tick(); // between moves on the rope: caught
  EXPECT_EQ(p.PosX, ColumnX(kRope));
  EXPECT_EQ(p.Action, TPlayer::acRope);
  EXPECT_EQ(p.RopeSide, 1); // came from the left: hangs on the left side
  EXPECT_EQ(p.Facing, TPlayer::dirUp);
  EXPECT_TRUE(p.MirrorX);
}

TEST(Rope, ClimbingDownToTheBottomStepsOffOntoTheFloorAndUpAgain) {
  TPlayHarness h;
  TPlayer& p = h.Start(RopeStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(kRope));
  ASSERT_EQ(p.Action, TPlayer::acRope);
  h.ClearSounds();
  const int topY = p.PosY;
  h.Hold(inDown);
  h.Tick();
  EXPECT_EQ(p.PosY, topY + 2);
  EXPECT_EQ(p.Facing, TPlayer::dirDown);
  EXPECT_TRUE(h.Played(7));
  h.Tick(19);
  EXPECT_EQ(p.PosY, topY + 40); // climbing moves are 40 pixels in 20 frames too
  EXPECT_EQ(p.ImageIndex, 3);
  ClimbTo(h, inDown, 14);
  EXPECT_EQ(p.PosY, RowY(14));
  h.Hold(inDown);
  h.Tick(); // the floor below ends the climb
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.Facing, TPlayer::dirRight); // the side it hung on
  EXPECT_EQ(p.RopeSide, 2);
  h.Tick(30);
  EXPECT_EQ(p.PosY, RowY(14)); // nothing below to climb to
  EXPECT_EQ(p.Action, TPlayer::acDuck);
  h.Hold(0);
  h.Tick();

  ClimbTo(h, inUp, 9);
  EXPECT_EQ(p.PosY, RowY(9)); // the top of the rope
  EXPECT_EQ(p.Action, TPlayer::acRope);
  EXPECT_EQ(p.RopeSide, 1); // back on the side it walked on with
  EXPECT_TRUE(h.Played(2));
}

TEST(Rope, LeftAndRightChangeSidesWhereThereIsNoFloorBeside) {
  TPlayHarness h;
  TPlayer& p = h.Start(RopeStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(kRope));
  ClimbTo(h, inDown, 12);
  ASSERT_EQ(p.Action, TPlayer::acRope);
  h.Press(inRight);
  EXPECT_EQ(p.RopeSide, 0);
  EXPECT_FALSE(p.MirrorX);
  h.Press(inLeft);
  EXPECT_EQ(p.RopeSide, 1);
  EXPECT_TRUE(p.MirrorX);
  EXPECT_EQ(p.PosX, ColumnX(kRope));
  EXPECT_EQ(p.PosY, RowY(12));
}

TEST(Rope, StepsOffSidewaysOntoAFloor) {
  TPlayHarness h;
  TPlayer& p = h.Start(RopeStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(kRope));
  ASSERT_EQ(p.Action, TPlayer::acRope);
  h.Press(inLeft);
  EXPECT_EQ(p.Action, TPlayer::acStepOffRope);
  EXPECT_EQ(p.RopeSide, 2);
  EXPECT_EQ(p.Facing, TPlayer::dirLeft);
  h.Tick(19);
  EXPECT_EQ(p.PosX, ColumnX(kRope) - 40);
  EXPECT_EQ(p.Action, TPlayer::acStepOffRope);
  h.Tick(11); // 30 frames after the step began
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.PosY, RowY(9));
}
