// Doors, locked doors, the exit, switches with their gates, and the sarcophagi of the bonus stage.
#include <gtest/gtest.h>

#include <string>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

namespace {
// Cells are 80 apart with an offset of -260: column 7 lies at 560 - 260 = 300. At 4 pixels a
// frame, one cell takes 20 frames.
int ColumnX(int column) { return 80 * column - 260; }
int RowY(int row) { return 80 * row - 260; }

// Doors found in column order: 0 at (3, 9) leads to itself, 1 at (7, 9) and 2 at (12, 14) to each other.
TFixtureStage DoorStage() {
  TFixtureStage stage = FloorStage();
  stage.Set(3, 9, 90);
  stage.Set(7, 9, 90);
  // A ledge in row 15, columns 10 to 14, gives the player something to stand on in front of the
  // lower door at (12, 14).
  stage.Row(15, 10, 14, 100);
  stage.Set(12, 14, 90);
  // Indexed by door number, each entry naming the door it leads to. A door added in an earlier
  // column would shift the numbers and so these links.
  stage.links = {0, 2, 1};
  return stage;
}

// Whether any of the next frames draws the prompt (it blinks).
bool PromptShown(TPlayHarness& h, const std::string& text) {
  // The wait covers the dark part of the blink. It advances the game by up to 25 frames, so
  // callers clear the recorded sounds afterwards.
  for (int i = 0; i < 25; ++i) {
    h.Tick();
    if (!h.Texts(text).empty()) return true;
  }
  return false;
}

// Runs the door animation until the door has closed behind the player; the frames it took. The
// journey takes its first step in that same frame.
int UntilJourney(TPlayHarness& h) {
  int frames = 0;
  // The timer starts at 126 and the journey begins at 100. The frame limit keeps a stuck timer
  // from hanging the test.
  while (h.P().DoorTimer > 100 && frames < 1000) {
    h.Tick();
    ++frames;
  }
  return frames;
}
} // namespace

TEST(Door, JourneyGoesAcrossThenDownAndTheDoorClosesBehind) {
  TPlayHarness h;
  TPlayer& p = h.Start(DoorStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(7));
  EXPECT_TRUE(PromptShown(h, "PRESS UP TO ENTER THE DOOR"));
  h.ClearSounds();
  h.Press(inUp);
  EXPECT_EQ(p.Action, TPlayer::acDoorJourney);
  EXPECT_EQ(p.DoorTimer, 126);
  EXPECT_EQ(p.DoorTargetX, 12);
  EXPECT_EQ(p.DoorTargetY, 14);
  EXPECT_FALSE(p.Collisioned);
  EXPECT_TRUE(h.Played(29));
  // Up is also the jump key, so this shows that entering a door uses up the press.
  EXPECT_EQ(p.JumpHeight, 0);
  const int frames = UntilJourney(h);
  // From 126 to 100 the timer takes 26 steps of eight frames, 208 in all. The lower bound of 200
  // allows for a first step that comes early.
  EXPECT_GE(frames, 25 * 8);
  EXPECT_LE(frames, 26 * 8);

  // Across at 4 pixels a frame while the row stays, then down.
  const int startY = p.PosY;
  int acrossFrames = 0, downFrames = 0;
  while (p.Action == TPlayer::acDoorJourney && acrossFrames + downFrames < 1000) {
    // The position before each tick tells which way the player moved, so the two directions are
    // counted separately and their order is checked on the way.
    const int x = p.PosX, y = p.PosY;
    h.Tick();
    if (p.PosX != x) {
      EXPECT_EQ(p.PosX - x, 4);
      EXPECT_EQ(p.PosY, startY) << "moved down before arriving in the column";
      ++acrossFrames;
    }
    if (p.PosY != y) {
      EXPECT_EQ(p.PosY - y, 4);
      EXPECT_EQ(p.PosX, ColumnX(12));
      ++downFrames;
    }
  }
  // Columns 7 to 12 are 5 * 80 = 400 pixels, which is 100 frames at 4 pixels each. UntilJourney
  // has already used one of them, so the loop sees 99.
  EXPECT_EQ(acrossFrames + 1, 5 * 20); // the first step came with the closing door
  EXPECT_EQ(downFrames, 5 * 20);
  EXPECT_EQ(p.PosX, ColumnX(12));
  EXPECT_EQ(p.PosY, RowY(14));
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.DoorTimer, 26);
  // Off during the journey and on again at arrival, which lets the player pass through walls in
  // between.
  EXPECT_TRUE(p.Collisioned);
  EXPECT_EQ(h.S.ScrollX, p.PosX); // the camera came along
}

TEST(Door, JourneyBackGoesAcrossThenUpAndLinesUpWithTheDoor) {
  TPlayHarness h;
  TPlayer& p = h.Start(DoorStage());
  h.WaitForDoor();
  // The player is put straight in front of the lower door, since no walk leads there from the
  // upper floor.
  p.PosX = ColumnX(12);
  p.PosY = RowY(14);
  h.Press(inUp);
  ASSERT_EQ(p.DoorTargetX, 7);
  ASSERT_EQ(p.DoorTargetY, 9);
  UntilJourney(h);
  int frames = 0;
  while (p.Action == TPlayer::acDoorJourney && frames < 1000) {
    const int y = p.PosY;
    h.Tick();
    ++frames;
    if (p.PosY != y) {
      // The bound is loose on purpose: the climb may begin up to a column short of the door,
      // anywhere below x = 380. The exact 300 is checked at the end, when the player must be lined
      // up.
      EXPECT_LT(p.PosX, ColumnX(8)) << "moved up before arriving in the column";
    }
  }
  EXPECT_EQ(p.PosX, ColumnX(7));
  EXPECT_EQ(p.PosY, RowY(9));
  EXPECT_EQ(p.DoorTimer, 26);
}

TEST(Door, ASelfLinkedDoorOpensAndClosesWithThePlayerComingOutWhereItWentIn) {
  TPlayHarness h;
  TPlayer& p = h.Start(DoorStage());
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(3));
  const int x = p.PosX, y = p.PosY;
  h.Press(inUp);
  ASSERT_EQ(p.Action, TPlayer::acDoorJourney);
  // The target is the door's own cell, so the first step, taken in the frame the door closes,
  // already arrives. The timer jumps to 26 and ends this loop with the player standing.
  UntilJourney(h);
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.DoorTimer, 26);
  EXPECT_EQ(p.PosX, x);
  EXPECT_EQ(p.PosY, y);
}

TEST(Door, LockedDoorsNeedTheirKeys) {
  struct TCase {
    std::int32_t cell;
    // A pointer to the member, so one loop body can hand over either key.
    bool TPlayer::*key;
    const char* prompt;
  };
  for (const TCase c : {TCase{92, &TPlayer::HasSilverKey, "YOU NEED THE SILVER KEY"},
                        TCase{93, &TPlayer::HasGoldenKey, "YOU NEED THE GOLDEN KEY"}}) {
    TPlayHarness h;
    TPlayer& p = h.Start(DoorStage());
    // Swapped after the stage has started, so the cell keeps the number and link of the plain door
    // it replaces. The target column 12 below relies on that.
    h.form->TileGrid.Set(7, 9, c.cell);
    h.WaitForDoor();
    ASSERT_TRUE(h.WalkTo(7));
    EXPECT_TRUE(PromptShown(h, c.prompt)) << c.cell;
    h.Press(inUp);
    // No key: nothing at all happens, not even a jump.
    EXPECT_EQ(p.Action, TPlayer::acStand) << c.cell;
    EXPECT_EQ(p.JumpHeight, 0);
    EXPECT_EQ(p.DoorTimer, 0);
    h.Tick();
    // With the key in hand the same door shows the ordinary prompt, and the journey then starts
    // with the lock's sound added to the door's.
    p.*c.key = true;
    EXPECT_TRUE(PromptShown(h, "PRESS UP TO ENTER THE DOOR")) << c.cell;
    h.ClearSounds();
    h.Press(inUp);
    EXPECT_EQ(p.Action, TPlayer::acDoorJourney) << c.cell;
    EXPECT_EQ(p.DoorTargetX, 12);
    EXPECT_TRUE(h.Played(32)); // the lock
    EXPECT_TRUE(h.Played(29));
  }
}

TEST(Door, TheExitEndsTheStageEvenBetweenTwoColumns) {
  TPlayHarness h;
  TPlayer& p = h.Start(DoorStage());
  h.form->TileGrid.Set(7, 9, 94);
  h.WaitForDoor();
  ASSERT_TRUE(h.WalkTo(7));
  EXPECT_TRUE(PromptShown(h, "PRESS UP TO ENTER NEXT LEVEL"));
  h.Hold(inRight);
  // Twenty frames to the right take the player off the column but not out of cell 7, which the two
  // assertions below confirm before Up is pressed.
  h.Tick(20);
  h.Hold(0);
  h.Tick();
  ASSERT_EQ(p.CellX(), 7);
  ASSERT_FALSE(p.AlignedAcross());
  // An arbitrary score that must turn up unchanged as the carried score.
  p.Score = 777;
  h.Press(inUp);
  EXPECT_EQ(h.S.GameState, gsTally);
  EXPECT_EQ(p.DoorTimer, 126);
  EXPECT_EQ(h.S.CarriedScore, 777);
  EXPECT_EQ(h.S.ScreenTimer, 300);
  // From stage 0 the next is stage 1 in the same environment.
  EXPECT_EQ(h.S.NextStageIndex, 1);
  EXPECT_EQ(h.S.NextEnvironment, 0);
}

TEST(Switch, OpensTheGatesDirectlyBesideIt) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  TCellGrid& grid = h.form->TileGrid;
  grid.Set(5, 9, 1050);
  grid.Set(4, 9, 1100);
  grid.Set(6, 9, 1100);
  grid.Set(8, 9, 1100); // not beside the switch
  h.WaitForDoor();
  // No walk is needed: the player starts in column 5, right at the switch.
  EXPECT_TRUE(PromptShown(h, "PRESS UP TO PRESS THE SWITCH"));
  EXPECT_FALSE(h.form->IsFree(4, 9));
  h.ClearSounds();
  h.Press(inUp);
  EXPECT_EQ(grid.At(4, 9), 1101);
  EXPECT_EQ(grid.At(6, 9), 1101);
  EXPECT_EQ(grid.At(8, 9), 1100);
  EXPECT_TRUE(h.form->IsFree(4, 9));
  EXPECT_TRUE(h.Played(34));
  // The machine sound must be heard twice, once for each gate that opened. A third would mean the
  // gate at column 8 had answered too.
  int machines = 0;
  for (int s : h.Sounds()) machines += s == 33;
  EXPECT_EQ(machines, 2);
  EXPECT_EQ(p.Action, TPlayer::acJumpUp); // pressing the switch jumps as well
}

TEST(Sarcophagus, TheLastOneShakesTheScreenAndMakesTheLockedSwitchWork) {
  // Bonus stage: a cell under two decorations becomes a sarcophagus (all 331 with FrameLot 0).
  TFixtureStage stage = FloorStage();
  // Columns 6 and 8 frame a sarcophagus at (7, 9), and 9 and 11 frame one at (10, 9). The
  // neighbours 8 and 9 have no cell between them and make none.
  for (int x : {6, 8, 9, 11}) stage.Set(x, 8, 360);
  stage.Set(12, 9, 1051);
  TPlayHarness h;
  // Set before Start, because the sarcophagi are placed while the stage is being set up.
  h.S.FrameLot = 0;
  TPlayer& p = h.Start(stage, 0, 2);
  TCellGrid& grid = h.form->TileGrid;
  ASSERT_EQ(h.S.SarcophagiLeft, 2);
  ASSERT_EQ(grid.At(7, 9), 331);
  ASSERT_EQ(grid.At(10, 9), 331);
  h.WaitForDoor();
  p.Score = 0;
  // Walking up to a sarcophagus opens it, with no key press: 100 points, one fewer left, and no
  // quake while another is still closed.
  ASSERT_TRUE(h.WalkTo(7));
  EXPECT_TRUE(grid.InRange(7, 9, 332, 337)); // opening
  EXPECT_EQ(p.Score, 100);
  EXPECT_EQ(h.S.SarcophagiLeft, 1);
  EXPECT_EQ(h.S.QuakeTimer, 0);
  EXPECT_TRUE(h.Played(33));
  EXPECT_EQ(grid.At(12, 9), 1051);
  // The prompt for 1051 depends on the number of sarcophagi left, so the same call gives another
  // text further down.
  EXPECT_STREQ(h.form->PromptFor(1051), "OPEN ALL SARCOPHAGI FIRST");

  // Right is held and the loop stops in the frame the player enters cell 10, so the quake timer is
  // seen at its full 10 before it counts down.
  h.Hold(inRight);
  while (p.CellX() < 10) h.Tick();
  EXPECT_EQ(h.S.SarcophagiLeft, 0);
  EXPECT_EQ(h.S.QuakeTimer, 10);
  EXPECT_EQ(p.Score, 200);
  h.Tick();
  EXPECT_EQ(h.S.QuakeTimer, 9);
  EXPECT_EQ(grid.At(12, 9), 1050); // drawn in view with every sarcophagus open
  EXPECT_STREQ(h.form->PromptFor(1051), "PRESS UP TO PRESS THE SWITCH");
  // Nine more frames bring the timer from 9 to 0, and the screen has to be level again by then.
  h.Tick(9);
  EXPECT_EQ(h.S.QuakeTimer, 0);
  EXPECT_EQ(h.form->KeshScreen.Rotation, 0.0f);
}

TEST(Sarcophagus, OutsideTheBonusStageItNeverShakesAndTheLockedSwitchWorksAtOnce) {
  TFixtureStage stage = FloorStage();
  stage.Set(7, 9, 341);
  stage.Set(8, 9, 1051);
  TPlayHarness h;
  TPlayer& p = h.Start(stage);
  TCellGrid& grid = h.form->TileGrid;
  // The stage contains a sarcophagus, yet the count is 0, since outside the bonus stage they are
  // not counted.
  ASSERT_EQ(h.S.SarcophagiLeft, 0);
  h.WaitForDoor();
  EXPECT_EQ(grid.At(8, 9), 1050) << "every sarcophagus counts as open";
  p.Score = 0;
  ASSERT_TRUE(h.WalkTo(7));
  // This kind, 341, is worth 200 points against 100 for 331, and it opens through its own range of
  // cells, 342 to 347.
  EXPECT_EQ(p.Score, 200);
  // Opening still takes one off the count, so it passes from 0 to -1. The quake does not start at
  // that value.
  EXPECT_EQ(h.S.SarcophagiLeft, -1);
  EXPECT_EQ(h.S.QuakeTimer, 0);
  EXPECT_TRUE(grid.InRange(7, 9, 342, 347));
}
