// The stage checker: size, start and exit, doors, where monsters stand, and whether the player can
// get from the start to the exit by his own moves (walk, climb, doors, keys, switches), and on from
// everywhere he can get to.
#pragma once
#include <cstdint>
#include <memory>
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
// Every move the player can make from a cell he can reach (switches and the sarcophagus switch
// working), as (from, to) cell indices y * width + x, door journeys included; repeats are left in.
std::vector<std::pair<int, int>> ReachableMoves(const TStage& stage);
// One line for a good stage, or a headline and one indented line per fault.
std::string DescribeCheck(const std::string& name, const TCheckResult& result);

// Whether an item of this kind is treasure: worth a detour, counted by the check above.
bool IsTreasureItem(int kind);

namespace stage_check_detail {
class TChecker;
}

// Legs by the checker's movement model for a bot walking a stage: each leg starts where the last one
// ended (the start at first), with the keys and switches gathered on the way.
class TStageRoutes {
public:
  // Throws std::runtime_error for a stage whose switches the search cannot follow.
  explicit TStageRoutes(const TStage& stage);
  ~TStageRoutes();
  TStageRoutes(const TStageRoutes&) = delete;
  TStageRoutes& operator=(const TStageRoutes&) = delete;

  // The cells to the nearest of `targets` other than the current one, that target last; empty when
  // none can be reached. The leg's end becomes the current place.
  std::vector<std::pair<int, int>> LegTo(const std::vector<std::pair<int, int>>& targets);
  // The walker got somewhere else than planned: the next leg starts there.
  void MoveTo(int x, int y);
  std::pair<int, int> Where() const;
  struct TItemPlace {
    int x, y, kind;
    bool operator==(const TItemPlace&) const = default;
  };
  std::vector<TItemPlace> Items() const;               // every item as set up, row by row
  std::vector<std::pair<int, int>> Sarcophagi() const; // the treasure stage's, as formed
  std::vector<std::pair<int, int>> Exits() const;

private:
  std::unique_ptr<TStage> stage_;
  std::unique_ptr<stage_check_detail::TChecker> checker_;
};
