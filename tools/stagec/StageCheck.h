// The stage checker: size, start and exit, doors, where monsters stand, and whether the player can
// get from the start to the exit by his own moves (walk, climb, doors, keys, switches).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Stage.h"

struct TCheckResult {
  std::vector<std::string> errors; // each one reason the stage fails
  int routeMoves = -1;             // shortest route's moves (cell steps, climbs, door journeys)
  int doorJourneys = 0;            // door journeys on that route
  std::vector<std::pair<int, int>> route; // the cells of that route from the start on
  std::vector<std::pair<int, int>> unreachableItems; // items no route comes to (allowed, worth a look)
  int monsters = 0, items = 0;
  bool Ok() const { return errors.empty(); }
};

TCheckResult CheckStage(const TStage& stage);
// The tile grid as the game's setup leaves it, as far as setup is not random: spawns cleared or
// turned into what they leave (a wall behind a ghost, a rope under a bat), treasure-stage sarcophagi formed.
std::vector<std::int32_t> GridAfterSetup(const TStage& stage);
// One line for a good stage, or a headline and one indented line per fault.
std::string DescribeCheck(const std::string& name, const TCheckResult& result);
