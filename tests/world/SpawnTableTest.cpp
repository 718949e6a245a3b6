// The spawn table against itself and the catalogues it names: one row per value, every kind made
// somewhere, twins that mirror each other, cells left behind that fit what stands on them.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "creatures/Item.h"
#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"
#include "world/CellTable.h"
#include "world/SpawnTable.h"

namespace {

TEST(SpawnTable, EachValueAndCodeIsNamedOnce) {
  std::set<std::int32_t> values;
  std::set<std::string> codes;
  for (const TSpawn& s : Spawns) {
    EXPECT_TRUE(values.insert(s.value).second) << s.value;
    EXPECT_TRUE(codes.insert(s.code).second) << s.code;
    EXPECT_EQ(SpawnAt(s.value), &s) << s.code; // a repeated value would hide one of its rows
  }
  for (std::int32_t v : {-1, 0, 80, 90, 100, 999, 1029, 1999, 2021, 2048, 100000}) EXPECT_EQ(SpawnAt(v), nullptr) << v;
}

TEST(SpawnTable, NamesOnlyKindsOfTheCatalogues) {
  for (const TSpawn& s : Spawns)
    if (s.what == TSpawnWhat::Monster) {
      EXPECT_NE(FindMonsterKind(s.kind), nullptr) << s.code;
    } else {
      EXPECT_LT(s.kind, ItemKinds.size()) << s.code;
    }
}

TEST(SpawnTable, EveryItemKindAndEveryMonsterNotMadeByAnotherHasASpawnCell) {
  std::set<int> items, monsters;
  for (const TSpawn& s : Spawns) (s.what == TSpawnWhat::Item ? items : monsters).insert(s.kind);
  for (std::size_t kind = 0; kind < ItemKinds.size(); ++kind) EXPECT_TRUE(items.count(static_cast<int>(kind))) << kind;
  // Made only otherwise: mummies by their shrine, the skeletor from an opened sarcophagus, and the
  // walking-right creation codes of ants and scarabs (a broken urn makes both scarabs).
  const std::set<int> madeByOthers{TMonster::Mummy, TMonster::Skeletor, TMonster::AntWalkingRight,
                                   TMonster::ScarabWalkingRight};
  for (const TMonsterKind& row : monster_kinds::kTable)
    EXPECT_NE(monsters.count(row.code) != 0, madeByOthers.count(row.code) != 0) << int(row.code);
}

TEST(SpawnTable, TwinsMirrorEachOther) {
  int twins = 0;
  for (const TSpawn& s : Spawns) {
    if (s.twin == 0) continue;
    ++twins;
    const TSpawn* other = SpawnAt(s.twin);
    ASSERT_NE(other, nullptr) << s.code;
    EXPECT_EQ(other->twin, s.value) << s.code;
    EXPECT_EQ(other->what, s.what) << s.code;
    EXPECT_NE(other->kind, s.kind) << s.code;
    EXPECT_EQ(other->cellAfter, s.cellAfter) << s.code;
  }
  EXPECT_EQ(MirroredTilePairs.size() * 2, static_cast<std::size_t>(twins));
}

TEST(SpawnTable, TheCellLeftBehindFitsWhatStandsThere) {
  for (const TSpawn& s : Spawns) {
    SCOPED_TRACE(s.code);
    EXPECT_EQ(SpawnAt(s.cellAfter), nullptr); // the grid after setup holds no spawn cells
    switch (s.habitat) {
    case THabitat::Rope: case THabitat::RopeWallLeft: case THabitat::RopeWallRight: case THabitat::RopeShaft:
      EXPECT_EQ(CellKindOf(s.cellAfter), TCellKind::Rope); // it hangs on the rope it leaves
      break;
    case THabitat::WallFiresLeft: case THabitat::WallFiresRight: EXPECT_TRUE(CellBlocks(s.cellAfter)); break;
    case THabitat::Anywhere: if (s.what == TSpawnWhat::Monster) break; [[fallthrough]]; // a ghost keeps its wall
    default: EXPECT_FALSE(CellBlocks(s.cellAfter)); break;
    }
    // The cell kinds: a spawn cell is a monster's or an item's, or keeps its range (the gems on ropes).
    const TCellKind kind = CellKindOf(s.value);
    if (kind != TCellKind::Rope) {
      EXPECT_EQ(kind, s.what == TSpawnWhat::Monster ? TCellKind::MonsterSpawn : TCellKind::ItemSpawn);
    }
    EXPECT_FALSE(CellBlocks(s.value));
  }
}

TEST(SpawnTable, AnItemsWorthInItsMeaningIsTheCatalogues) {
  // "treasure 3 (100)": the legend's figure must be what taking it pays.
  int priced = 0;
  for (const TSpawn& s : Spawns) {
    const std::string meaning = s.meaning;
    const auto open = meaning.rfind('(');
    if (s.what != TSpawnWhat::Item || open == std::string::npos || !std::isdigit(static_cast<unsigned char>(meaning[open + 1])))
      continue;
    ++priced;
    EXPECT_EQ(std::stoi(meaning.substr(open + 1)), ItemKinds[s.kind].value) << s.code;
  }
  EXPECT_GT(priced, 0);
}

} // namespace
