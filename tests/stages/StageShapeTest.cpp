// The shape limits: shelf stages and straight drops miss them, with the figure that says why, and
// every stage of the game, all laid out by hand, meets them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StageCheck.h"
#include "StageFixture.h"
#include "StageList.h"
#include "StageShape.h"
#include "StageText.h"

namespace {

// Runs the checker first because MeasureShape works from its result as well as from the stage. A
// failed check is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value, so the figures are still measured afterwards.
TShapeReport Measure(const TStage& stage) {
  const TCheckResult check = CheckStage(stage);
  EXPECT_TRUE(check.Ok()) << DescribeCheck("fixture", check);
  return MeasureShape(stage, check);
}

// Looks for a part of one fault's text, so a stage may show other faults too and still match.
bool Misses(const TShapeReport& r, const std::string& fault) {
  return std::any_of(r.faults.begin(), r.faults.end(), [&](const std::string& f) { return f.find(fault) != std::string::npos; });
}

struct TShapeCase {
  const char* what;
  std::vector<std::string> rows;
  const char* fault; // a part of the fault the stage must show
};

// Every row is 21 free cells between two walls, and the ropes alternate sides, so the route sweeps
// nearly the whole width on each shelf.
const std::vector<std::string> Shelves{
    "#######################",
    "#T@...................#",
    "#####################|#",
    "#.......T............|#",
    "#|#####################",
    "#|....................#",
    "#####################|#",
    "#........T...........|#",
    "#|#####################",
    "#|....................#",
    "#####################|#",
    "#....................|#",
    "#|#####################",
    "#|..................X.#"};
// Start, a long rope down, the exit beside its foot and one treasure past it.
const std::vector<std::string> Drop{"#######", "#.@.|.#", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "####|##", "#T.X|.#"};

// One layout can miss several limits, so it is listed once per fault. Drop's route is 2 right, 12
// down and 1 left, 15 moves, against a straight line of sqrt(1 + 144) = 12.04, which gives 1.25.
const TShapeCase ShapeCases[] = {
    {"full-width shelves joined by ropes", Shelves, "a free run along a row covers 0.88 of the width; at most 0.40"},
    {"a straight drop", Drop, "the route is 1.25 times the straight line; at least 2.00"},
    {"a straight drop", Drop, "of the cells are free; between 0.30 and 0.62"},
    {"a straight drop", Drop, "2 branch points; at least 8"},
    {"a straight drop", Drop, "4 dead ends; at least 6"},
    {"a straight drop", Drop, "1 dead ends hold an item; at least 2"},
};

TEST(StageShape, TheLimitsCatchLayoutsThatReadAsGenerated) {
  for (const TShapeCase& c : ShapeCases) {
    const TShapeReport r = Measure(Fixture(c.rows));
    EXPECT_TRUE(Misses(r, c.fault)) << c.what << ":\n" << DescribeShape(r);
  }
}

TEST(StageShape, FiguresOfAShelfStage) {
  const TShapeReport r = Measure(Fixture(Shelves));
  // The share is taken over 24 columns, not the 23 drawn: 21 / 24 = 0.875, which the fault text
  // rounds to 0.88.
  EXPECT_NEAR(r.longestRunShare, 21.0 / 24, 1e-9);
  EXPECT_GT(r.deadEnds, 0);
  EXPECT_FALSE(r.Ok());
}

class GameStageShape : public testing::TestWithParam<const char*> {};

TEST_P(GameStageShape, MeetsTheShapeLimits) {
  const TStage stage = LoadStageText(std::string(KESH_SOURCE_DIR) + "/content/stages/" + GetParam() + ".txt");
  const TCheckResult check = CheckStage(stage);
  // Stops here on a failed check, so no shape is measured from a route that does not stand.
  ASSERT_TRUE(check.Ok()) << DescribeCheck(GetParam(), check);
  const TShapeReport r = MeasureShape(stage, check);
  EXPECT_TRUE(r.Ok()) << GetParam() << "\n" << DescribeShape(r);
}

INSTANTIATE_TEST_SUITE_P(All, GameStageShape, testing::ValuesIn(AllStageNames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
