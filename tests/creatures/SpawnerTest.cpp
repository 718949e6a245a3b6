// The ant hill and the mummy shrine: when they release their monsters, where, how many, and after death.
#include <gtest/gtest.h>

#include <vector>

#include "MonsterRig.h"

using monster_test::TMonsterRig;
using M = TMonster;

namespace {

// Monsters of a kind made so far, the dead among them (the rig does not sweep them).
std::vector<TMonster*> Made(TMonsterRig& rig, std::uint8_t kind) {
  // Walks the engine's own sprite list, so a monster that dies during a test still counts and a
  // rise in the count means a new one was made.
  std::vector<TMonster*> found;
  for (const auto& sprite : rig.form.Keshsprite.Sprites())
    if (auto* m = dynamic_cast<TMonster*>(sprite.get()); m && m->Kind == kind) found.push_back(m);
  return found;
}

TMonster& HillAtCycleStart(TMonsterRig& rig) {
  TMonster& hill = rig.Spawn(M::AntHill, 8, 9);
  // Starts the cycle at a known point, so that ticks can be counted from 1 up to the first
  // release.
  hill.Phase = 0;
  return hill;
}

TEST(AntHill, ReleasesAnAntEvery16LuckyTicksUntilItsTwentyAreOutThenStaysClosed) {
  TMonsterRig rig;
  TMonster& hill = HillAtCycleStart(rig);
  ASSERT_EQ(hill.Serial, 0); // its turn is a frame with FrameLot 0
  std::vector<int> releases;
  // Twenty ants at 16 ticks each are out by tick 320. The 200 ticks after that show that the hill
  // stays in its closed phases, 0 to 9, even on lucky frames.
  for (int tick = 1; tick <= 520; ++tick) {
    const std::size_t before = Made(rig, M::Ant).size();
    rig.Ticks(hill, 1, 200, 0);
    if (Made(rig, M::Ant).size() > before) releases.push_back(tick);
    if (tick > 320) {
      ASSERT_LE(hill.Phase, 9) << "tick " << tick;
      ASSERT_EQ(hill.ImageIndex, 74);
    }
  }
  ASSERT_EQ(releases.size(), 20u);
  EXPECT_EQ(releases.front(), 16);
  EXPECT_EQ(releases.back(), 320);
  EXPECT_EQ(hill.Counter, 0);
}

TEST(AntHill, LetsItsAntOutTwoPixelsBelowItsCorner) {
  TMonsterRig rig;
  TMonster& hill = HillAtCycleStart(rig);
  // Stops one tick short of the release: the hill already shows its open image, but Counter drops
  // from 20 to 19 only with the ant on tick 16.
  rig.Ticks(hill, 15, 200, 0);
  ASSERT_TRUE(Made(rig, M::Ant).empty());
  EXPECT_EQ(hill.ImageIndex, 75);
  rig.Ticks(hill, 1, 200, 0);
  ASSERT_EQ(Made(rig, M::Ant).size(), 1u);
  const TMonster& ant = *Made(rig, M::Ant).front();
  EXPECT_EQ(ant.WorldX, hill.WorldX);
  EXPECT_EQ(ant.WorldY, hill.WorldY + 2);
  EXPECT_EQ(hill.Counter, 19);
}

struct TClosedCase {
  int frameRandom, frameLot;
};

class AntHillClosed : public testing::TestWithParam<TClosedCase> {};

TEST_P(AntHillClosed, WaitsInItsClosedLoopOffItsTurnOrOnALowRoll) {
  TMonsterRig rig;
  TMonster& hill = HillAtCycleStart(rig);
  for (int tick = 1; tick <= 100; ++tick) {
    rig.Ticks(hill, 1, GetParam().frameRandom, GetParam().frameLot);
    ASSERT_LE(hill.Phase, 9);
    // Phases 0 and 1 both show pattern 0, and phase 9 shows pattern 8.
    ASSERT_EQ(hill.Pattern(), hill.Phase == 0 ? 0 : hill.Phase - 1) << "tick " << tick;
  }
  EXPECT_TRUE(Made(rig, M::Ant).empty());
  EXPECT_EQ(hill.Counter, 20);
}

// Each case spoils one condition: 99 is too low a roll on the hill's turn, and lot 1 is not its
// turn although 200 is high enough.
INSTANTIATE_TEST_SUITE_P(Frames, AntHillClosed, testing::Values(TClosedCase{99, 0}, TClosedCase{200, 1}));

TEST(AntHill, KilledStopsReleasingWhileItsAntsLiveOn) {
  TMonsterRig rig;
  TMonster& hill = HillAtCycleStart(rig);
  rig.Ticks(hill, 16, 200, 0);
  ASSERT_EQ(Made(rig, M::Ant).size(), 1u);
  TMonster& ant = *Made(rig, M::Ant).front();
  rig.Shoot(hill, 1); // a rocket
  ASSERT_TRUE(hill.IsDead());
  // The rig's frames do not sweep, so it is done by hand. The hill must not be used after this,
  // which is why the ticks below are counted on the ant.
  rig.form.Keshsprite.Dead(); // the sweep at the end of the frame
  rig.Ticks(ant, 200, 200, 0);
  EXPECT_EQ(Made(rig, M::Ant).size(), 1u);
  EXPECT_FALSE(ant.IsDead());
}

TEST(MummyShrine, ReleasesAMummyAtItsPlaceEvery250Frames) {
  TMonsterRig rig;
  TMonster& shrine = rig.Spawn(M::MummyShrine, 8, 9);
  std::vector<int> releases;
  // One frame at a time, so each release is known to the frame.
  for (int frame = 1; frame <= 750; ++frame) {
    const std::size_t before = Made(rig, M::Mummy).size();
    rig.Frames(1);
    if (Made(rig, M::Mummy).size() > before) releases.push_back(frame);
  }
  // The first release, at frame 180, is the shrine's 18th tick, so a tick takes ten frames and the
  // 250 between releases are 25 ticks.
  EXPECT_EQ(releases, (std::vector<int>{180, 430, 680}));
  EXPECT_EQ(shrine.ImageIndex, 72); // opening on its last release
}

TEST(MummyShrine, ShowsItsOpeningImagesAndReleasesTheMummyAtItsCorner) {
  TMonsterRig rig;
  TMonster& shrine = rig.Spawn(M::MummyShrine, 8, 9);
  rig.Ticks(shrine, 10);
  EXPECT_EQ(shrine.ImageIndex, 71);
  EXPECT_EQ(shrine.Pattern(), 0);
  // The pattern goes up by one each tick, from 0 at tick 10 to 7 at tick 17; tick 18 then changes
  // the image to 72 and makes the mummy.
  rig.Ticks(shrine, 7);
  EXPECT_EQ(shrine.Pattern(), 7);
  ASSERT_TRUE(Made(rig, M::Mummy).empty());
  rig.Ticks(shrine, 1);
  ASSERT_EQ(Made(rig, M::Mummy).size(), 1u);
  EXPECT_EQ(shrine.ImageIndex, 72);
  const TMonster& mummy = *Made(rig, M::Mummy).front();
  // Column 8 and row 9 at 80 pixels a cell, the shrine's own corner.
  EXPECT_EQ(mummy.WorldX, 640);
  EXPECT_EQ(mummy.WorldY, 720);
}

} // namespace
