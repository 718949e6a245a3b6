// Flyers, rope climbers, the madbat and the ceiling spiders on small fixture stages, with chosen frame rolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "MonsterRig.h"

using monster_test::OtherLot;
using monster_test::TMonsterRig;
using monster_test::TurnLot;
using M = TMonster;

namespace {

// The lowest and highest WorldY (vertical) or WorldX over `ticks` ticks; the other coordinate never changes.
std::pair<int, int> Span(TMonsterRig& rig, TMonster& m, int ticks, bool vertical) {
  const int fixed = vertical ? m.WorldX : m.WorldY;
  int low = vertical ? m.WorldY : m.WorldX, high = low;
  for (int tick = 0; tick < ticks; ++tick) {
    rig.Ticks(m, 1, 200);
    low = std::min(low, vertical ? m.WorldY : m.WorldX);
    high = std::max(high, vertical ? m.WorldY : m.WorldX);
    EXPECT_EQ(vertical ? m.WorldX : m.WorldY, fixed);
  }
  return {low, high};
}

// The floor stage with a wall column at x = 8 over rows 5..9 (a killerbee flying left meets it at x = 9).
play_test::TFixtureStage FlyerStage(bool ceilingOverStop) {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Column(8, 5, 9, 100);
  if (ceilingOverStop) stage.Set(9, 6, 100);
  return stage;
}

struct TFlyerWaitCase {
  int frameRandom;
  bool ceilingOverStop;
  std::uint8_t direction; // chosen on that frame
};

class FlyerAtAWall : public testing::TestWithParam<TFlyerWaitCase> {};

TEST_P(FlyerAtAWall, StopsAndWaitsForAFrameThatSendsItToAFreeNeighbour) {
  const TFlyerWaitCase& c = GetParam();
  TMonsterRig rig(FlyerStage(c.ceilingOverStop));
  TMonster& bee = rig.Spawn(M::Killerbee, 10, 7);
  const int lot = OtherLot(bee);
  rig.Ticks(bee, 40, 200, lot); // to the wall
  EXPECT_EQ(bee.WorldX, 720);
  rig.Ticks(bee, 1, 200, lot);
  EXPECT_EQ(bee.Direction, M::dirNone);
  // Frames that roll 20 or more leave it waiting.
  rig.Ticks(bee, 100, 200, lot);
  EXPECT_EQ(bee.Direction, M::dirNone);
  EXPECT_EQ(bee.WorldX, 720);
  EXPECT_EQ(bee.WorldY, 560);
  rig.Ticks(bee, 1, c.frameRandom, lot);
  EXPECT_EQ(bee.Direction, c.direction);
}

INSTANTIATE_TEST_SUITE_P(Rolls, FlyerAtAWall,
                         testing::Values(TFlyerWaitCase{5, false, M::dirRight},  // left is the wall
                                         TFlyerWaitCase{15, false, M::dirUp},
                                         TFlyerWaitCase{15, true, M::dirDown}, // a ceiling over it
                                         TFlyerWaitCase{20, false, M::dirNone}));

struct TJunctionCase {
  bool itsTurn;
  int frameRandom;
  std::uint8_t direction;
};

class FlyerAtAJunction : public testing::TestWithParam<TJunctionCase> {};

TEST_P(FlyerAtAJunction, TurnsUpOnlyOnItsTurnWithALowRoll) {
  const TJunctionCase& c = GetParam();
  TMonsterRig rig;
  TMonster& bee = rig.Spawn(M::Killerbee, 12, 7); // aligned both ways, free all round
  rig.Ticks(bee, 1, c.frameRandom, c.itsTurn ? TurnLot(bee) : OtherLot(bee));
  EXPECT_EQ(bee.Direction, c.direction);
}

INSTANTIATE_TEST_SUITE_P(Rolls, FlyerAtAJunction,
                         testing::Values(TJunctionCase{true, 149, M::dirUp}, TJunctionCase{true, 150, M::dirLeft},
                                         TJunctionCase{false, 0, M::dirLeft}));

TEST(Scaphognathus, CriesOnAWingBeatWithALowRollAndKeepsThePictureUntilTheNext) {
  TMonsterRig rig;
  TMonster& bird = rig.Spawn(M::Scaphognathus, 8, 6); // within hearing of the player
  const int lot = OtherLot(bird);
  rig.S.AnimPhase = 1; // no ambient call in these frames
  rig.Ticks(bird, 1, 200, lot); // AnimCounter 1: a wing beat without a cry
  EXPECT_EQ(bird.ImageIndex, 32);
  EXPECT_FALSE(rig.h.Played(16));
  rig.Ticks(bird, 1, 9, lot); // AnimCounter 2
  EXPECT_EQ(bird.ImageIndex, 33);
  EXPECT_EQ(bird.Phase, 1);
  EXPECT_TRUE(rig.h.Played(16)) << "Vogel";
  rig.Ticks(bird, 19, 200, lot); // AnimCounter 3..21: no wing beat, the cry stays
  EXPECT_EQ(bird.ImageIndex, 33);
  rig.Ticks(bird, 1, 200, lot); // AnimCounter 0
  EXPECT_EQ(bird.ImageIndex, 32);
  EXPECT_EQ(bird.Phase, 0);
}

// A rope at x = 10 over rows 4..9 with a wall beside it on the left over rows 5..9 (its top at row 5); with
// both, a wall on the right as well.
play_test::TFixtureStage RopeStage(bool wallRight) {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Column(10, 4, 9, 80);
  stage.Column(9, 5, 9, 100);
  if (wallRight) stage.Column(11, 5, 9, 100);
  return stage;
}

TEST(Wormy, ReversesWithin22TicksOfTheTopOfItsWallAndAgainAtTheFloor) {
  TMonsterRig rig(RopeStage(false));
  TMonster& worm = rig.Spawn(M::WormyLeft, 10, 9);
  ASSERT_EQ(worm.Direction, M::dirUp);
  int reachedTop = -1, turnedDown = -1, turnedUp = -1, highest = worm.WorldY;
  for (int tick = 1; tick <= 400 && turnedUp < 0; ++tick) {
    rig.Ticks(worm, 1);
    highest = std::min(highest, worm.WorldY);
    ASSERT_EQ(worm.MirrorY, worm.Direction == M::dirDown) << "head first down the wall, tick " << tick;
    // The cell beside its head, (WorldY - 20) div 80, has left the wall.
    if (reachedTop < 0 && (worm.WorldY - 20) / 80 <= 4) reachedTop = tick;
    if (turnedDown < 0 && worm.Direction == M::dirDown) turnedDown = tick;
    if (turnedDown > 0 && turnedUp < 0 && worm.Direction == M::dirUp) turnedUp = tick;
  }
  ASSERT_GT(reachedTop, 0);
  ASSERT_GT(turnedDown, 0);
  EXPECT_LE(turnedDown - reachedTop, 22);
  EXPECT_GE(highest, 420 - 2 - 44) << "it overshoots by at most 44 pixels";
  ASSERT_GT(turnedUp, turnedDown) << "the floor turns it back up";
  EXPECT_GE(worm.WorldY, 720 - 2);
  EXPECT_EQ(worm.ImageIndex, 34);
}

TEST(Wormy, StandsWhileStunnedAndClimbsOnAfterwards) {
  TMonsterRig rig(RopeStage(false));
  TMonster& worm = rig.Spawn(M::WormyLeft, 10, 9);
  rig.Ticks(worm, 5);
  rig.Shoot(worm, 0);
  ASSERT_TRUE(worm.Busy);
  const int y = worm.WorldY;
  rig.Ticks(worm, 24);
  EXPECT_EQ(worm.WorldY, y);
  EXPECT_EQ(worm.Direction, M::dirNone);
  rig.Ticks(worm, 40); // the stun is over and the next decision tick has come
  EXPECT_FALSE(worm.Busy);
  EXPECT_LT(worm.WorldY, y);
}

TEST(SmallScorpion, ChangesSidesOnItsTurnWhenTheOtherSideIsAWall) {
  TMonsterRig rig(RopeStage(true));
  TMonster& scorpion = rig.Spawn(M::SmallScorpion, 10, 9);
  ASSERT_EQ(scorpion.Side, 0);
  rig.Ticks(scorpion, 21, 200, TurnLot(scorpion)); // no decision tick yet (AnimCounter 0 comes on tick 22)
  EXPECT_EQ(scorpion.Phase, 0);
  rig.Ticks(scorpion, 1, 100, TurnLot(scorpion));
  EXPECT_EQ(scorpion.ImageIndex, 64);
  rig.Ticks(scorpion, 19);
  EXPECT_EQ(scorpion.Side, 0) << "the change takes Phase 1..21";
  EXPECT_EQ(scorpion.ImageIndex, 64);
  rig.Ticks(scorpion, 1);
  EXPECT_EQ(scorpion.Side, 1);
  EXPECT_EQ(scorpion.Phase, 0);
  EXPECT_EQ(scorpion.Direction, M::dirUp);
  EXPECT_EQ(scorpion.ImageIndex, 63);
}

TEST(SmallScorpion, StaysOnItsSideWhenTheOtherSideIsOpen) {
  TMonsterRig rig(RopeStage(false));
  TMonster& scorpion = rig.Spawn(M::SmallScorpion, 10, 9);
  rig.Ticks(scorpion, 21, 200, TurnLot(scorpion));
  rig.Ticks(scorpion, 1, 100, TurnLot(scorpion));
  EXPECT_EQ(scorpion.Phase, 0);
  EXPECT_EQ(scorpion.ImageIndex, 63);
}

// A rope at x = 8 over rows 6..9 under a wall at (8, 5), near enough to the player to be heard.
play_test::TFixtureStage BatStage() {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Column(8, 6, 9, 80);
  stage.Set(8, 5, 100);
  return stage;
}

TEST(Madbat, FliesUpAndDownItsRopeBetweenItsEnds) {
  TMonsterRig rig(BatStage());
  TMonster& bat = rig.Spawn(M::Madbat, 8, 9);
  EXPECT_EQ(Span(rig, bat, 400, true), std::make_pair(478, 720));
}

struct TSwingCase {
  int serialBefore; // MonsterSerial before the bat: its Serial is one more
  std::uint8_t side, swingPhase;
  bool cries; // only on a frame with FrameLot 0
};

class MadbatSwing : public testing::TestWithParam<TSwingCase> {};

TEST_P(MadbatSwing, SwingsRoundTheRopeToTheOtherSideIn41Ticks) {
  const TSwingCase& c = GetParam();
  TMonsterRig rig(BatStage());
  rig.S.MonsterSerial = c.serialBefore;
  TMonster& bat = rig.Spawn(M::Madbat, 8, 9);
  ASSERT_EQ(bat.Side, c.side);
  rig.S.AnimPhase = 1; // no ambient call in these frames
  rig.Ticks(bat, 1, 89, TurnLot(bat));
  EXPECT_EQ(bat.Phase, c.swingPhase);
  EXPECT_EQ(bat.ImageIndex, 24);
  EXPECT_EQ(rig.h.Played(27), c.cries) << "Bat";
  rig.Ticks(bat, 40);
  EXPECT_EQ(bat.Side, c.side);
  EXPECT_EQ(bat.Pattern(), 8);
  rig.Ticks(bat, 1);
  EXPECT_EQ(bat.Phase, 0);
  EXPECT_EQ(bat.Side, 1 - c.side);
  EXPECT_EQ(bat.ImageIndex, 23);
}

INSTANTIATE_TEST_SUITE_P(Sides, MadbatSwing,
                         testing::Values(TSwingCase{7, 0, 200, true}, TSwingCase{8, 1, 100, false}));

TEST(Madbat, DoesNotSwingOnARollOf90OrMore) {
  TMonsterRig rig(BatStage());
  TMonster& bat = rig.Spawn(M::Madbat, 8, 9);
  rig.Ticks(bat, 1, 90, TurnLot(bat));
  EXPECT_EQ(bat.Phase, 0);
  EXPECT_EQ(bat.ImageIndex, 23);
}

// A ceiling along row 6 over x = 8..16; spiders walk in row 7 under it.
play_test::TFixtureStage CeilingStage() {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Row(6, 8, 16, 100);
  return stage;
}

TEST(CeilingSpider, PacesUnderTheCeilingBetweenItsEnds) {
  TMonsterRig rig(CeilingStage());
  TMonster& spider = rig.Spawn(M::LargeSpider, 12, 7);
  EXPECT_EQ(Span(rig, spider, 800, false), std::make_pair(640, 1280));
}

TEST(LittleSpider, ItsThreadCycleTakes240TicksInPlace) {
  TMonsterRig rig(CeilingStage());
  TMonster& spider = rig.Spawn(M::LittleSpider, 12, 7);
  rig.Ticks(spider, 1, 0, TurnLot(spider));
  ASSERT_TRUE(spider.Busy);
  EXPECT_EQ(spider.TickPeriod, 1);
  EXPECT_EQ(spider.ImageIndex, 20);
  const int x = spider.WorldX;
  struct TLook {
    int phase, image, pattern; // Phase at the start of the tick, and what that tick shows
  };
  constexpr TLook kLooks[] = {{1, 20, 0},  {78, 20, 7},  {79, 20, 7},  {80, 21, 0},  {124, 21, 8},
                              {125, 22, 0}, {159, 22, 6}, {160, 19, 0}, {238, 19, 7}};
  int ticks = 1;
  for (const TLook& look : kLooks) {
    while (spider.Phase < look.phase) {
      rig.Ticks(spider, 1);
      ++ticks;
    }
    rig.Ticks(spider, 1);
    ++ticks;
    EXPECT_EQ(spider.ImageIndex, look.image) << "Phase " << look.phase;
    EXPECT_EQ(spider.Pattern(), look.pattern) << "Phase " << look.phase;
    EXPECT_EQ(spider.WorldX, x);
  }
  rig.Ticks(spider, 1); // Phase 239: back on the ceiling
  EXPECT_EQ(++ticks, 240);
  EXPECT_FALSE(spider.Busy);
  EXPECT_EQ(spider.ImageIndex, 9);
  EXPECT_EQ(spider.Phase, 0);
  EXPECT_EQ(spider.TickPeriod, 2);
}

TEST(LittleSpider, DanglesOnceMoreWhenPhase159RollsOne) {
  TMonsterRig rig(CeilingStage());
  TMonster& spider = rig.Spawn(M::LittleSpider, 12, 7);
  rig.Ticks(spider, 1, 0, TurnLot(spider));
  rig.Ticks(spider, 158);
  ASSERT_EQ(spider.Phase, 159);
  rig.Ticks(spider, 1, 1);
  EXPECT_EQ(spider.Phase, 81);
  int ticks = 160;
  while (spider.Busy && ticks < 1000) {
    rig.Ticks(spider, 1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 240 + 79); // Phase 81..239 once more after 0..159
}

TEST(LargeSpider, OnlyWalksFasterOnItsLuckyFrame) {
  TMonsterRig rig(CeilingStage());
  TMonster& spider = rig.Spawn(M::LargeSpider, 12, 7);
  rig.Ticks(spider, 1, 0, TurnLot(spider));
  EXPECT_FALSE(spider.Busy);
  EXPECT_EQ(spider.TickPeriod, 1);
  EXPECT_EQ(spider.ImageIndex, 28);
  const int x = spider.WorldX;
  rig.Ticks(spider, 5);
  EXPECT_EQ(spider.WorldX, x - 10);
}

} // namespace
