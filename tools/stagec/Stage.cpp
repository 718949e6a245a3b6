// Stage identity from file names and the stage record's small helpers.
#include "Stage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "world/CellTable.h"
#include "world/StageTable.h"

namespace {
// Turns stage file names into world and stage indexes and back, and sizes a blank stage from its
// id. Parsing works on lower-cased text, so case is free. Going back, the game's own path supplies
// the name, and the source stem is its lower-cased form.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
} // namespace

TStageId StageIdFromName(const std::string& stemIn) {
  const std::string stem = Lower(stemIn);
  const auto fail = [&] {
    return std::runtime_error("\"" + stemIn + "\" is no stage name (kesh_<world><1..4> or kesh_bonus_<world>)");
  };
  // Must come before the plain prefix: "kesh_bonus_1" also starts with "kesh_" and would fail
  // there.
  if (stem.rfind("kesh_bonus_", 0) == 0) {
    const std::string rest = stem.substr(11);
    if (rest.size() != 1 || rest[0] < '1' || rest[0] > '8') throw fail();
    return {rest[0] - '1', BonusStageIndex};
  }
  if (stem.rfind("kesh_", 0) == 0) {
    const std::string rest = stem.substr(5);
    if (rest.size() != 2 || rest[0] < '1' || rest[0] > '8' || rest[1] < '1' || rest[1] > '4') throw fail();
    const int number = rest[1] - '1'; // file numbers 1..4 skip the treasure stage
    // "kesh_13" gives number 2, which moves up to stage index 3.
    return {rest[0] - '1', number < BonusStageIndex ? number : number + 1};
  }
  throw fail();
}

std::string BinaryStem(TStageId id) {
  const std::string path = StageBasePath(id.environment, id.stageIndex);
  // Without a separator npos + 1 wraps to 0 and keeps the whole string.
  return path.substr(path.find_last_of("\\/") + 1); // the game names its assets with backslashes
}

std::string SourceStem(TStageId id) { return Lower(BinaryStem(id)); }

TStage TStage::Empty(TStageId id) {
  TStage s;
  s.id = id;
  // The table gives the last index, not the count.
  s.width = StageMaxX(id.environment, id.stageIndex) + 1;
  s.height = StageMaxY(id.environment, id.stageIndex) + 1;
  s.tiles.assign(static_cast<std::size_t>(s.width * s.height), 0);
  s.front = s.tiles;
  return s;
}

int TStage::DoorAt(int x, int y) const {
  for (std::size_t i = 0; i < doors.size(); ++i)
    if (doors[i].x == x && doors[i].y == y) return static_cast<int>(i);
  return -1;
}

bool IsDoorCell(std::int32_t value) {
  const TCellKind kind = CellKindOf(value);
  return kind == TCellKind::Door || kind == TCellKind::SilverDoor || kind == TCellKind::GoldenDoor;
}
