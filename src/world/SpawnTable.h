// The spawn cells: every tile value that stage setup turns into a monster or an item, named once with
// its stage-text code, what it makes, the value the cell keeps and where the stage checker lets it stand.
// Stage setup, the cell table, the stage compiler's codes, checker and preview, and the demo bot read it.
#pragma once
#include <array>
#include <cstdint>
#include <span>

enum class TSpawnWhat : std::uint8_t { Monster, Item };

// Setup takes the gems on ropes in its first pass, before the random decorations (the cell it leaves
// may still be decorated), and every other spawn in its second.
enum class TSpawnPass : std::uint8_t { First, Second };

// Where a spawned thing can live, judged by the checker on the grid after setup.
enum class THabitat : std::uint8_t {
  Anywhere,     // items, and ghosts, which pass through everything
  Floor,        // walkers, crawlers, floor traps, spawners: a free cell on a floor
  Ceiling,      // spiders, drippers, hanging chainsaws: a free cell under a ceiling
  FloorOrCeiling,
  Rope,         // bats and rope traps: on a rope that goes on above or below
  RopeWallLeft, // climbers holding the wall on their left
  RopeWallRight,
  RopeShaft,    // a climber that may hold either wall
  Air,          // flyers: free with room to fly
  FiresLeft,    // shooters: their line of fire must be open
  FiresRight,
  WallFiresLeft, // wall cannons sit in the wall
  WallFiresRight,
};

struct TSpawn {
  std::int32_t value;     // the tile value
  const char* code;       // its code in the stage text
  TSpawnWhat what;
  std::uint8_t kind;      // creation code of the monster catalogue, or item kind
  std::int32_t cellAfter; // what the cell holds once setup has made its thing
  THabitat habitat;
  TSpawnPass pass;
  std::int32_t twin;      // the value a mirrored stage holds instead, so it faces the other way; 0 none
  const char* meaning;    // its line in the stage legend
};

namespace spawn_table_detail {
using W = TSpawnWhat;
using H = THabitat;
constexpr W Mon = W::Monster, Itm = W::Item;
constexpr TSpawnPass P1 = TSpawnPass::First, P2 = TSpawnPass::Second;

// clang-format off
inline constexpr TSpawn Rows[] = {
// value  code  what kind after habitat            pass twin meaning
  {83,   "$|", Itm, 21, 80,  H::Anywhere,        P1, 0,    "rope carrying a gem"},
  {84,   "$1", Itm, 21, 81,  H::Anywhere,        P1, 0,    "rope (second pattern) carrying a gem"},
  {85,   "$2", Itm, 21, 82,  H::Anywhere,        P1, 0,    "rope (third pattern) carrying a gem"},
  {89,   "$$", Itm, 21, 0,   H::Anywhere,        P1, 0,    "gem on an empty cell"},
  {95,   "cs", Mon, 16, 0,   H::Ceiling,         P2, 0,    "chainsaw hanging under a ceiling"},
  {96,   "cu", Mon, 17, 0,   H::FloorOrCeiling,  P2, 0,    "ceiling chainsaw (upside down)"},
  {97,   "f<", Mon, 18, 0,   H::FiresLeft,       P2, 98,   "fire shooter, fires left"},
  {98,   "f>", Mon, 19, 0,   H::FiresRight,      P2, 97,   "fire shooter, fires right"},
  {1000, "ms", Mon, 71, 0,   H::Floor,           P2, 0,    "mummy shrine"},
  {1001, "gb", Mon, 0,  0,   H::Floor,           P2, 0,    "goblin"},
  {1002, "wb", Mon, 1,  0,   H::Floor,           P2, 0,    "werebear"},
  {1003, "gh", Mon, 5,  100, H::Anywhere,        P2, 0,    "ghost (inside a wall; the cell stays wall)"},
  {1004, "rt", Mon, 6,  0,   H::Floor,           P2, 0,    "rat"},
  {1005, "sp", Mon, 7,  0,   H::Ceiling,         P2, 0,    "little spider (under a ceiling)"},
  {1006, "mb", Mon, 36, 81,  H::Rope,            P2, 0,    "madbat (on a rope)"},
  {1007, "bs", Mon, 43, 0,   H::Ceiling,         P2, 0,    "large spider (under a ceiling)"},
  {1008, "dn", Mon, 50, 0,   H::Air,             P2, 0,    "scaphognathus (flies)"},
  {1009, "w<", Mon, 52, 81,  H::RopeWallLeft,    P2, 1010, "wormy on a rope, clinging to the wall on its left"},
  {1010, "w>", Mon, 53, 81,  H::RopeWallRight,   P2, 1009, "wormy on a rope, clinging to the wall on its right"},
  {1011, "st", Mon, 54, 0,   H::Floor,           P2, 0,    "stoney"},
  {1012, "c<", Mon, 64, 100, H::WallFiresLeft,   P2, 1013, "wall cannon in a wall, fires left"},
  {1013, "c>", Mon, 65, 100, H::WallFiresRight,  P2, 1012, "wall cannon in a wall, fires right"},
  {1014, "bf", Mon, 2,  0,   H::Floor,           P2, 0,    "large frog"},
  {1015, "fr", Mon, 3,  0,   H::Floor,           P2, 0,    "small frog"},
  {1016, "wz", Mon, 4,  0,   H::Floor,           P2, 0,    "wizard"},
  {1017, "ft", Mon, 8,  0,   H::Floor,           P2, 0,    "floor trap"},
  {1018, "r<", Mon, 9,  81,  H::Rope,            P2, 1019, "rope trap on a rope (left)"},
  {1019, "r>", Mon, 10, 81,  H::Rope,            P2, 1018, "rope trap on a rope (right)"},
  {1020, "kb", Mon, 51, 0,   H::Air,             P2, 0,    "killerbee (flies)"},
  {1021, "an", Mon, 59, 0,   H::Floor,           P2, 0,    "ant"},
  {1022, "ks", Mon, 62, 0,   H::Floor,           P2, 0,    "large scorpion"},
  {1023, "sc", Mon, 63, 81,  H::RopeShaft,       P2, 0,    "small scorpion on a rope between walls"},
  {1024, "sb", Mon, 66, 0,   H::Floor,           P2, 0,    "scarab"},
  {1025, "dr", Mon, 70, 0,   H::Ceiling,         P2, 0,    "dripper (under a ceiling)"},
  {1026, "ah", Mon, 74, 0,   H::Floor,           P2, 0,    "ant hill"},
  {1027, "a<", Mon, 76, 81,  H::Rope,            P2, 0,    "second rope trap on a rope (left)"},
  {1028, "a>", Mon, 77, 81,  H::Rope,            P2, 0,    "second rope trap on a rope (right)"},
  {2000, "T0", Itm, 0,  0,   H::Anywhere,        P2, 0,    "treasure 0 (500)"},
  {2001, "T1", Itm, 1,  0,   H::Anywhere,        P2, 0,    "treasure 1 (100)"},
  {2002, "T2", Itm, 2,  0,   H::Anywhere,        P2, 0,    "treasure 2 (200)"},
  {2003, "T3", Itm, 3,  0,   H::Anywhere,        P2, 0,    "treasure 3 (100)"},
  {2004, "T4", Itm, 4,  0,   H::Anywhere,        P2, 0,    "treasure 4 (50)"},
  {2005, "T5", Itm, 5,  0,   H::Anywhere,        P2, 0,    "treasure 5 (50)"},
  {2006, "T6", Itm, 6,  0,   H::Anywhere,        P2, 0,    "treasure 6 (100)"},
  {2007, "T7", Itm, 7,  0,   H::Anywhere,        P2, 0,    "treasure 7 (300)"},
  {2008, "HH", Itm, 8,  0,   H::Anywhere,        P2, 0,    "heart"},
  {2009, "!o", Itm, 9,  0,   H::Anywhere,        P2, 0,    "orange drink"},
  {2010, "!r", Itm, 10, 0,   H::Anywhere,        P2, 0,    "red drink"},
  {2011, "!y", Itm, 11, 0,   H::Anywhere,        P2, 0,    "yellow drink"},
  {2012, "!g", Itm, 12, 0,   H::Anywhere,        P2, 0,    "green drink"},
  {2013, "M1", Itm, 13, 0,   H::Anywhere,        P2, 0,    "moneysack"},
  {2014, "M2", Itm, 14, 0,   H::Anywhere,        P2, 0,    "moneysack, second look"},
  {2015, "Mp", Itm, 15, 0,   H::Anywhere,        P2, 0,    "map"},
  {2016, "BB", Itm, 16, 0,   H::Anywhere,        P2, 0,    "bullets"},
  {2017, "RR", Itm, 17, 0,   H::Anywhere,        P2, 0,    "rocket"},
  {2018, "Ks", Itm, 18, 0,   H::Anywhere,        P2, 0,    "silver key"},
  {2019, "Kg", Itm, 19, 0,   H::Anywhere,        P2, 0,    "golden key"},
  {2020, "Mo", Itm, 20, 0,   H::Anywhere,        P2, 0,    "money-pot"},
};
// clang-format on

constexpr std::int32_t LookupSize = 2048; // above the highest spawn value
constexpr std::array<std::int8_t, LookupSize> BuildIndex() {
  std::array<std::int8_t, LookupSize> index{};
  for (std::int8_t& i : index) i = -1;
  for (std::size_t r = 0; r < std::size(Rows); ++r) index[static_cast<std::size_t>(Rows[r].value)] = static_cast<std::int8_t>(r);
  return index;
}
inline constexpr std::array<std::int8_t, LookupSize> Index = BuildIndex();
} // namespace spawn_table_detail

inline constexpr std::span<const TSpawn> Spawns{spawn_table_detail::Rows};

// The spawn row of a tile value; nullptr for a value that spawns nothing.
constexpr const TSpawn* SpawnAt(std::int32_t value) {
  using namespace spawn_table_detail;
  if (value < 0 || value >= LookupSize) return nullptr;
  const int row = Index[static_cast<std::size_t>(value)];
  return row < 0 ? nullptr : &Rows[static_cast<std::size_t>(row)];
}

// The spawn of this value when setup makes it in the given pass.
constexpr const TSpawn* SpawnAt(std::int32_t value, TSpawnPass pass) {
  const TSpawn* s = SpawnAt(value);
  return s && s->pass == pass ? s : nullptr;
}
