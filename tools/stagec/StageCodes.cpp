// The cell code tables of the stage text format.
#include "StageCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>

#include "world/SpawnTable.h"

namespace {

// The tile codes besides the spawn cells, whose codes the spawn table gives.
constexpr TCellCode Fixed[] = {
    {"..", 0, "empty"},
    {",,", 1, "empty, nothing drawn"},
    {"_0", 2, "floor decoration 0"}, {"_1", 3, "floor decoration 1"}, {"_2", 4, "floor decoration 2"},
    {"_3", 5, "floor decoration 3"}, {"_4", 6, "floor decoration 4"}, {"_5", 7, "floor decoration 5"},
    {"_6", 8, "floor decoration 6"}, {"_7", 9, "floor decoration 7"}, {"_8", 10, "floor decoration 8"},
    {"'0", 11, "faint wall decoration 0"}, {"'1", 12, "faint wall decoration 1"},
    {"'2", 13, "faint wall decoration 2"}, {"'3", 14, "faint wall decoration 3"},
    {"'4", 15, "faint wall decoration 4"}, {"'5", 16, "faint wall decoration 5"},
    {"'6", 17, "faint wall decoration 6"}, {"'7", 18, "faint wall decoration 7"},
    {"'8", 19, "faint wall decoration 8"}, {"'9", 20, "faint wall decoration 9"},
    {"*0", 70, "glow 0"}, {"*1", 71, "glow 1"}, {"*2", 72, "glow 2"}, {"*3", 73, "glow 3"},
    {"*4", 74, "glow 4"}, {"*5", 75, "glow 5"}, {"*6", 76, "glow 6"}, {"*7", 77, "glow 7"},
    {"*8", 78, "glow 8"},
    {"^^", 79, "torch"},
    {"||", 80, "rope"}, {"|1", 81, "rope, second pattern"}, {"|2", 82, "rope, third pattern"},
    {"|6", 86, "rope, pattern 6"}, {"|7", 87, "rope, pattern 7"}, {"|8", 88, "rope, pattern 8"},
    {"@@", 91, "player start (door frame)"},
    {"XX", 94, "exit"},
    {"##", 100, "wall"},
    {"#1", 101, "wall, pattern 1"}, {"#2", 102, "wall, pattern 2"}, {"#3", 103, "wall, pattern 3"},
    {"#4", 104, "wall, pattern 4"}, {"#5", 105, "wall, pattern 5"}, {"#6", 106, "wall, pattern 6"},
    {"#7", 107, "wall, pattern 7"}, {"#8", 108, "wall, pattern 8"},
    {"#9", 109, "block, only its shadow drawn"},
    {"%%", 110, "wall a rocket cannot destroy"},
    {"#a", 200, "decorated wall 0"}, {"#b", 201, "decorated wall 1"}, {"#c", 202, "decorated wall 2"},
    {"#d", 203, "decorated wall 3"}, {"#e", 204, "decorated wall 4"}, {"#f", 205, "decorated wall 5"},
    {"#g", 206, "decorated wall 6"}, {"#h", 207, "decorated wall 7"}, {"#i", 208, "decorated wall 8"},
    {"#j", 209, "decorated wall 9"}, {"#k", 210, "decorated wall 10"}, {"#l", 211, "decorated wall 11"},
    {"#m", 212, "decorated wall 12"}, {"#n", 213, "decorated wall 13"}, {"#o", 214, "decorated wall 14"},
    {"#p", 215, "decorated wall 15"}, {"#q", 216, "decorated wall 16"}, {"#r", 217, "decorated wall 17"},
    {"#s", 218, "decorated wall 18"}, {"#t", 219, "decorated wall 19"}, {"#u", 220, "decorated wall 20"},
    {"#v", 221, "decorated wall 21"}, {"#w", 222, "decorated wall 22"}, {"#x", 223, "decorated wall 23"},
    {"#y", 224, "decorated wall 24"}, {"#z", 225, "decorated wall 25"}, {"#A", 226, "decorated wall 26"},
    {"#B", 227, "decorated wall 27, no overlay"}, {"#C", 228, "decorated wall 28, no overlay"},
    {"#D", 229, "decorated wall 29, no overlay"},
    {"P0", 300, "pillar or statue (setup picks one of 0..7)"}, {"P1", 301, "pillar or statue 1"},
    {"P2", 302, "pillar or statue 2"}, {"P3", 303, "pillar or statue 3"}, {"P4", 304, "pillar or statue 4"},
    {"P5", 305, "pillar or statue 5"}, {"P6", 306, "pillar or statue 6"}, {"P7", 307, "pillar or statue 7"},
    {"P8", 308, "pillar or statue 8"}, {"P9", 309, "pillar or statue 9"},
    {"jj", 310, "jar (a shot breaks it)"},
    {"j1", 311, "jar breaking 1"}, {"j2", 312, "jar breaking 2"}, {"j3", 313, "jar breaking 3"},
    {"j4", 314, "jar breaking 4"}, {"j5", 315, "jar breaking 5"}, {"j6", 316, "jar breaking 6"},
    {"j7", 317, "jar breaking 7"}, {"j8", 318, "broken jar"},
    {"o1", 321, "front object, frame 1"}, {"o2", 322, "front object, frame 2"},
    {"o3", 323, "front object, frame 3"}, {"o4", 324, "front object, frame 4"},
    {"o5", 325, "front object, frame 5"}, {"o6", 326, "front object, frame 6"},
    {"o7", 327, "front object, frame 7"}, {"o8", 328, "front object, last frame"},
    {"Z1", 331, "closed sarcophagus worth 100"}, {"Z2", 341, "closed sarcophagus worth 200"},
    {"Z5", 351, "closed sarcophagus worth 500"},
    {"B0", 360, "treasure-room decoration 0"}, {"B1", 361, "treasure-room decoration 1"},
    {"B2", 362, "treasure-room decoration 2"}, {"B3", 363, "treasure-room decoration 3"},
    {"B4", 364, "treasure-room decoration 4"}, {"B5", 365, "treasure-room decoration 5"},
    {"B6", 366, "treasure-room decoration 6"}, {"B7", 367, "treasure-room decoration 7"},
    {"B8", 368, "treasure-room decoration 8"}, {"B9", 369, "treasure-room decoration 9"},
    {"uu", 370, "treasure urn (a shot breaks it: an item and two scarabs)"},
    {"u1", 371, "urn breaking 1"}, {"u2", 372, "urn breaking 2"}, {"u3", 373, "urn breaking 3"},
    {"u4", 374, "urn breaking 4"}, {"u5", 375, "urn breaking 5"}, {"u6", 376, "urn breaking 6"},
    {"u7", 377, "broken urn"},
    {"=/", 1050, "switch: opens the gates left and right of it"},
    {"=$", 1051, "switch that works once every sarcophagus is open"},
    {"[]", 1100, "closed gate"},
    {"[1", 1101, "gate opening 1"}, {"[2", 1102, "gate opening 2"}, {"[3", 1103, "gate opening 3"},
    {"[4", 1104, "gate opening 4"}, {"[5", 1105, "gate opening 5"}, {"[6", 1106, "gate opening 6"},
    {"[7", 1107, "gate opening 7"}, {"[8", 1108, "open gate"},
};

// Every tile code in the order of its value, as the legend lists them.
constexpr auto Tiles = [] {
  // The size is taken from the two sources themselves, so a row added to Fixed or to the spawn
  // table needs no count changed here.
  std::array<TCellCode, std::size(Fixed) + Spawns.size()> all{};
  auto end = std::copy(std::begin(Fixed), std::end(Fixed), all.begin());
  for (const TSpawn& s : Spawns) *end++ = {s.code, s.value, s.meaning};
  // The spawn rows stand behind the Fixed ones until this merges them by value. std::sort does not
  // keep the order of equal elements, so a value must be unique across both sources: if two rows
  // shared one, the sort would decide which code ValueToken finds first.
  std::sort(all.begin(), all.end(), [](const TCellCode& a, const TCellCode& b) { return a.value < b.value; });
  return all;
}();

// A value goes with the table of its layer: 10 is a front decoration here but floor decoration 8
// in Tiles. Each decoration has four patterns in a row, so a value is 10 + 4 * (decoration - 1) +
// pattern; 3b is 10 + 8 + 1 = 19. The art preview divides by four to get both parts back, so the
// grouping must stay.
constexpr TCellCode Front[] = {
    {"..", 0, "nothing"},
    {"1a", 10, "front decoration 1, pattern a"}, {"1b", 11, "front decoration 1, pattern b"},
    {"1c", 12, "front decoration 1, pattern c"}, {"1d", 13, "front decoration 1, pattern d"},
    {"2a", 14, "front decoration 2, pattern a (mirrors to 2c)"}, {"2b", 15, "front decoration 2, pattern b"},
    {"2c", 16, "front decoration 2, pattern c (mirrors to 2a)"}, {"2d", 17, "front decoration 2, pattern d"},
    {"3a", 18, "front decoration 3, pattern a"}, {"3b", 19, "front decoration 3, pattern b"},
    {"3c", 20, "front decoration 3, pattern c"}, {"3d", 21, "front decoration 3, pattern d"},
    {"4a", 22, "front decoration 4, pattern a"}, {"4b", 23, "front decoration 4, pattern b"},
    {"4c", 24, "front decoration 4, pattern c"}, {"4d", 25, "front decoration 4, pattern d"},
};

} // namespace

// The span looks into an array of static lifetime, so callers may keep it. Fixed has no rows for
// the door values 90, 92 and 93, whose tokens also need a label; DoorValueOf and DoorLetterOf
// serve those.
std::span<const TCellCode> TileCodes() { return Tiles; }
std::span<const TCellCode> FrontCodes() { return Front; }

// Case counts: 'D' gives 90, 'd' gives nothing. The three values are not a run, since 91 between
// them is the player start, so a range test from 90 to 93 would take the start for a door.
std::optional<std::int32_t> DoorValueOf(char letter) {
  switch (letter) {
  case DoorLetter: return DoorValue;
  case SilverDoorLetter: return SilverDoorValue;
  case GoldenDoorLetter: return GoldenDoorValue;
  default: return std::nullopt;
  }
}

// The inverse of DoorValueOf: a door family added to one switch has to be added to the other.
char DoorLetterOf(std::int32_t value) {
  switch (value) {
  case DoorValue: return DoorLetter;
  case SilverDoorValue: return SilverDoorLetter;
  case GoldenDoorValue: return GoldenDoorLetter;
  // This is the null character, not the digit '0'. Test for it before building a token, or it ends
  // up inside the string.
  default: return 0;
  }
}

// Where char is signed, a byte such as 0xE9 would reach isalnum as a negative number, for which
// its behaviour is undefined; the cast prevents that.
bool IsDoorLabel(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::optional<std::int32_t> TokenValue(std::span<const TCellCode> table, const std::string& token) {
  // Codes are tried before numbers, so a code made of digits would win over the same digits read
  // as a value. Case counts here too: #a is 200, #A is 226.
  for (const TCellCode& c : table)
    if (token == c.code) return c.value;
  std::int32_t value = 0;
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  // from_chars stops without an error at the first character that does not fit: 12x yields 12 with
  // ptr on the x, and comparing ptr with end rejects it. A number too large for 32 bits, such as
  // 3000000000, sets ec and is rejected as well.
  if (ec == std::errc() && ptr == end && !token.empty()) return value;
  return std::nullopt;
}

// The fallback to digits lets a value without a code survive writing and reading: with the front
// table 19 becomes 3b and 26 stays 26, and TokenValue turns both back.
std::string ValueToken(std::span<const TCellCode> table, std::int32_t value) {
  auto it = std::find_if(table.begin(), table.end(), [&](const TCellCode& c) { return c.value == value; });
  return it != table.end() ? std::string(it->code) : std::to_string(value);
}
