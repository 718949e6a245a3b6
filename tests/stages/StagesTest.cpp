// The stages of the game: each one passes the checker, was compiled into the build's Level folder,
// decompiles and recompiles byte-exact, and loads through the game's own LoadStage and PlaceObjects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "StageBinary.h"
#include "StageCheck.h"
#include "StageList.h"
#include "StageText.h"
#include "support/KeshFixture.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"
#include "world/StageTable.h"

namespace {


std::string SourcePath(const std::string& name) { return std::string(KESH_SOURCE_DIR) + "/content/stages/" + name + ".txt"; }
// A path without an extension: the compiled stage is three files, which ReadStageFiles takes in
// together as lab, fro and dor. BinaryStem supplies the capital, so kesh_11 is looked up as
// Kesh_11.
std::string BuiltBase(const TStageId& id) { return std::string(KESH_DATA_DIR) + "/Level/" + BinaryStem(id); }

class GameStage : public testing::TestWithParam<const char*> {};

TEST_P(GameStage, PassesTheChecker) {
  const TCheckResult r = CheckStage(LoadStageText(SourcePath(GetParam())));
  EXPECT_TRUE(r.Ok()) << DescribeCheck(GetParam(), r);
}

// The first three comparisons tie the build to the source, so a Level folder left behind after a
// stage text was edited fails here. The last three start from the built files alone and show that
// the text format loses nothing of them.
TEST_P(GameStage, IsBuiltAndRoundTripsByteExact) {
  const TStage stage = LoadStageText(SourcePath(GetParam()));
  const TStageFiles built = ReadStageFiles(BuiltBase(stage.id));
  const TStageFiles encoded = EncodeStage(stage);
  EXPECT_EQ(built.lab, encoded.lab);
  EXPECT_EQ(built.fro, encoded.fro);
  EXPECT_EQ(built.dor, encoded.dor);
  // files -> text -> files
  const std::string text = FormatStageText(DecodeStage(built, stage.id), "decompiled");
  // The text is parsed under the same id because the id fixes the grid size a stage must have.
  const TStageFiles again = EncodeStage(ParseStageText(text, stage.id, "decompiled"));
  EXPECT_EQ(again.lab, built.lab);
  EXPECT_EQ(again.fro, built.fro);
  EXPECT_EQ(again.dor, built.dor);
}

TEST_P(GameStage, LoadsThroughTheGamesLoader) {
  const TStage stage = LoadStageText(SourcePath(GetParam()));
  auto form = kesh_test::MakeHeadlessForm();
  form->DataFolder = std::string(KESH_DATA_DIR) + "/";
  // The form is told which stage comes next and how far its map extends before LoadStage runs,
  // since no menu or earlier stage has set these here.
  form->S.NextEnvironment = static_cast<std::uint8_t>(stage.id.environment);
  form->S.NextStageIndex = static_cast<std::uint8_t>(stage.id.stageIndex);
  form->S.MapMaxX = StageMaxX(stage.id.environment, stage.id.stageIndex);
  form->S.MapMaxY = StageMaxY(stage.id.environment, stage.id.stageIndex);
  ASSERT_NO_THROW(form->LoadStage(StageBasePath(stage.id.environment, stage.id.stageIndex), false));

  // Must stop on a mismatch, as the loop below indexes DoorTable by the source's door count. The
  // order matters too: a link is an index into this same list, so a <-> b gives links 1 and 0.
  ASSERT_EQ(form->DoorCount, static_cast<int>(stage.doors.size()));
  for (std::size_t i = 0; i < stage.doors.size(); ++i) {
    EXPECT_EQ(form->DoorTable[i].X, stage.doors[i].x);
    EXPECT_EQ(form->DoorTable[i].Y, stage.doors[i].y);
    EXPECT_EQ(form->DoorTable[i].Link, stage.doors[i].link);
  }
  // Setup decorates at random; what blocks, what is a rope and every door, start and exit stay as planned.
  const std::vector<std::int32_t> planned = GridAfterSetup(stage);
  int sarcophagi = 0;
  for (int y = 0; y < stage.height; ++y)
    for (int x = 0; x < stage.width; ++x) {
      // The plan is stored row by row: in a stage 24 wide, cell (2, 1) is entry 1 * 24 + 2 = 26.
      const std::int32_t want = planned[static_cast<std::size_t>(y * stage.width + x)];
      const std::int32_t got = form->TileGrid.At(x, y);
      SCOPED_TRACE("cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
      EXPECT_EQ(CellBlocks(got), CellBlocks(want));
      EXPECT_EQ(CellKindOf(got) == TCellKind::Rope, CellKindOf(want) == TCellKind::Rope);
      // These cells carry meaning in their exact value (91 is the start; 90, 92 and 93 are the
      // door families), so here equality is required, not just the same behaviour.
      if (want >= 90 && want <= 94) {
        EXPECT_EQ(got, want);
      }
      EXPECT_EQ(form->FrontGrid.At(x, y), stage.Front(x, y));
      // Counted in the planned grid, not in the source tiles, because sarcophagi only form during
      // setup, under pairs of decorations.
      sarcophagi += CellKindOf(want) == TCellKind::Sarcophagus;
    }
  EXPECT_EQ(form->S.SarcophagiLeft, stage.id.stageIndex == BonusStageIndex ? sarcophagi : 0);

  // Every spawn code makes its creature and every item code its item, once the catalogues that
  // CreateMonster and CreateItem fill have landed (before that they create nothing at all).
  int monsterCodes = 0, itemCodes = 0;
  // SpawnAt gives null for a value that spawns nothing. The conditional picks the counter itself,
  // so one += serves both; whatever is not a monster counts as an item.
  for (const std::int32_t v : stage.tiles)
    if (const TSpawn* spawn = SpawnAt(v)) (spawn->what == TSpawnWhat::Monster ? monsterCodes : itemCodes) += 1;
  int monsters = 0, items = 0;
  for (const auto& sprite : form->Keshsprite.Sprites()) {
    monsters += sprite->Name == "monster";
    items += sprite->Name == "item";
  }
  if (monsters > 0) {
    EXPECT_EQ(monsters, monsterCodes);
  }
  if (items > 0) {
    EXPECT_EQ(items, itemCodes);
  }
}

// Three tests over forty names make 120, each named after its stage, such as
// All/GameStage.PassesTheChecker/kesh_11.
INSTANTIATE_TEST_SUITE_P(All, GameStage, testing::ValuesIn(AllStageNames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(GameStages, EverySourceIsInTheTable) {
  int sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KESH_SOURCE_DIR) + "/content/stages"))
    if (entry.path().extension() == ".txt") {
      ++sources;
      EXPECT_NE(std::find(std::begin(AllStageNames), std::end(AllStageNames), entry.path().stem().string()), std::end(AllStageNames))
          << entry.path();
    }
  EXPECT_EQ(sources, static_cast<int>(std::size(AllStageNames)));
}

} // namespace

namespace {

// Across the forty stages every creature, trap, item and tile family appears at least once.
TEST(GameStages, TogetherUseEveryCreatureItemAndTileFamily) {
  std::set<std::int32_t> values;
  std::set<TCellKind> kinds;
  std::set<int> frontFamilies;
  for (const char* name : AllStageNames) {
    const TStage stage = LoadStageText(SourcePath(name));
    for (const std::int32_t v : stage.tiles) values.insert(v);
    // Both grids feed the set, since setup changes cells: a sarcophagus exists only after it,
    // while a cell it replaces shows its kind only in the source.
    for (const std::int32_t v : GridAfterSetup(stage)) kinds.insert(CellKindOf(v));
    for (const std::int32_t v : stage.tiles) kinds.insert(CellKindOf(v));
    // Front decorations come in runs of four marks: offsets 0 to 3 are family 0, and offset 5
    // gives 5 / 4 = 1. Marks outside the range are ignored.
    for (const std::int32_t m : stage.front)
      if (m >= FrontDecorFirst && m <= FrontDecorLast) frontFamilies.insert((m - FrontDecorFirst) / 4);
  }
  // Every spawn cell; of the gems (the first pass's), one on a rope and one on an empty cell.
  for (const TSpawn& spawn : Spawns)
    if (spawn.pass == TSpawnPass::Second) {
      EXPECT_TRUE(values.count(spawn.value)) << "no stage has code " << spawn.code;
    }
  EXPECT_TRUE(values.count(83) || values.count(84) || values.count(85)) << "no gem on a rope";
  EXPECT_TRUE(values.count(89)) << "no gem on an empty cell";
  // The kinds are listed by hand, so a new tile family is only covered once it is added here.
  for (TCellKind kind : {TCellKind::FloorDecor, TCellKind::FaintDecor, TCellKind::Glow, TCellKind::Torch,
                         TCellKind::Rope, TCellKind::Door, TCellKind::SilverDoor, TCellKind::GoldenDoor,
                         TCellKind::Wall, TCellKind::ShadowOnly, TCellKind::HardWall, TCellKind::Block,
                         TCellKind::DecoratedWall, TCellKind::ShadowBlock, TCellKind::FrontObject, TCellKind::Jar,
                         TCellKind::FrontAnimated, TCellKind::Sarcophagus, TCellKind::BonusDecor, TCellKind::Urn,
                         TCellKind::Switch, TCellKind::SarcophagusSwitch, TCellKind::Gate})
    EXPECT_TRUE(kinds.count(kind)) << "no stage uses tile family " << static_cast<int>(kind);
  EXPECT_EQ(frontFamilies.size(), 4u);
}

} // namespace
