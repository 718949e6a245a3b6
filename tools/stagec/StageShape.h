// The shape of a stage in a few figures, and the limits every stage of the game is held to: stacked
// full-width shelves joined by ropes read as generated, a stage that winds reads as a place.
#pragma once
#include <string>
#include <vector>

#include "Stage.h"
#include "StageCheck.h"

struct TShapeReport {
  double freeShare = 0;       // free cells among the cells inside the border (last row and column)
  double longestRunShare = 0; // the longest straight run of free cells along a row, over the stage width
  int branchPoints = 0;       // reachable cells the player can leave or enter three or more ways
  int deadEnds = 0;           // reachable cells with one way in or out
  int treasureDeadEnds = 0;   // dead ends holding an item: pockets worth the detour
  double detour = 0;          // shortest route's moves over the straight-line distance from start to exit
  std::vector<std::string> faults; // each limit the stage misses, with its figure
  bool Ok() const { return faults.empty(); }
};

// `check` is the stage's checker result (its route gives the detour); a stage without a route
// measures a detour of 0.
TShapeReport MeasureShape(const TStage& stage, const TCheckResult& check);
// One indented line of figures, and one more per missed limit.
std::string DescribeShape(const TShapeReport& report);
