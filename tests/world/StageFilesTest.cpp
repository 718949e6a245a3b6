// Stage files: loading, the door scan and its limits, mirroring, and the two cell tests.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/KeshFixture.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"
#include "world/StageFixture.h"

using namespace kesh_test;

namespace {

// Checks stage loading and mirroring on a headless form. The loading tests build a TFixtureStage
// in memory, and Load writes it into a temporary folder and has LoadStage read it back, after
// which the form's grids, door table and error log are compared. The mirroring tests skip the
// files: they fill the grids and door table directly, then call Spiegeln. All fixture tests rely
// on SetUp having set the folders and the map limit of 23 first.
struct StageLoading : ::testing::Test {
  TTempFolder data, home;
  // Declared after the folders, so it is destroyed before they are removed.
  std::unique_ptr<TKeshForm> form = MakeHeadlessForm();
  void SetUp() override {
    form->DataFolder = data.Path();
    form->S.ProgramFolder = home.Path();
    // Columns 0 to 23 belong to the stage, although the files hold 101 x 101 cells.
    form->S.MapMaxX = form->S.MapMaxY = 23;
    form->S.NextStageIndex = 0;
  }
  // Rewrites the same stage name on each call, so a test can alter its stage and load again; an
  // exception from LoadStage reaches the caller.
  void Load(const TFixtureStage& stage, bool mirror = false) {
    stage.Write(data.Path(), "Level\\Kesh_11");
    form->LoadStage("Level\\Kesh_11", mirror);
  }
};

TEST_F(StageLoading, DoorsAreNumberedInColumnOrderAndKeepTheirFileLinks) {
  TFixtureStage stage;
  stage.Tile(3, 5, 90);
  stage.Tile(1, 7, 92);
  stage.Tile(1, 2, 93);
  stage.Tile(3, 1, 90);
  stage.Tile(24, 0, 90); // beyond MapMaxX: not part of the stage
  // Indexed by door number after the scan, not by the order of the Tile calls: door 0 is (1, 2)
  // and gets link 2, the door at (3, 1).
  stage.links = {2, 3, 0, 1};
  // A wrong column on purpose: the expected X values can only come from the scan.
  stage.fileX = {77, 77, 77, 77};
  Load(stage);
  ASSERT_EQ(form->DoorCount, 4);
  const int expected[4][3] = {{1, 2, 2}, {1, 7, 3}, {3, 1, 0}, {3, 5, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(form->DoorTable[i].X, expected[i][0]) << "door " << i;
    EXPECT_EQ(form->DoorTable[i].Y, expected[i][1]) << "door " << i;
    EXPECT_EQ(form->DoorTable[i].Link, expected[i][2]) << "door " << i;
  }
}

TEST_F(StageLoading, AStageWithoutDoorsKeepsTheRecordsOfTheFile) {
  TFixtureStage stage;
  // With no doors found, even this link to a door that does not exist stays as it is.
  stage.links[0] = 7;
  stage.fileX[0] = 42;
  Load(stage);
  EXPECT_EQ(form->DoorCount, 0);
  EXPECT_EQ(form->DoorTable[0].X, 42);
  EXPECT_EQ(form->DoorTable[0].Link, 7);
}

TEST_F(StageLoading, ALinkToADoorThatWasNotFoundLeadsToItselfAndIsLogged) {
  TFixtureStage stage;
  stage.Tile(2, 2, 90);
  stage.Tile(4, 2, 90);
  // Two doors make 0 and 1 the valid links. Door 0 keeps its 1; door 1 names 30 and is turned to
  // its own number, 1, with a single error counted.
  stage.links = {1, 30};
  Load(stage);
  EXPECT_EQ(form->DoorTable[0].Link, 1);
  EXPECT_EQ(form->DoorTable[1].Link, 1);
  EXPECT_EQ(form->S.ErrorCount, 1);
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("links to door 30"), std::string::npos);
}

TEST_F(StageLoading, MoreThanThirtyOneDoorsAreRefused) {
  TFixtureStage stage;
  // Fills row 0 in columns 0 to 22, then row 1 in columns 0 to 7: 23 + 8 = 31 doors, as many as a
  // stage file has records for.
  for (int i = 0; i < 31; ++i) stage.Tile(i % 23, i / 23, 90);
  EXPECT_NO_THROW(Load(stage));
  EXPECT_EQ(form->DoorCount, 31);
  stage.Tile(5, 10, 93);
  EXPECT_THROW(Load(stage), std::runtime_error);
  // The count of 31 from the earlier load must not survive the refused one.
  EXPECT_EQ(form->DoorCount, 0);
}

TEST_F(StageLoading, MissingOrShortFilesRaiseAndLeaveAnEmptyStage) {
  TFixtureStage stage;
  stage.Tile(3, 3, 110);
  stage.Tile(1, 1, 90);
  // A good stage comes first, so that the failing load has a tile and a door to clear away.
  Load(stage);
  ASSERT_EQ(form->TileGrid.At(3, 3), 110);

  stage.Write(data.Path(), "Level\\Kesh_12", 1);
  EXPECT_THROW(form->LoadStage("Level\\Kesh_12", false), std::runtime_error);
  EXPECT_EQ(form->TileGrid.At(3, 3), 0);
  EXPECT_EQ(form->DoorCount, 0);

  EXPECT_THROW(form->LoadStage("Level\\Kesh_99", false), std::runtime_error);
}

TEST_F(StageLoading, BytesBeyondTheRecordAreIgnored) {
  TFixtureStage stage;
  // One value past the 101 x 101 cells; it shifts no other cell, since Tile computes its index
  // from x and y.
  stage.tile.push_back(555);
  stage.Tile(0, 0, 110);
  Load(stage);
  EXPECT_EQ(form->TileGrid.At(0, 0), 110);
}

// StageMirroring, straight on the grids: object placement would consume the spawn codes.
struct StageMirroring : StageLoading {
  void AddDoor(int x, int y, int link) {
    // No loader scan runs here, so tile and table entry must both be set by hand to agree.
    form->TileGrid.Set(x, y, 90);
    form->DoorTable[form->DoorCount] = {x, y, static_cast<std::uint8_t>(link)};
    ++form->DoorCount;
  }
};

TEST_F(StageMirroring, SwapsColumnsAroundTheMiddleAndLeavesTheLastInPlace) {
  // Each value records its starting column, so 405 found in column 17 shows that column 5 moved
  // there (22 - 5).
  for (int x = 0; x <= 23; ++x) form->TileGrid.Set(x, 4, 400 + x);
  form->FrontGrid.Set(0, 2, 10);
  form->FrontGrid.Set(23, 2, 11);
  form->Spiegeln();
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(form->TileGrid.At(i, 4), 400 + 22 - i);
    EXPECT_EQ(form->TileGrid.At(22 - i, 4), 400 + i);
  }
  EXPECT_EQ(form->TileGrid.At(11, 4), 411);
  EXPECT_EQ(form->TileGrid.At(23, 4), 423);
  EXPECT_EQ(form->FrontGrid.At(22, 2), 10);
  EXPECT_EQ(form->FrontGrid.At(23, 2), 11);
}

TEST_F(StageMirroring, ExchangesTheDirectionBoundTiles) {
  const std::int32_t pairs[][2] = {{97, 98}, {1012, 1013}, {1010, 1009}, {1018, 1019}};
  int row = 0;
  for (const auto& p : pairs) {
    // One half of each pair goes in the middle column and the other in the last, so the exchange
    // is checked in both directions without any movement.
    form->TileGrid.Set(11, row, p[0]);     // the middle column does not move
    form->TileGrid.Set(23, row + 1, p[1]); // nor the last
    row += 2;
  }
  form->FrontGrid.Set(11, 0, 14);
  form->FrontGrid.Set(11, 1, 16);
  // 15 has no partner and must come through unchanged, while 14 and 16 change places.
  form->FrontGrid.Set(11, 2, 15);
  form->Spiegeln();
  row = 0;
  for (const auto& p : pairs) {
    EXPECT_EQ(form->TileGrid.At(11, row), p[1]);
    EXPECT_EQ(form->TileGrid.At(23, row + 1), p[0]);
    row += 2;
  }
  EXPECT_EQ(form->FrontGrid.At(11, 0), 16);
  EXPECT_EQ(form->FrontGrid.At(11, 1), 14);
  EXPECT_EQ(form->FrontGrid.At(11, 2), 15);
}

TEST_F(StageMirroring, DoorsMoveAndStillLeadToTheSameDoors) {
  struct Case {
    int x0, x1, end0, end1;
  };
  // Doors in one column, an ordinary pair, a pair that are each other's mirror images, and a door in
  // the last column, which does not move.
  const Case cases[] = {{5, 5, 17, 17}, {2, 10, 20, 12}, {2, 20, 20, 2}, {2, 23, 20, 23}};
  // Columns map to 22 - x, so 2 and 10 end at 20 and 12, while 23 stays. Table entries keep their
  // order, which is why the links need no renumbering.
  for (const Case& c : cases) {
    // The form is shared by all cases: without this reset AddDoor would append behind the previous
    // doors, and old tiles could satisfy the checks.
    form->DoorCount = 0;
    form->TileGrid.Fill(0);
    AddDoor(c.x0, 3, 1);
    AddDoor(c.x1, 8, 0);
    form->Spiegeln();
    EXPECT_EQ(form->DoorTable[0].X, c.end0) << c.x0 << "/" << c.x1;
    EXPECT_EQ(form->DoorTable[1].X, c.end1) << c.x0 << "/" << c.x1;
    EXPECT_EQ(form->DoorTable[0].Link, 1) << c.x0 << "/" << c.x1;
    EXPECT_EQ(form->DoorTable[1].Link, 0) << c.x0 << "/" << c.x1;
    EXPECT_EQ(form->TileGrid.At(c.end0, 3), 90);
    EXPECT_EQ(form->TileGrid.At(c.end1, 8), 90);
  }
}

TEST_F(StageMirroring, ADoorAtColumnThreeEndsAtNineteen) {
  AddDoor(3, 6, 0);
  form->Spiegeln();
  EXPECT_EQ(form->DoorTable[0].X, 19);
  EXPECT_EQ(form->TileGrid.At(19, 6), 90);
}

TEST_F(StageLoading, IsFreeAndIsRopeAtTheirBoundaries) {
  struct Case {
    std::int32_t v;
    bool free, rope;
  };
  // The values sit on both sides of each edge: 100 to 299 and the single value 1100 block, 80 to
  // 89 are rope and also free, and negative values are free.
  const Case cases[] = {{0, true, false},      {79, true, false},  {80, true, true},    {85, true, true},
                        {89, true, true},      {90, true, false},  {99, true, false},   {100, false, false},
                        {110, false, false},   {229, false, false}, {299, false, false}, {300, true, false},
                        {1099, true, false},   {1100, false, false}, {1101, true, false}, {-5, true, false},
                        {CellOutside + 1, true, false}};
  for (const Case& c : cases) {
    form->TileGrid.Set(4, 4, c.v);
    EXPECT_EQ(form->IsFree(4, 4), c.free) << c.v;
    EXPECT_EQ(form->IsRope(4, 4), c.rope) << c.v;
  }
}

TEST_F(StageLoading, CellsOutsideTheGridMatchNoRule) {
  // A blocking value everywhere, so a coordinate that wrapped into the grid would show up as not
  // free. With an index of x * 101 + y, for example, (5, 101) would land on (6, 0).
  form->TileGrid.Fill(100);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {101, 5}, {5, 101}, {-100000, 7}, {7, 2000000}}) {
    EXPECT_EQ(form->TileGrid.At(x, y), CellOutside);
    // Even the widest range fails, so being outside is decided by the coordinates and not by
    // comparing CellOutside with the limits.
    EXPECT_FALSE(form->TileGrid.InRange(x, y, INT32_MIN, INT32_MAX));
    EXPECT_FALSE(form->IsRope(x, y));
    EXPECT_TRUE(form->IsFree(x, y));
    form->TileGrid.Set(x, y, 5); // dropped
  }
  for (std::int32_t v : form->TileGrid.Cells()) ASSERT_EQ(v, 100);
}

TEST(CellTable, NamesTheRangesOfTheTileValues) {
  EXPECT_EQ(CellKindOf(79), TCellKind::Torch);
  EXPECT_EQ(CellKindOf(81), TCellKind::Rope);
  EXPECT_EQ(CellKindOf(1051), TCellKind::SarcophagusSwitch);
  EXPECT_EQ(CellKindOf(2020), TCellKind::ItemSpawn);
  EXPECT_EQ(CellKindOf(339), TCellKind::Empty);
  EXPECT_EQ(CellKindOf(2021), TCellKind::Empty);
  EXPECT_EQ(CellKindOf(95), TCellKind::MonsterSpawn);
  EXPECT_EQ(CellKindOf(85), TCellKind::Rope); // a gem on a rope is a rope
  EXPECT_EQ(SpawnAt(1006)->kind, 36);
  // The cell left behind is 81, itself a rope value as checked above, so the rope stays whole.
  EXPECT_EQ(SpawnAt(1028)->cellAfter, 81);
}

} // namespace
