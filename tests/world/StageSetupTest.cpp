// Stage setup: sizes and file names, mirroring by chance, object placement, the failed start, the backdrop.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "play/Player.h"
#include "support/KeshFixture.h"
#include "world/StageFixture.h"
#include "world/StageTable.h"

using namespace kesh_test;

namespace {

// Starts whole stages from files written on the spot and checks what the start leaves in the form:
// sizes, grids, player, game state and log. A test writes a stage under the name that
// StageBasePath gives for an environment and stage index, and Start then requests that same pair
// and calls StartStage. A start that fails ends in the menu without a player, so tests assert the
// state before they look further. Mirroring, wall decoration and glows are random; the seed makes
// them repeatable, and tests that check fixed columns turn AllowMirror off or use a bonus stage.
struct StageSetup : ::testing::Test {
  TTempFolder data, home;
  std::unique_ptr<TKeshForm> form = MakeHeadlessForm();
  void SetUp() override {
    form->DataFolder = data.Path();
    form->S.ProgramFolder = home.Path();
    form->Random.FixSeed(7);
  }
  // Writes the stage that StartStage will load for (environment, stage).
  // A stage that names no start gets one out of the way of the tests' cells, so that it can start;
  // WriteUnstartable leaves it without.
  void WriteStage(TFixtureStage stage, int environment, int stageIndex) {
    // Takes the stage by value, so the added start at (21, 2) does not reach the caller's copy.
    // That cell lies inside the smallest map, 23 wide, and inside a bonus stage, 15 high.
    if (std::find(stage.tile.begin(), stage.tile.end(), 91) == stage.tile.end()) stage.Tile(21, 2, 91);
    WriteUnstartable(stage, environment, stageIndex);
  }
  void WriteUnstartable(const TFixtureStage& stage, int environment, int stageIndex) {
    stage.Write(data.Path(), StageBasePath(environment, stageIndex));
  }
  // StartStage reads its target from the state, so both values must be set before the call.
  void Start(int environment, int stageIndex) {
    form->S.NextEnvironment = static_cast<std::uint8_t>(environment);
    form->S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
    form->StartStage();
  }
};

TEST(StageTable, SizesAndBasePathsOfEveryStage) {
  // Index 2 is the bonus stage with a name of its own, so its entry stays empty and the later
  // stages are numbered 3 and 4.
  const char* const files[] = {"1", "2", "", "3", "4"};
  for (int e = 0; e < 8; ++e)
    for (int s = 0; s < 5; ++s) {
      // The side grows by 2 per environment from 23 and stops at 31, which environment 4 is the
      // first to reach.
      const int side = std::min(23 + 2 * e, 31);
      EXPECT_EQ(StageMaxX(e, s), s == 2 ? 31 : side) << e << "/" << s;
      EXPECT_EQ(StageMaxY(e, s), s == 2 ? 15 : side) << e << "/" << s;
      const std::string world = std::to_string(e + 1);
      EXPECT_EQ(StageBasePath(e, s), s == 2 ? "Level\\Kesh_Bonus_" + world : "Level\\Kesh_" + world + files[s]);
    }
  EXPECT_EQ(StageBasePath(2, 1), "Level\\Kesh_32");
}

TEST_F(StageSetup, ANewGameStartsWorldOneStageOne) {
  // Leftovers of an earlier game. Only the files of the first stage are written below, so the
  // start would fail if NewGame kept either index.
  form->S.NextEnvironment = 5;
  form->S.NextStageIndex = 3;
  form->S.CarriedScore = 900;
  form->NewGame();
  TFixtureStage stage;
  stage.Tile(4, 6, 91);
  WriteStage(stage, 0, 0);
  form->StartStage();
  EXPECT_EQ(form->S.StagePath, "Level\\Kesh_11");
  EXPECT_EQ(form->S.StageCode, "000");
  EXPECT_EQ(form->S.MapMaxX, 23);
  EXPECT_EQ(form->S.MapMaxY, 23);
  EXPECT_EQ(form->S.GameState, gsStageMap);
  // The stage map is shown first; ResumeState names the state that follows it.
  EXPECT_EQ(form->S.ResumeState, gsPlay);
  EXPECT_EQ(form->S.ScreenTimer, 500);
  const std::array<std::uint8_t, 3> green{125, 255, 125};
  EXPECT_EQ(form->S.StageTint, green);
}

TEST_F(StageSetup, EachEnvironmentHasItsCodeColourAndDecoratedWalls) {
  const struct {
    const char* code;
    std::array<std::uint8_t, 3> tint;
    std::int32_t firstDecor, decorCount; // decorated walls 200 + first .. + count - 1
  } worlds[] = {{"000", {125, 255, 125}, 0, 6},  {"384", {255, 205, 205}, 5, 5}, {"547", {255, 155, 155}, 9, 5},
                {"820", {255, 255, 105}, 12, 4}, {"159", {205, 105, 255}, 16, 4}, {"846", {255, 55, 55}, 18, 3},
                {"952", {225, 225, 55}, 21, 3},  {"436", {55, 255, 205}, 24, 3}};
  // One stage serves all eight worlds: the walls reach as far as the largest map, and the added
  // start in row 2 stays clear of them.
  TFixtureStage stage;
  for (int x = 0; x < 31; ++x)
    for (int y = 10; y < 31; ++y) stage.Tile(x, y, 100);
  form->AllowMirror = false;
  for (int e = 0; e < 8; ++e) {
    WriteStage(stage, e, 0);
    Start(e, 0);
    EXPECT_EQ(form->S.StageCode, worlds[e].code) << "world " << e + 1;
    EXPECT_EQ(form->S.StageTint, worlds[e].tint) << "world " << e + 1;
    int decorated = 0;
    for (int x = 0; x < form->S.MapMaxX; ++x)
      for (int y = 10; y < form->S.MapMaxY; ++y) {
        const std::int32_t v = form->TileGrid.At(x, y);
        // 100 and 101 count as undecorated. Any other value must come from the world's own range,
        // for world 2 from 205 to 209.
        if (v == 100 || v == 101) continue;
        ++decorated;
        ASSERT_GE(v, 200 + worlds[e].firstDecor) << "world " << e + 1;
        ASSERT_LT(v, 200 + worlds[e].firstDecor + worlds[e].decorCount) << "world " << e + 1;
      }
    EXPECT_GT(decorated, 0) << "world " << e + 1;
  }
}

TEST_F(StageSetup, TheStageMapFollowsWithEveryMenuPageHidden) {
  // The pages have to exist before one of them can be shown.
  form->BuildMenuPages();
  TFixtureStage stage;
  stage.Tile(4, 6, 91);
  WriteStage(stage, 0, 0);
  // The stage-code entry starts a stage straight from its page.
  form->ShowPage(form->StageCodePage);
  // A second visible page, so that hiding just the current one is not enough to pass.
  form->DrinkBarPage->Visible = true;
  Start(0, 0);
  // Checked first, because a failed start would lead to the menu instead.
  ASSERT_EQ(form->S.GameState, gsStageMap);
  for (const auto& page : form->KeshGUI.Pages()) EXPECT_FALSE(page->Visible);
}

TEST_F(StageSetup, TheStartCreatesAFreshPlayerAtTheStartCell) {
  TFixtureStage stage;
  stage.Tile(4, 6, 91);
  stage.Tile(9, 2, 91); // the rightmost column with a start wins, its topmost cell
  stage.Tile(9, 8, 91);
  WriteStage(stage, 0, 1);
  // Mirroring would move the start from column 9 to 22 - 9 = 13.
  form->AllowMirror = false;
  form->S.CarriedScore = 1234;
  Start(0, 1);
  EXPECT_EQ(form->StartCellX, 9);
  EXPECT_EQ(form->StartCellY, 2);
  ASSERT_NE(form->S.Player, nullptr);
  const TPlayer& p = *form->S.Player;
  // Cells are 80 pixels wide and the player's position is offset by 260, which gives 460 across
  // and -100 down. A negative position is therefore normal near the top.
  EXPECT_EQ(p.PosX, 80 * 9 - 260);
  EXPECT_EQ(p.PosY, 80 * 2 - 260);
  EXPECT_EQ(p.Energy, 11);
  EXPECT_EQ(p.Bullets, 18);
  EXPECT_EQ(p.Rockets, 7);
  EXPECT_FALSE(p.HasSilverKey || p.HasGoldenKey);
  EXPECT_EQ(p.DoorTimer, 26);
  EXPECT_EQ(p.Score, 1234);
  EXPECT_EQ(p.Name, "player");
  // The player is the only sprite, since this stage holds no spawn codes.
  EXPECT_EQ(form->Keshsprite.Count(), 1);
}

TEST_F(StageSetup, BonusStagesAreThirtyTwoBySixteenGreyAndNeverMirrored) {
  TFixtureStage stage;
  stage.Tile(0, 0, 110); // an unchanging marker: mirroring would move it to column 30
  WriteStage(stage, 0, 2);
  // At even odds, 30 starts without a single mirroring would be a chance of about one in a
  // billion, so an unmirrored run is good evidence.
  for (int i = 0; i < 30; ++i) {
    Start(0, 2);
    ASSERT_EQ(form->S.StagePath, "Level\\Kesh_Bonus_1");
    EXPECT_EQ(form->S.MapMaxX, 31);
    EXPECT_EQ(form->S.MapMaxY, 15);
    const std::array<std::uint8_t, 3> grey{105, 105, 105};
    EXPECT_EQ(form->S.StageTint, grey);
    ASSERT_EQ(form->TileGrid.At(0, 0), 110) << "start " << i;
    for (std::int32_t v : form->TileGrid.Cells()) ASSERT_NE(v, 70) << "a glow in the bonus stage";
  }
}

TEST_F(StageSetup, OtherStagesAreMirroredInAboutHalfOfAllStarts) {
  TFixtureStage stage;
  stage.Tile(0, 0, 110);
  WriteStage(stage, 4, 3);
  int mirrored = 0, glows = 0;
  for (int i = 0; i < 60; ++i) {
    Start(4, 3);
    ASSERT_EQ(form->S.MapMaxX, 31);
    ASSERT_EQ(form->S.StagePath, "Level\\Kesh_53");
    // In a map with MapMaxX 31, column 0 mirrors to column 30. The marker has to be at one of the
    // two.
    if (form->TileGrid.At(30, 0) == 110) ++mirrored;
    else ASSERT_EQ(form->TileGrid.At(0, 0), 110);
    for (std::int32_t v : form->TileGrid.Cells()) glows += v == 70;
  }
  // About 30 of the 60 starts should be mirrored; the bounds leave nearly four standard deviations
  // on either side.
  EXPECT_GT(mirrored, 15);
  EXPECT_LT(mirrored, 45);
  EXPECT_GT(glows, 0);

  form->AllowMirror = false;
  for (int i = 0; i < 10; ++i) {
    Start(4, 3);
    ASSERT_EQ(form->TileGrid.At(0, 0), 110);
  }
}

TEST_F(StageSetup, SarcophagiTakeTheirValueFromFrameLot) {
  // Lids of 360 in row 2 at the odd columns make sarcophagi at the even columns of row 3.
  TFixtureStage stage;
  // Six lids at columns 1 to 11 leave five gaps, at columns 2, 4, 6, 8 and 10, each with a lid at
  // its upper left and its upper right.
  for (int x = 1; x <= 11; x += 2) stage.Tile(x, 2, 360);
  WriteStage(stage, 0, 2);
  struct Case {
    int lot;
    std::int32_t values[5];
  };
  // The lot picks the value, with one exception in the row: lot 2 gives 341 except at the third
  // sarcophagus, and lot 3 gives 351 except at the fourth.
  const Case cases[] = {{0, {331, 331, 331, 331, 331}},
                        {1, {331, 331, 331, 331, 331}},
                        {2, {341, 341, 331, 341, 341}},
                        {3, {351, 351, 351, 331, 351}}};
  for (const Case& c : cases) {
    // Read while the objects are placed, so it must be set before the start. The bonus stage is
    // used because its columns stay in place.
    form->S.FrameLot = c.lot;
    Start(0, 2);
    EXPECT_EQ(form->S.SarcophagiLeft, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->TileGrid.At(2 + 2 * i, 3), c.values[i]) << "lot " << c.lot << " #" << i;
    EXPECT_NE(form->TileGrid.At(0, 3), 331); // its upper-left neighbour lies outside the grid
  }
}

TEST_F(StageSetup, AWallAboveAHangingSpawnStaysPlain) {
  TFixtureStage stage;
  for (int x = 0; x < 23; ++x) stage.Tile(x, 4, 100);
  // The spawn hangs directly below the wall at (6, 4), which is the one that must stay plain.
  stage.Tile(6, 5, 95);
  WriteStage(stage, 0, 0);
  form->AllowMirror = false;
  // Counts the changes elsewhere in the row. Without one, the check of the plain wall would pass
  // even if walls were not decorated at all.
  int changedWalls = 0;
  for (int i = 0; i < 20; ++i) {
    Start(0, 0);
    EXPECT_EQ(form->TileGrid.At(6, 4), 100);
    EXPECT_EQ(form->TileGrid.At(6, 5), 0); // the spawn became a monster
    for (int x = 0; x < 23; ++x) changedWalls += form->TileGrid.At(x, 4) != 100;
  }
  EXPECT_GT(changedWalls, 0);
}

TEST_F(StageSetup, SpawnCodesAreClearedOrLeaveTheirCell) {
  TFixtureStage stage;
  stage.Tile(1, 1, 1003); // kind 5 leaves a wall
  stage.Tile(2, 1, 1006); // kind 36 hangs on a rope
  stage.Tile(3, 1, 2007); // an item
  stage.Tile(4, 1, 84);   // a rope with an item
  stage.Tile(5, 1, 89);
  stage.Tile(6, 1, 300);
  WriteStage(stage, 0, 0);
  form->AllowMirror = false;
  Start(0, 0);
  EXPECT_EQ(form->TileGrid.At(1, 1), 100);
  EXPECT_EQ(form->TileGrid.At(2, 1), 81);
  EXPECT_EQ(form->TileGrid.At(4, 1), 81);
  // 300 may be varied within its group of eight values, but must not leave it.
  EXPECT_GE(form->TileGrid.At(6, 1), 300);
  EXPECT_LE(form->TileGrid.At(6, 1), 307);
  // These cells are emptied first and may then receive a decoration below 21 or a glow, 70.
  for (int x : {3, 5}) EXPECT_TRUE(form->TileGrid.At(x, 1) < 21 || form->TileGrid.At(x, 1) == 70) << x;
  EXPECT_EQ(form->S.AnimPhase, 0);
  // Only 1003 and 1006 count; the items and the ropes do not raise the serial.
  EXPECT_EQ(form->S.MonsterSerial, 2); // counted afresh: one per spawn code
}

TEST_F(StageSetup, AStageThatFailsToLoadReturnsToTheMenuWithoutAPlayer) {
  TFixtureStage stage;
  stage.Tile(4, 6, 91);
  WriteStage(stage, 0, 0);
  // A start that succeeds comes first, so that the failing one has a player and sprites to remove.
  Start(0, 0);
  ASSERT_NE(form->S.Player, nullptr);
  Start(3, 1); // no such files
  EXPECT_EQ(form->S.Player, nullptr);
  EXPECT_EQ(form->S.GameState, gsMenu);
  EXPECT_EQ(form->S.ResumeState, 0) << "the menu music is chosen, not the stage map's";
  EXPECT_EQ(form->Keshsprite.Count(), 0);
  EXPECT_GE(form->S.ErrorCount, 1);
  // Environment 3 and stage 1 make the name Kesh_42, which shows that the requested stage was
  // logged, not just its backdrop.
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("Kesh_42"), std::string::npos);
}

TEST_F(StageSetup, AStageWithoutAStartCellIsRefusedAndLogged) {
  TFixtureStage stage;
  stage.Tile(4, 6, 110); // a stage that loads, but has nowhere to put the player
  // Bypasses WriteStage, which would add a start cell.
  WriteUnstartable(stage, 1, 3);
  Start(1, 3);
  EXPECT_EQ(form->S.Player, nullptr);
  EXPECT_EQ(form->S.GameState, gsMenu);
  EXPECT_EQ(form->Keshsprite.Count(), 0);
  EXPECT_GE(form->S.ErrorCount, 1); // the menu's backdrop stages are missing here too
  const std::string log = home.ReadFile("Errorlog.txt");
  EXPECT_NE(log.find("Kesh_23"), std::string::npos) << log;
  EXPECT_NE(log.find("no start cell"), std::string::npos) << log;
}

TEST_F(StageSetup, TheMenuBackdropIsARandomOrdinaryStageWithoutPlayer) {
  TFixtureStage stage;
  stage.Tile(2, 2, 110);
  // Only these 21 stages exist, so the error count at the end also shows that no other one was
  // picked, such as stage index 4.
  for (int e = 0; e < 7; ++e)
    for (int s : {0, 1, 3}) WriteStage(stage, e, s);
  for (int i = 0; i < 40; ++i) {
    form->LoadMenuBackdrop();
    EXPECT_LT(form->S.Environment, 7);
    EXPECT_NE(form->S.StageIndex, 2);
    EXPECT_EQ(form->S.Player, nullptr);
    EXPECT_EQ(form->S.MapMaxX, std::min(23 + 2 * form->S.Environment, 31));
    EXPECT_GE(form->S.ScrollX, 0);
    // Keeps the view inside the stage: for MapMaxX 23 the scroll stays below 1840 - 600 = 1240.
    EXPECT_LT(form->S.ScrollX, 80 * form->S.MapMaxX - 600);
    EXPECT_EQ(form->TileGrid.At(2, 2), 110); // never mirrored
  }
  EXPECT_EQ(form->S.ErrorCount, 0);
}

TEST_F(StageSetup, TheRandomTableHoldsBytesInRange) {
  form->RollRandomTable();
  // The upper limits alone would also hold for a table of zeros, so the flags make sure that the
  // high values do occur.
  bool highFirst = false, highSecond = false;
  for (const auto& [first, second] : form->S.RandomTable) {
    ASSERT_LE(first, 254);
    ASSERT_LE(second, 9);
    highFirst |= first > 200;
    highSecond |= second == 9;
  }
  EXPECT_TRUE(highFirst && highSecond);
}

} // namespace

namespace {

// The stages built into the data folder, where present: each starts cleanly, mirrored or not.
TEST(BuiltStages, EachStartsWithItsDoorsLinkedAndAPlayerOnTheStartCell) {
  TTempFolder home;
  auto form = MakeHeadlessForm();
  // The adjacent literals join at compile time; the separator is added because paths are appended
  // to DataFolder directly.
  form->DataFolder = KESH_DATA_DIR "/";
  form->S.ProgramFolder = home.Path();
  form->Random.FixSeed(11);
  int started = 0;
  for (int e = 0; e < 8; ++e)
    for (int s = 0; s < 5; ++s) {
      // Stages that have not been built are passed over, so the test works with any subset of
      // them.
      if (!std::ifstream(form->AssetPath(StageBasePath(e, s) + ".lab"))) continue;
      // Four rounds make it likely that a stage which can be mirrored is seen both ways.
      for (int round = 0; round < 4; ++round) {
        form->S.NextEnvironment = static_cast<std::uint8_t>(e);
        form->S.NextStageIndex = static_cast<std::uint8_t>(s);
        form->StartStage();
        ASSERT_EQ(form->S.GameState, gsStageMap) << StageBasePath(e, s);
        ASSERT_NE(form->S.Player, nullptr);
        // Holds after mirroring too, so the start cell must be found in the grid as it finally
        // stands.
        EXPECT_EQ(form->TileGrid.At(form->StartCellX, form->StartCellY), 91) << StageBasePath(e, s);
        for (int d = 0; d < form->DoorCount; ++d) {
          const TDoorRecord& door = form->DoorTable[d];
          EXPECT_LT(door.Link, form->DoorCount);
          // The door table and the grid have to agree after a mirroring, which moves the entries
          // and the tiles separately.
          const std::int32_t v = form->TileGrid.At(door.X, door.Y);
          EXPECT_TRUE(v == 90 || v == 92 || v == 93) << StageBasePath(e, s) << " door " << d;
        }
      }
      ++started;
    }
  // Also covers links to missing doors, since the loader replaces such a link and logs an error.
  EXPECT_EQ(form->S.ErrorCount, 0);
  if (started == 0) GTEST_SKIP() << "no stages built";
}

} // namespace
