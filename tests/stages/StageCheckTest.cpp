// The stage checker on small stages: what it accepts, and that each fault is reported plainly.
#include <gtest/gtest.h>

#include <algorithm>

#include "StageCheck.h"
#include "StageFixture.h"

namespace {

bool Reports(const TCheckResult& r, const std::string& part) {
  return std::any_of(r.errors.begin(), r.errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// One row of the visible map: the cells from column 1 on, padded with empty cells, framed by wall.
std::string Row(const std::string& inner) {
  std::string row = "#" + inner;
  row.resize(23, '.');
  return row + "#";
}
const std::string Solid(24, '#');

// A stage 1 that passes: start top left, down the rope, exit in the lower half; treasure aside.
std::vector<std::string> Good() {
  std::vector<std::string> rows{Solid, Row("@...|"), "#####|##################"};
  for (int y = 3; y < 13; ++y) rows.push_back(Row("....|"));
  rows.push_back(Row("T...|.........X"));
  return rows;
}

std::vector<std::string> With(std::vector<std::string> rows, std::initializer_list<std::pair<int, std::string>> changes) {
  rows.resize(24, Solid);
  for (const auto& [y, row] : changes) rows[static_cast<std::size_t>(y)] = row;
  return rows;
}

TEST(StageCheck, AcceptsAPlayableStageAndMeasuresItsRoute) {
  const TCheckResult r = CheckStage(Fixture(Good()));
  EXPECT_TRUE(r.Ok()) << DescribeCheck("good", r);
  EXPECT_EQ(r.routeMoves, 4 + 12 + 10); // right to the rope, down it, right to the exit
}

struct TFaultCase {
  const char* name;
  std::vector<std::string> rows;
  std::map<char, std::string> extra;
  const char* expected;
};

const TFaultCase Faults[] = {
    {"NoStart", With(Good(), {{1, Row("....|")}}), {}, "exactly one start"},
    {"TwoStarts", With(Good(), {{13, Row("T..@|.........X")}}), {}, "exactly one start"},
    {"NoExit", With(Good(), {{13, Row("T...|")}}), {}, "no exit"},
    // The rope ends in the air: hanging there, the player can only step onto a floor beside him.
    {"RopeEndsInTheAir", With(Good(), {{12, Row("")}, {13, Row("T.........X")}}), {}, "cannot be reached"},
    {"WalledOff", With(Good(), {{13, Row("T...|........#X")}}), {}, "cannot be reached"},
    {"GateWithoutSwitch", With(Good(), {{1, Row("@.[.|")}}), {{'[', "[]"}}, "cannot be reached"},
    {"StartLow", With(Good(), {{1, Row("....|")}, {13, Row("T..@|.........X")}}), {}, "start near the top"},
    {"ExitHigh", With(Good(), {{1, Row("@.X.|")}, {13, Row("T...|")}}), {}, "lead down"},
    {"SpiderOnTheFloor", With(Good(), {{13, Row("T...|...s.....X")}}), {{'s', "sp"}}, "under a ceiling"},
    {"BatOffTheRope", With(Good(), {{5, Row("....|.........m")}}), {{'m', "mb"}}, "on a rope"},
    {"WormyWithoutWall", With(Good(), {{5, Row("....w")}}), {{'w', "w<"}}, "wall on its left"},
    {"MonsterAtTheStart", With(Good(), {{1, Row("@.r.|")}}), {{'r', "rt"}}, "beside the start"},
    {"NoTreasureAside", With(Good(), {{13, Row("....|.........X")}}), {}, "no treasure"},
    {"RopeInTopRow", With(Good(), {{0, "#####|##################"}}), {}, "top row"},
    {"OpenBottomRow", With(Good(), {{23, "#......................."}}), {}, "bottom row"},
};

class StageCheckFault : public testing::TestWithParam<TFaultCase> {};

TEST_P(StageCheckFault, IsReported) {
  const TFaultCase& c = GetParam();
  const TCheckResult r = CheckStage(Fixture(c.rows, "", c.extra));
  EXPECT_FALSE(r.Ok());
  EXPECT_TRUE(Reports(r, c.expected)) << DescribeCheck(c.name, r);
}

INSTANTIATE_TEST_SUITE_P(Faults, StageCheckFault, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<TFaultCase>& info) { return std::string(info.param.name); });

TEST(StageCheck, LockedDoorOpensOnceItsKeyIsReached) {
  // The silver door b leads down to c; the key lies two steps left of the start.
  std::vector<std::string> rows{Solid, Row("k.@.b"), Solid};
  for (int y = 3; y < 13; ++y) rows.push_back(Row(""));
  rows.push_back(Row(".c..........X.....T"));
  const std::map<char, std::string> doors{{'b', "Sb"}, {'c', "Dc"}};
  const TCheckResult r = CheckStage(Fixture(rows, "b -> c\nc -> c\n", doors));
  EXPECT_TRUE(r.Ok()) << DescribeCheck("key", r);
  EXPECT_EQ(r.routeMoves, 2 + 4 + 1 + 11);
  EXPECT_EQ(r.doorJourneys, 1);
  rows[1] = Row("..@.b");
  EXPECT_TRUE(Reports(CheckStage(Fixture(rows, "b -> c\nc -> c\n", doors)), "cannot be reached"));
}

TEST(StageCheck, GateOpensFromTheSwitchBesideIt) {
  const std::map<char, std::string> codes{{'[', "[]"}};
  EXPECT_TRUE(CheckStage(Fixture(With(Good(), {{1, Row("@/[.|")}}), "", codes)).Ok());
  EXPECT_TRUE(Reports(CheckStage(Fixture(With(Good(), {{1, Row("@/.[|")}}), "", codes)), "cannot be reached"));
}

TEST(StageCheck, WalkingNeedsAFloorOrARopeBelow) {
  std::vector<std::string> rows{Solid, Row("@.......|"), "#########|##############"};
  for (int y = 3; y < 13; ++y) rows.push_back(Row("........|"));
  rows.push_back(Row("T.......|...X"));
  EXPECT_TRUE(CheckStage(Fixture(rows)).Ok());
  rows[2] = "######.##|##############"; // a gap in the floor: no jump carries him over it
  EXPECT_TRUE(Reports(CheckStage(Fixture(rows)), "cannot be reached"));
}

// Climbing up needs the rope in the player's own cell as well as above: from a floor cell over a rope
// top he can climb down, never back up. A rope that ends in the air under it holds him for good.
TEST(StageCheck, APlaceWithNoWayOnToTheExitIsATrap) {
  std::vector<std::string> rows = With(Good(), {{1, Row("@...|...")}, {2, "#####|##|###############"}, {3, Row("....|..|")}});
  const TCheckResult trapped = CheckStage(Fixture(rows));
  EXPECT_TRUE(Reports(trapped, "the move from (8, 1) to (8, 2) leads where no way goes on to the exit"))
      << DescribeCheck("rope top below the floor", trapped);
  EXPECT_EQ(trapped.errors.size(), 1u) << DescribeCheck("rope top below the floor", trapped);
  rows[1] = Row("@...|..|"); // the rope reaches up into the floor cell: he climbs back out
  EXPECT_TRUE(CheckStage(Fixture(rows)).Ok()) << DescribeCheck("rope into the floor cell", CheckStage(Fixture(rows)));

  // A one-way door into a room with no other way out.
  const std::vector<std::string> closedRoom = With(Good(), {{1, Row("@.b.|")}, {15, Row("c")}});
  const TCheckResult shut = CheckStage(Fixture(closedRoom, "b -> c\nc -> c\n"));
  EXPECT_TRUE(Reports(shut, "the move from (3, 1) to (1, 15) leads where no way goes on to the exit"))
      << DescribeCheck("one-way door", shut);
  EXPECT_TRUE(CheckStage(Fixture(closedRoom, "b <-> c\n")).Ok()); // a door back out
}

TEST(StageCheck, TreasureStageNeedsEverySarcophagusBeforeTheSwitchWorks) {
  // Sarcophagi form under pairs of treasure-room decorations; the switch "=$" opens the gate.
  std::vector<std::string> rows(16, std::string(32, '#'));
  rows[1] = "#.B.B...............B.B........#";
  rows[2] = "#T@.........................$[X#";
  const std::map<char, std::string> codes{{'#', "##"}, {'.', ".."}, {'B', "B0"}, {'@', "@@"},
                                          {'$', "=$"}, {'[', "[]"}, {'X', "XX"}, {'T', "T0"}};
  const auto check = [&] {
    std::string t = "tiles\n";
    for (const std::string& row : rows)
      for (std::size_t x = 0; x < row.size(); ++x) t += codes.at(row[x]) + (x + 1 < row.size() ? " " : "\n");
    return CheckStage(ParseStageText(t, StageIdFromName("kesh_bonus_1"), "bonus"));
  };
  TCheckResult r = check();
  EXPECT_TRUE(r.Ok()) << DescribeCheck("bonus", r);
  EXPECT_EQ(r.routeMoves, 28); // past both sarcophagi (columns 3 and 21), the switch opens the gate
  rows[2][21] = '#';           // the second sarcophagus would form inside a wall
  r = check();
  EXPECT_TRUE(Reports(r, "replaces")) << DescribeCheck("bonus", r);
  rows[2][21] = '.';
  rows[1][22] = '.'; // only one sarcophagus is left, and the route still works
  EXPECT_TRUE(check().Ok());
}

} // namespace

namespace {

TEST(StageCheck, NamesItemsOutOfReachWithoutFailing) {
  std::vector<std::string> rows = With(Good(), {{5, Row("....|...........#T#")}, {6, Row("....|...........###")}});
  const TCheckResult r = CheckStage(Fixture(rows));
  EXPECT_TRUE(r.Ok()) << DescribeCheck("walled", r);
  ASSERT_EQ(r.unreachableItems.size(), 1u);
  EXPECT_EQ(r.unreachableItems[0], std::make_pair(18, 5));
  EXPECT_NE(DescribeCheck("walled", r).find("out of reach: (18, 5)"), std::string::npos);
}

} // namespace

namespace {

// The bot's legs: nearest first, each from where the last ended, keys carried on, nothing out of reach.
TEST(StageRoutes, LegsGoToTheNearestTargetAndCarryTheKeysOn) {
  std::vector<std::string> rows{Solid, Row("k.@.b..T"), Solid};
  for (int y = 3; y < 13; ++y) rows.push_back(Row(""));
  rows.push_back(Row(".c..........X.....T"));
  const std::map<char, std::string> doors{{'b', "Sb"}, {'c', "Dc"}};
  TStageRoutes routes(Fixture(rows, "b -> c\nc -> c\n", doors));
  EXPECT_EQ(routes.Where(), std::make_pair(3, 1));
  EXPECT_EQ(routes.Items(), (std::vector<TStageRoutes::TItemPlace>{{1, 1, 18}, {8, 1, 0}, {19, 13, 0}}));
  const std::vector<std::pair<int, int>> treasure{{8, 1}, {19, 13}};
  EXPECT_EQ(routes.Exits(), (std::vector<std::pair<int, int>>{{13, 13}}));

  const auto first = routes.LegTo(treasure);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), std::make_pair(8, 1)) << "the nearer treasure first";
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(routes.Where(), std::make_pair(8, 1));

  // Down through the silver door: only with the key, which lies the other way.
  const auto second = routes.LegTo({{19, 13}});
  ASSERT_FALSE(second.empty());
  EXPECT_NE(std::find(second.begin(), second.end(), std::make_pair(1, 1)), second.end()) << "past the key";
  EXPECT_EQ(second.back(), std::make_pair(19, 13));

  EXPECT_TRUE(routes.LegTo({{19, 13}}).empty()) << "it stands there already";
  EXPECT_TRUE(routes.LegTo({{5, 5}}).empty()) << "in the air, with no floor to walk on";
  routes.MoveTo(2, 13);
  EXPECT_EQ(routes.LegTo(routes.Exits()).size(), 11u);
}

} // namespace
