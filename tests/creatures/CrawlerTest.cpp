// Ants and scarabs: round a room from the floor up the wall, along the ceiling and down again, letting go,
// falling, landing, and the pose that turns their picture onto walls and ceilings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonsterRig.h"

using monster_test::OtherLot;
using monster_test::TMonsterRig;
using monster_test::TurnLot;
using M = TMonster;

namespace {

// The floor stage with a wall at x = 3 over rows 7..9 and a ceiling along row 6 over x = 3..12.
play_test::TFixtureStage RoomStage() {
  // The wall's top cell in row 7 adjoins the ceiling in row 6, so the corner is closed. A crawler
  // on this wall stands in column 4, at x = 320.
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Column(3, 7, 9, 100);
  stage.Row(6, 3, 12, 100);
  return stage;
}

// Names the state from Phase and uses Direction only for walks. A Phase outside the listed ranges,
// such as 0 or 18, reads as walking, and 60 alone as walking on the ceiling. Direction indexes
// `walks`, so it must lie in 0..4 and the names must keep the order of the dir constants.
std::string State(const TMonster& m) {
  if (m.Phase >= 1 && m.Phase <= 17) return "floor to wall";
  if (m.Phase >= 20 && m.Phase <= 36) return "wall to floor";
  if (m.Phase >= 40 && m.Phase <= 56) return "wall to ceiling";
  if (m.Phase >= 101 && m.Phase <= 117) return "ceiling to wall";
  // Letting go spans phases 220 to 233, which makes 14 of them; from 234 on it falls.
  if (m.Phase >= 220) return m.Phase >= 234 ? "falling" : "letting go";
  const char* const walks[] = {"up", "down", "right", "left", "still"};
  return std::string(m.Phase == 60 ? "ceiling " : "walking ") + walks[m.Direction];
}

// A state and the world place where it was first seen. The defaulted comparison lets whole routes
// be compared as vectors.
struct TStep {
  std::string state;
  int x, y;
  bool operator==(const TStep&) const = default;
};

// gtest prints a mismatched route through this operator; without it a failure would list raw
// bytes.
std::ostream& operator<<(std::ostream& out, const TStep& s) {
  return out << s.state << " at (" << s.x << ", " << s.y << ")";
}

// Ticks until the crawler is in `state` (at most `limit` ticks); false when it does not get there.
bool TickUntil(TMonsterRig& rig, TMonster& m, const std::string& state, int frameRandom, int lot, int limit = 2000) {
  // The state is tested before each tick, so a crawler that is already there does not move. Every
  // tick gets the same roll and lot.
  for (int i = 0; i < limit && State(m) != state; ++i) rig.Ticks(m, 1, frameRandom, lot);
  return State(m) == state;
}

TEST(Crawler, GoesRoundARoomUpTheWallAlongTheCeilingAndDownAgain) {
  TMonsterRig rig(RoomStage());
  TMonster& scarab = rig.Spawn(M::Scarab, 8, 9);
  std::vector<TStep> steps{{State(scarab), scarab.WorldX, scarab.WorldY}};
  // The tick limit ends the loop for a scarab that never comes round; its shorter or different
  // route then fails the comparison.
  for (int tick = 0; tick < 2000 && steps.back().state != "walking right"; ++tick) {
    rig.Ticks(scarab, 1, 128, OtherLot(scarab));
    if (State(scarab) != steps.back().state) steps.push_back({State(scarab), scarab.WorldX, scarab.WorldY});
  }
  // Places are read after the tick, so the steps up, down and right on wall and floor already
  // include two pixels of movement: 720 gives 718, 558 gives 560, 320 gives 322. On the ceiling it
  // hangs at 558, two pixels inside row 6, which ends at 560. It turns round at 960, the ceiling's
  // last column, 12.
  const std::vector<TStep> expected{
      {"walking left", 640, 720},    {"floor to wall", 320, 720},   {"walking up", 320, 718},
      {"wall to ceiling", 320, 558}, {"ceiling right", 320, 558},   {"ceiling left", 960, 558},
      {"ceiling to wall", 320, 558}, {"walking down", 320, 560},    {"wall to floor", 320, 720},
      {"walking right", 322, 720}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(scarab.Side, 2);
}

TEST(Crawler, HangsUpsideDownOnTheCeiling) {
  TMonsterRig rig(RoomStage());
  TMonster& scarab = rig.Spawn(M::Scarab, 8, 9);
  ASSERT_TRUE(TickUntil(rig, scarab, "walking up", 128, OtherLot(scarab)));
  EXPECT_EQ(scarab.Angle, 90);
  ASSERT_TRUE(TickUntil(rig, scarab, "ceiling right", 128, OtherLot(scarab)));
  // One more frame works out the pose from the ceiling state before it is read.
  rig.Frames(1, 128, OtherLot(scarab));
  EXPECT_TRUE(scarab.MirrorY);
  EXPECT_EQ(scarab.Angle, 0);
  EXPECT_EQ(scarab.ImageIndex, 66);
}

TEST(Crawler, LetsGoOfTheCeilingCurlsUpFor14TicksAndFallsToTheFloor) {
  TMonsterRig rig(RoomStage());
  TMonster& scarab = rig.Spawn(M::Scarab, 8, 9);
  ASSERT_TRUE(TickUntil(rig, scarab, "ceiling right", 128, OtherLot(scarab)));
  while (scarab.WorldX < 480) rig.Ticks(scarab, 1, 128, OtherLot(scarab));
  // 480 is 6 * 80, a cell corner. Stepping past it would make the places below meaningless.
  ASSERT_EQ(scarab.WorldX, 480);
  // 99 is the highest roll that lets go; the next test shows that 100 holds.
  rig.Ticks(scarab, 1, 99, TurnLot(scarab));
  EXPECT_EQ(State(scarab), "letting go");
  EXPECT_EQ(scarab.WorldY, 560) << "two pixels down: out of the ceiling's cell";
  EXPECT_EQ(scarab.ImageIndex, 68);
  EXPECT_EQ(scarab.Side, 1) << "it was walking right";
  // With the one after them, these ticks make up the 14 of the curl, during which the height stays
  // at 560.
  rig.Ticks(scarab, 13);
  EXPECT_EQ(scarab.WorldY, 560);
  rig.Ticks(scarab, 1);
  EXPECT_EQ(State(scarab), "falling");
  EXPECT_EQ(scarab.WorldY, 562);
  // 79 ticks of two pixels take it from 562 to 720. It is still Busy there, because landing takes
  // a tick of its own.
  rig.Ticks(scarab, 79);
  EXPECT_EQ(scarab.WorldY, 720);
  EXPECT_TRUE(scarab.Busy);
  rig.Ticks(scarab, 1); // lands and walks on the way it was going
  EXPECT_EQ(State(scarab), "walking right");
  EXPECT_EQ(scarab.WorldX, 482);
  EXPECT_EQ(scarab.Side, 2);
  EXPECT_EQ(scarab.ImageIndex, 66);
  EXPECT_FALSE(scarab.MirrorY);
}

TEST(Crawler, HoldsOnToTheCeilingOnARollOf100OrOffItsTurn) {
  TMonsterRig rig(RoomStage());
  TMonster& scarab = rig.Spawn(M::Scarab, 8, 9);
  ASSERT_TRUE(TickUntil(rig, scarab, "ceiling right", 128, OtherLot(scarab)));
  while (scarab.WorldX < 480) rig.Ticks(scarab, 1, 128, OtherLot(scarab));
  rig.Ticks(scarab, 1, 100, TurnLot(scarab));
  // Even the lowest roll does not loosen it while the lot belongs to another.
  rig.Ticks(scarab, 40, 0, OtherLot(scarab));
  EXPECT_EQ(scarab.Phase, 60);
}

TEST(Crawler, ThatLandsBetweenTwoWallsStaysInItsCell) {
  play_test::TFixtureStage stage = play_test::FloorStage();
  // Walls in columns 14 and 16 leave column 15, x = 1200, as the only free cell at floor level.
  stage.Set(14, 9, 100);
  stage.Set(16, 9, 100);
  TMonsterRig rig(stage);
  TMonster& ant = rig.Spawn(M::Ant, 15, 6); // Side 2 and nothing under it: it falls at once
  rig.Ticks(ant, 1);
  EXPECT_EQ(State(ant), "falling");
  EXPECT_EQ(ant.WorldY, 482);
  // The fall from 482 to 720 needs 119 ticks, so 200 are enough.
  ASSERT_TRUE(TickUntil(rig, ant, "walking still", 128, 1, 200));
  EXPECT_EQ(ant.WorldY, 720);
  EXPECT_EQ(ant.Side, 2);
  // The lot runs through 0..3, so its own turn comes up too. It may rise by two pixels, to 718,
  // but must never leave its column.
  for (int tick = 0; tick < 300; ++tick) {
    rig.Ticks(ant, 1, 128, tick % 4);
    ASSERT_EQ(ant.WorldX, 1200);
    ASSERT_GE(ant.WorldY, 718);
    ASSERT_LE(ant.WorldY, 720);
  }
}

struct TEdgeCase {
  bool itsTurn;
  const char* state; // after 60 ticks
};

class CrawlerAtAnEdge : public testing::TestWithParam<TEdgeCase> {};

TEST_P(CrawlerAtAnEdge, TurnsBackOnItsTurnElseDropsOff) {
  const TEdgeCase& c = GetParam();
  TMonsterRig rig; // the floor ends at x = 1
  TMonster& scarab = rig.Spawn(M::Scarab, 2, 9);
  rig.Ticks(scarab, 40, 128, OtherLot(scarab)); // to x = 1
  ASSERT_EQ(scarab.WorldX, 80);
  // Both cases roll 128, so the lot alone decides between turning back and dropping off.
  rig.Ticks(scarab, 60, 128, c.itsTurn ? TurnLot(scarab) : OtherLot(scarab));
  EXPECT_EQ(State(scarab), c.state);
}

INSTANTIATE_TEST_SUITE_P(Turns, CrawlerAtAnEdge,
                         testing::Values(TEdgeCase{true, "walking right"}, TEdgeCase{false, "falling"}));

// The first three fields are put into the ant; the angle and the mirrors are what the frame must
// make of them.
struct TPoseCase {
  int phase;
  std::uint8_t direction, side;
  float angle;
  bool mirrorX, mirrorY;
};

class CrawlerPose : public testing::TestWithParam<TPoseCase> {};

TEST_P(CrawlerPose, TurnsAndMirrorsThePictureByItsState) {
  const TPoseCase& c = GetParam();
  TMonsterRig rig;
  TMonster& ant = rig.Spawn(M::Ant, 12, 7);
  rig.player.FreezeTimer = 100; // no ticks: only the pose of the frame
  ant.Phase = c.phase;
  ant.Direction = c.direction;
  ant.Side = c.side;
  // Starts from the opposite value, so the check passes only if the frame really writes MirrorY.
  ant.MirrorY = !c.mirrorY;
  rig.Frames(1);
  EXPECT_EQ(ant.Angle, c.angle);
  EXPECT_EQ(ant.MirrorX, c.mirrorX);
  EXPECT_EQ(ant.MirrorY, c.mirrorY);
}

// Phase 25 lies in wall to floor, 45 in wall to ceiling, 110 in ceiling to wall, and 60 is the
// ceiling. On the walls Side picks the angle: going up gives 90 for side 0 and 270 for side 1.
INSTANTIATE_TEST_SUITE_P(
    States, CrawlerPose,
    testing::Values(TPoseCase{0, M::dirLeft, 2, 0, false, false}, TPoseCase{0, M::dirRight, 2, 0, true, false},
                    TPoseCase{0, M::dirUp, 0, 90, false, false}, TPoseCase{0, M::dirUp, 1, 270, true, false},
                    TPoseCase{0, M::dirDown, 0, 270, false, true}, TPoseCase{0, M::dirDown, 1, 90, true, true},
                    TPoseCase{60, M::dirLeft, 2, 0, false, true}, TPoseCase{25, M::dirNone, 0, 270, false, true},
                    TPoseCase{25, M::dirNone, 1, 90, true, true}, TPoseCase{45, M::dirNone, 0, 270, true, true},
                    TPoseCase{45, M::dirNone, 1, 90, false, true}, TPoseCase{110, M::dirNone, 0, 0, false, true}));

} // namespace
