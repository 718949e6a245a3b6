// Traps, saws, the dripper, fire shooters and wall cannons: their cycles, sounds and shots, tick by tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MonsterRig.h"
#include "creatures/Shot.h"
#include "world/StageFixture.h"

using monster_test::TMonsterRig;
using M = TMonster;

namespace {

constexpr int kClang = 35, kChainsaw = 44, kDrop = 43, kFireball = 21, kSplatter = 38;

// One tick with the earlier sounds finished and forgotten, and no frame of it on AnimPhase 0 (so no ambient
// call plays); true when `sound` played in it.
bool TickHearing(TMonsterRig& rig, TMonster& m, int sound) {
  rig.h.audio->Advance(10);
  rig.h.ClearSounds();
  rig.S.AnimPhase = 1;
  rig.Ticks(m, 1);
  return rig.h.Played(sound);
}

// A trap at (8, 9), beside the player and so within hearing, starting its cycle.
TMonster& TrapAtCycleStart(TMonsterRig& rig, std::uint8_t kind) {
  TMonster& trap = rig.Spawn(kind, 8, 9);
  trap.Phase = 0;
  return trap;
}

TEST(FloorTrap, SpringsOverEightPatternsHoldsAndClangsBackEvery36Ticks) {
  TMonsterRig rig;
  TMonster& trap = TrapAtCycleStart(rig, M::FloorTrap);
  std::vector<int> clangs;
  for (int tick = 1; tick <= 72; ++tick) {
    if (TickHearing(rig, trap, kClang)) clangs.push_back(tick);
    const int cycleTick = tick % 36;
    const int pattern = cycleTick == 0 ? 0 : std::min(cycleTick, 8);
    ASSERT_EQ(trap.Pattern(), pattern) << "tick " << tick;
  }
  EXPECT_EQ(clangs, (std::vector<int>{36, 72}));
}

struct TStaggerCase {
  std::uint8_t kind;
  int phaseA, phaseB; // first bytes of the two random-table entries the traps start from
  int resetA, resetB; // the first tick on which each begins its cycle anew
};

class TrapStagger : public testing::TestWithParam<TStaggerCase> {};

TEST_P(TrapStagger, TwoTrapsSideBySideFromDifferentStartPhasesDoNotClatterInStep) {
  const TStaggerCase& c = GetParam();
  TMonsterRig rig;
  rig.S.MonsterSerial = 8; // the two take start Phases from two entries of the random table
  rig.S.RandomTable[0].first = static_cast<std::uint8_t>(c.phaseA);
  rig.S.RandomTable[1].first = static_cast<std::uint8_t>(c.phaseB);
  TMonster& a = rig.Spawn(c.kind, 7, 9);
  TMonster& b = rig.Spawn(c.kind, 8, 9);
  ASSERT_EQ(a.Phase, c.phaseA);
  ASSERT_EQ(b.Phase, c.phaseB);
  std::vector<int> resetsA, resetsB;
  for (int tick = 1; tick <= 72; ++tick) {
    rig.Ticks(a, 1);
    if (a.Phase == 0) resetsA.push_back(tick);
    if (b.Phase == 0) resetsB.push_back(tick);
  }
  EXPECT_EQ(resetsA, (std::vector<int>{c.resetA, c.resetA + 36}));
  EXPECT_EQ(resetsB, (std::vector<int>{c.resetB, c.resetB + 36}));
}

// Start Phases beyond the 36-tick cycle count within it: 100 as 28, 150 as 6.
INSTANTIATE_TEST_SUITE_P(StartPhases, TrapStagger,
                         testing::Values(TStaggerCase{M::FloorTrap, 5, 20, 31, 16},
                                         TStaggerCase{M::FloorTrap, 100, 150, 8, 30},
                                         TStaggerCase{M::Chainsaw, 100, 150, 8, 30}));

TEST(Chainsaw, RunsOnItsSecondImageAndRestsStillUntilItsCycleEndsWithItsSound) {
  TMonsterRig rig;
  TMonster& saw = TrapAtCycleStart(rig, M::Chainsaw);
  struct TLook {
    int tick, image, pattern;
  };
  constexpr TLook kLooks[] = {{1, 10, 1},  {7, 10, 7},  {8, 11, 0},  {9, 11, 1},  {15, 11, 7},
                              {16, 10, 0}, {35, 10, 0}, {36, 10, 0}, {37, 10, 1}, {44, 11, 0}};
  std::vector<int> sounds;
  const TLook* look = kLooks;
  for (int tick = 1; tick <= 44; ++tick) {
    if (TickHearing(rig, saw, kChainsaw)) sounds.push_back(tick);
    if (tick != look->tick) continue;
    EXPECT_EQ(saw.ImageIndex, look->image) << "tick " << tick;
    EXPECT_EQ(saw.Pattern(), look->pattern) << "tick " << tick;
    ++look;
  }
  EXPECT_EQ(sounds, std::vector<int>{36});
}

TEST(Chainsaw, DrawsTheHousingOfItsEnvironmentAboveItLitByItsDistanceFromTheLight) {
  struct TCase {
    int environment, image, pattern;
  };
  for (const TCase c : {TCase{0, 3, 0}, TCase{3, 3, 6}, TCase{4, 4, 0}, TCase{7, 4, 6}}) {
    TMonsterRig rig;
    rig.S.Environment = c.environment;
    TMonster& saw = rig.Spawn(M::Chainsaw, 9, 9);
    TMonster& ceilingSaw = rig.Spawn(M::CeilingChainsaw, 3, 9);
    rig.h.Tick();
    // The housing images, drawn over the background tile of the cell above.
    const auto housings = [&](const TMonster& m) {
      std::vector<TDrawCall> found;
      for (const TDrawCall& d : kesh_test::DrawsOf(rig.h.LastFrame(), "Imagelistwall"))
        if ((d.image == 3 || d.image == 4) && d.x == m.X && d.y == m.Y - 80) found.push_back(d);
      return found;
    };
    const std::vector<TDrawCall> drawn = housings(saw);
    ASSERT_EQ(drawn.size(), 1u) << "environment " << c.environment;
    EXPECT_EQ(drawn[0].image, c.image);
    EXPECT_EQ(drawn[0].pattern, c.pattern);
    const int shade = std::abs(static_cast<int>(saw.X) - 300) / 4 + std::abs(static_cast<int>(saw.Y) - 300) / 4;
    const int v = 255 - shade;
    EXPECT_EQ(drawn[0].color, OmegaColor(v, v, v, 255));
    EXPECT_TRUE(housings(ceilingSaw).empty()) << "the ceiling saw hangs from its wall without one";
  }
}

TEST(Dripper, LetsTwoDropsFallPerCycle) {
  TMonsterRig rig;
  TMonster& dripper = TrapAtCycleStart(rig, M::Dripper);
  std::vector<int> drops;
  for (int tick = 1; tick <= 72; ++tick)
    if (TickHearing(rig, dripper, kDrop)) drops.push_back(tick);
  EXPECT_EQ(drops, (std::vector<int>{6, 14, 42, 50}));
}

std::size_t ShotsMade(TMonsterRig& rig) {
  std::size_t made = 0;
  for (const auto& sprite : rig.form.Keshsprite.Sprites()) made += dynamic_cast<TGeschoss*>(sprite.get()) != nullptr;
  return made;
}

// Frames of the sprite engine until `count` more shots have been made (or `limit` frames have passed); the
// frame numbers, counted from 1, on which each one appeared. Dead shots stay in the list, so all are counted.
std::vector<int> ShotFrames(TMonsterRig& rig, int count, int limit, int frameRandom = 128) {
  std::vector<int> frames;
  std::size_t made = ShotsMade(rig);
  for (int frame = 1; frame <= limit && static_cast<int>(frames.size()) < count; ++frame) {
    rig.Frames(1, frameRandom);
    if (ShotsMade(rig) > made) frames.push_back(frame);
    made = ShotsMade(rig);
  }
  return frames;
}

TGeschoss& LastShot(TMonsterRig& rig) {
  TGeschoss* last = nullptr;
  for (const auto& sprite : rig.form.Keshsprite.Sprites())
    if (auto* shot = dynamic_cast<TGeschoss*>(sprite.get())) last = shot;
  EXPECT_NE(last, nullptr);
  return *last;
}

TEST(FireShooter, CreatedAtPhase84FiresAfter204FramesThenEvery438) {
  TMonsterRig rig;
  TMonster& shooter = rig.Spawn(M::FireShooterLeft, 8, 7);
  shooter.Phase = 84;
  std::vector<int> frames = ShotFrames(rig, 1, 300);
  ASSERT_EQ(frames, std::vector<int>{204});
  EXPECT_TRUE(rig.h.Played(kFireball));
  const TGeschoss& shot = LastShot(rig);
  EXPECT_EQ(shot.Kind, shFireball);
  EXPECT_EQ(shot.Direction, M::dirLeft);
  EXPECT_EQ(shot.WorldX, shooter.WorldX + 40);
  EXPECT_EQ(shot.WorldY, shooter.WorldY + 46);
  EXPECT_EQ(ShotFrames(rig, 2, 1000), (std::vector<int>{438, 876}));
}

TEST(FireShooter, ShowsItsOpeningFiringAndClosingImages) {
  TMonsterRig rig;
  TMonster& shooter = rig.Spawn(M::FireShooterRight, 8, 7);
  shooter.Phase = 99;
  struct TLook {
    int phase, image, pattern; // Phase after the tick
  };
  constexpr TLook kLooks[] = {{100, 15, 0}, {123, 15, 7}, {124, 13, 0}, {171, 13, 15},
                              {172, 15, 7}, {195, 15, 0}, {50, 12, 0},  {99, 12, 0}};
  for (const TLook& look : kLooks) {
    for (int i = 0; i < 300 && shooter.Phase != look.phase; ++i) rig.Ticks(shooter, 1);
    EXPECT_EQ(shooter.ImageIndex, look.image) << "Phase " << look.phase;
    EXPECT_EQ(shooter.Pattern(), look.pattern) << "Phase " << look.phase;
  }
}

TEST(FireShooter, StartedPastTheEndOfItsCycleStillFires) {
  TMonsterRig rig;
  TMonster& shooter = rig.Spawn(M::FireShooterRight, 8, 7);
  shooter.Phase = 230; // the phase runs on to 255, then from 0 to its shot at 152: 178 ticks
  ASSERT_EQ(ShotFrames(rig, 1, 1000), std::vector<int>{3 * 178});
  const TGeschoss& shot = LastShot(rig);
  EXPECT_EQ(shot.Direction, M::dirRight);
  EXPECT_EQ(shot.WorldX, shooter.WorldX + 20);
}

struct TCannonCase {
  std::uint8_t kind;
  int frameRandom;
  int dx, dy; // where the fireball starts, from the cannon's corner
  std::uint8_t direction;
};

class WallCannon : public testing::TestWithParam<TCannonCase> {};

TEST_P(WallCannon, FiresEvery74TicksHighOrLowByTheFramesRoll) {
  const TCannonCase& c = GetParam();
  TMonsterRig rig;
  rig.form.TileGrid.Set(8, 7, 100);
  TMonster& cannon = rig.Spawn(c.kind, 8, 7);
  cannon.Phase = 0;
  ASSERT_EQ(ShotFrames(rig, 1, 200, c.frameRandom), std::vector<int>{148});
  const TGeschoss& shot = LastShot(rig);
  EXPECT_EQ(shot.Kind, shFireball);
  EXPECT_EQ(shot.Direction, c.direction);
  EXPECT_EQ(shot.WorldX, cannon.WorldX + c.dx);
  EXPECT_EQ(shot.WorldY, cannon.WorldY + c.dy);
  EXPECT_TRUE(rig.h.Played(kFireball));
  EXPECT_EQ(ShotFrames(rig, 2, 400, c.frameRandom), (std::vector<int>{148, 296}));
}

INSTANTIATE_TEST_SUITE_P(Sides, WallCannon,
                         testing::Values(TCannonCase{M::WallCannonRight, 130, 80, 50, M::dirRight},
                                         TCannonCase{M::WallCannonRight, 129, 80, 0, M::dirRight},
                                         TCannonCase{M::WallCannonLeft, 200, 0, 50, M::dirLeft}));

TEST(WallCannon, StartedPastItsFiringPhaseStillFires) {
  TMonsterRig rig;
  rig.form.TileGrid.Set(8, 7, 100);
  TMonster& cannon = rig.Spawn(M::WallCannonLeft, 8, 7);
  cannon.Phase = 150; // on to 255, then from 0 to 73, and the next tick fires: 180 ticks
  EXPECT_EQ(ShotFrames(rig, 1, 1000), std::vector<int>{2 * 180});
}

class BlastedWallCannon : public testing::TestWithParam<int> {};

TEST_P(BlastedWallCannon, PaysExactly300WithoutBurstOrSound) {
  TMonsterRig rig;
  rig.player.BonusTimer = GetParam(); // the red drink does not multiply this prize
  rig.form.TileGrid.Set(9, 8, 100);
  TMonster& cannon = rig.Spawn(M::WallCannonLeft, 9, 8);
  const int score = rig.player.Score;
  creature_test::ShotAt(rig.form, shRocket, M::dirRight, 480, 640);
  for (int frame = 0; frame < 200 && !cannon.IsDead(); ++frame) rig.Frames(1);
  ASSERT_TRUE(cannon.IsDead());
  EXPECT_EQ(rig.form.TileGrid.At(9, 8), 0);
  EXPECT_EQ(rig.player.Score, score + 300);
  EXPECT_EQ(rig.Popups("300"), 1);
  EXPECT_EQ(creature_test::Particles(rig.form, 16), 0) << "no blood";
  EXPECT_FALSE(rig.h.Played(kSplatter));
}

INSTANTIATE_TEST_SUITE_P(RedDrink, BlastedWallCannon, testing::Values(0, 500));

} // namespace
