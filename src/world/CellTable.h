// What every tile-grid value means: the range table that the cell tests, stage setup and mirroring read.
#pragma once
#include <array>
#include <cstdint>

#include "world/SpawnTable.h"

enum class TCellKind : std::uint8_t {
  Empty,           // 0, 1 and every value no row names
  FloorDecor,      // 2..10, drawn before the background (not in the bonus stage)
  FaintDecor,      // 11..20, drawn additively
  Glow,            // 70..78, additive glow in the environment's pattern
  Torch,           // 79
  Rope,            // 80..89 (83..85 and 89 carry an item at setup)
  Door,            // 90
  Start,           // 91, the player's start and its door frame
  SilverDoor,      // 92
  GoldenDoor,      // 93
  Exit,            // 94
  Wall,            // 100..108
  ShadowOnly,      // 109: blocks, only its shadow is drawn
  HardWall,        // 110: a rocket cannot destroy it
  Block,           // 111..199: blocks, nothing drawn
  DecoratedWall,   // 200..229
  ShadowBlock,     // 230..299: blocks, only a shadow is drawn
  FrontObject,     // 300..309, pillars and statues in front of the player
  Jar,             // 310..318 (311..317 breaking, 318 broken)
  FrontAnimated,   // 321..328
  Sarcophagus,     // 331..338, 341..348, 351..358
  BonusDecor,      // 360..369
  Urn,             // 370..377
  MonsterSpawn,    // a monster's spawn cell of the spawn table (95..98, 1000..1028)
  Switch,          // 1050
  SarcophagusSwitch, // 1051: works once every sarcophagus is open
  Gate,            // 1100: closed, blocks
  GateOpening,     // 1101..1108
  ItemSpawn,       // an item's spawn cell of the spawn table (2000..2020; the gems lie on ropes)
};

struct TCellRange {
  std::int32_t lo, hi; // inclusive
  TCellKind kind;
  bool blocks; // IsFree is false on it
};

// The spawn cells take their kind from the spawn table.
inline constexpr std::array<TCellRange, 28> CellRanges{{
    {2, 10, TCellKind::FloorDecor, false},
    {11, 20, TCellKind::FaintDecor, false},
    {70, 78, TCellKind::Glow, false},
    {79, 79, TCellKind::Torch, false},
    {80, 89, TCellKind::Rope, false},
    {90, 90, TCellKind::Door, false},
    {91, 91, TCellKind::Start, false},
    {92, 92, TCellKind::SilverDoor, false},
    {93, 93, TCellKind::GoldenDoor, false},
    {94, 94, TCellKind::Exit, false},
    {100, 108, TCellKind::Wall, true},
    {109, 109, TCellKind::ShadowOnly, true},
    {110, 110, TCellKind::HardWall, true},
    {111, 199, TCellKind::Block, true},
    {200, 229, TCellKind::DecoratedWall, true},
    {230, 299, TCellKind::ShadowBlock, true},
    {300, 309, TCellKind::FrontObject, false},
    {310, 318, TCellKind::Jar, false},
    {321, 328, TCellKind::FrontAnimated, false},
    {331, 338, TCellKind::Sarcophagus, false},
    {341, 348, TCellKind::Sarcophagus, false},
    {351, 358, TCellKind::Sarcophagus, false},
    {360, 369, TCellKind::BonusDecor, false},
    {370, 377, TCellKind::Urn, false},
    {1050, 1050, TCellKind::Switch, false},
    {1051, 1051, TCellKind::SarcophagusSwitch, false},
    {1100, 1100, TCellKind::Gate, true},
    {1101, 1108, TCellKind::GateOpening, false},
}};

namespace cell_table_detail {
constexpr std::int32_t LookupSize = 2048; // above the highest named value
struct TCellInfo {
  TCellKind kind = TCellKind::Empty;
  bool blocks = false;
};
constexpr std::array<TCellInfo, LookupSize> BuildLookup() {
  std::array<TCellInfo, LookupSize> table{};
  for (const TCellRange& r : CellRanges)
    for (std::int32_t v = r.lo; v <= r.hi && v < LookupSize; ++v) table[v] = {r.kind, r.blocks};
  // A spawn cell inside a range keeps its range's kind: the gems on ropes are ropes.
  for (const TSpawn& s : Spawns)
    if (TCellInfo& info = table[static_cast<std::size_t>(s.value)]; info.kind == TCellKind::Empty)
      info = {s.what == TSpawnWhat::Monster ? TCellKind::MonsterSpawn : TCellKind::ItemSpawn, false};
  return table;
}
inline constexpr std::array<TCellInfo, LookupSize> Lookup = BuildLookup();
constexpr TCellInfo InfoOf(std::int32_t v) {
  if (v >= 0 && v < LookupSize) return Lookup[static_cast<std::size_t>(v)];
  return {};
}
} // namespace cell_table_detail

constexpr TCellKind CellKindOf(std::int32_t v) { return cell_table_detail::InfoOf(v).kind; }
constexpr bool CellBlocks(std::int32_t v) { return cell_table_detail::InfoOf(v).blocks; }

// Direction-bound tiles that mirroring exchanges, so a mirrored stage faces the other way.
struct TCellPair {
  std::int32_t a, b;
};
// The tile pairs are the spawn table's twins.
constexpr std::size_t MirroredTileCount() {
  std::size_t n = 0;
  for (const TSpawn& s : Spawns) n += s.twin > s.value;
  return n;
}
inline constexpr auto MirroredTilePairs = [] {
  std::array<TCellPair, MirroredTileCount()> pairs{};
  std::size_t n = 0;
  for (const TSpawn& s : Spawns)
    if (s.twin > s.value) pairs[n++] = {s.value, s.twin};
  return pairs;
}();
inline constexpr std::array<TCellPair, 1> MirroredFrontPairs{{{14, 16}}};

// Front-grid decorations 10..25: four images of four patterns each.
constexpr std::int32_t FrontDecorFirst = 10, FrontDecorLast = 25;
// Their images in the front-object list, one per range of four.
inline constexpr std::array<int, 4> FrontDecorImages{1, 6, 7, 11};
