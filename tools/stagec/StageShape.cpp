// Shape figures of a stage on the grid after setup and on the graph of the player's own moves, held
// to limits that shelf stages (full-width floors stacked and joined by ropes) miss and stages laid out
// as caves, shafts and chambers meet.
#include "StageShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "world/CellTable.h"
#include "world/SpawnTable.h"

namespace {

// The limits, and why:
// - A shelf is one free row across the whole stage; a labyrinth breaks every row into rooms and
//   passages. No straight free run along a row may cover more than MaxRunShare of the width.
// - Solid rock between the ways is what makes a place: at most MaxFreeShare of the cells inside
//   the border are free, and at least MinFreeShare, so that there is room to move and fight.
// - Ways that part and meet again: at least MinBranchPoints cells where three or more moves meet.
// - Pockets: at least MinDeadEnds ends of ways, and MinTreasureDeadEnds of them hold an item, so
//   that exploring a side way pays.
// - The way winds: the shortest route is at least MinDetour times the straight line from start to
//   exit (a shelf stage that drops straight down a rope runs close to 1).
struct TShapeLimits {
  double maxRunShare, minFreeShare, maxFreeShare;
  int minBranchPoints, minDeadEnds, minTreasureDeadEnds;
  double minDetour;
};
constexpr TShapeLimits Limits{0.4, 0.3, 0.62, 8, 6, 2, 2.0};

std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

} // namespace

TShapeReport MeasureShape(const TStage& stage, const TCheckResult& check) {
  TShapeReport r;
  const int w = stage.width, h = stage.height;
  const std::vector<std::int32_t> grid = GridAfterSetup(stage);
  const auto freeAt = [&](int x, int y) { return !CellBlocks(grid[static_cast<std::size_t>(y * w + x)]); };

  int free = 0, longest = 0;
  for (int y = 0; y < h - 1; ++y)
    for (int x = 0, run = 0; x < w - 1; ++x) {
      run = freeAt(x, y) ? run + 1 : 0;
      free += freeAt(x, y);
      longest = std::max(longest, run);
    }
  r.freeShare = static_cast<double>(free) / ((w - 1) * (h - 1));
  r.longestRunShare = static_cast<double>(longest) / w;

  // Ways in and out of every reachable cell, a one-way door counting at both ends.
  std::map<int, std::set<int>> ways;
  for (const auto& [from, to] : ReachableMoves(stage))
    if (from != to) {
      ways[from].insert(to);
      ways[to].insert(from);
    }
  const auto holdsItem = [&](int cell) {
    const TSpawn* spawn = SpawnAt(stage.tiles[static_cast<std::size_t>(cell)]);
    return spawn && spawn->what == TSpawnWhat::Item;
  };
  for (const auto& [cell, next] : ways) {
    r.branchPoints += next.size() >= 3;
    if (next.size() == 1) {
      ++r.deadEnds;
      r.treasureDeadEnds += holdsItem(cell);
    }
  }

  if (check.routeMoves > 0 && check.route.size() >= 2) {
    const auto [sx, sy] = check.route.front();
    const auto [ex, ey] = check.route.back();
    r.detour = check.routeMoves / std::max(1.0, std::hypot(ex - sx, ey - sy));
  }

  const auto limit = [&](bool ok, const std::string& what) {
    if (!ok) r.faults.push_back(what);
  };
  limit(r.longestRunShare <= Limits.maxRunShare, "a free run along a row covers " + Figure(r.longestRunShare) +
                                                     " of the width; at most " + Figure(Limits.maxRunShare));
  limit(r.freeShare >= Limits.minFreeShare && r.freeShare <= Limits.maxFreeShare,
        Figure(r.freeShare) + " of the cells are free; between " + Figure(Limits.minFreeShare) + " and " +
            Figure(Limits.maxFreeShare));
  limit(r.branchPoints >= Limits.minBranchPoints, std::to_string(r.branchPoints) + " branch points; at least " +
                                                      std::to_string(Limits.minBranchPoints));
  limit(r.deadEnds >= Limits.minDeadEnds,
        std::to_string(r.deadEnds) + " dead ends; at least " + std::to_string(Limits.minDeadEnds));
  limit(r.treasureDeadEnds >= Limits.minTreasureDeadEnds, std::to_string(r.treasureDeadEnds) +
                                                              " dead ends hold an item; at least " +
                                                              std::to_string(Limits.minTreasureDeadEnds));
  limit(r.detour >= Limits.minDetour,
        "the route is " + Figure(r.detour) + " times the straight line; at least " + Figure(Limits.minDetour));
  return r;
}

std::string DescribeShape(const TShapeReport& r) {
  std::string text = "  shape: " + Figure(r.freeShare) + " free, longest row run " + Figure(r.longestRunShare) +
                     " of the width, " + std::to_string(r.branchPoints) + " branch points, " +
                     std::to_string(r.deadEnds) + " dead ends (" + std::to_string(r.treasureDeadEnds) +
                     " with an item), route " + Figure(r.detour) + " x the straight line" +
                     (r.Ok() ? "\n" : "; OUT OF SHAPE\n");
  for (const std::string& f : r.faults) text += "  - " + f + "\n";
  return text;
}
