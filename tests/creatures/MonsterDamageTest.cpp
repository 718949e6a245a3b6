// Monster damage: bullets and rockets on each kind set, deaths and their pay, the drinks, and monsters
// touching the player (with the player's side of the touch).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MonsterRig.h"
#include "audio/AudioFiles.h"
#include "creatures/Particle.h"
#include "sim/StateJson.h"

using creature_test::Particles;
using monster_test::TMonsterRig;
using M = TMonster;

namespace {

// The shot takes the goblin's single energy, but the death waits for the stun to play out. Shoot
// delivers the hit and Ticks then advances the monster, so the exact tick of the death can be
// pinned down.
TEST(MonsterDamage, AShotGoblinStandsFlashingAndDiesThirteenTicksLaterPayingItsScore) {
  // With BonusTimer running the pay is five times the score: 50 becomes 250, in the player's score
  // and in the popup alike.
  for (const int bonus : {0, 300}) {
    TMonsterRig rig;
    rig.player.BonusTimer = bonus;
    TMonster& goblin = rig.Spawn(M::Goblin, 7, 9);
    rig.Shoot(goblin, shBullet);
    EXPECT_TRUE(rig.h.Played(sndGoblinHit));
    EXPECT_EQ(Particles(rig.form, 16), 37) << "a burst of 3 x 12 + 1 blood drops";
    // The hit itself leaves the picture alone. Image 17 comes with the first tick afterwards, as
    // the loop below asserts.
    EXPECT_EQ(goblin.ImageIndex, 1);
    const int x = goblin.WorldX;
    bool flashed = false;
    // Red has to exceed green on at least one of these twelve ticks; which one doesn't matter. The
    // goblin must be alive with the hit image on all of them.
    for (int t = 0; t < 12; ++t) {
      rig.Ticks(goblin, 1);
      flashed = flashed || (goblin.Red > goblin.Green);
      ASSERT_FALSE(goblin.IsDead());
      ASSERT_EQ(goblin.ImageIndex, 17);
    }
    EXPECT_TRUE(flashed);
    EXPECT_EQ(goblin.WorldX, x);
    rig.Ticks(goblin, 1);
    EXPECT_TRUE(goblin.IsDead());
    // The dead goblin is marked but not yet freed, so it can still be read here. Dropping
    // Collisioned keeps it out of further touches.
    EXPECT_FALSE(goblin.Collisioned);
    const int pay = bonus ? 250 : 50;
    EXPECT_EQ(rig.player.Score, pay);
    EXPECT_EQ(rig.Popups(std::to_string(pay)), 1);
    EXPECT_TRUE(rig.h.Played(sndSplatter));
  }
}

// This takes the same kill through the game's own loop, with real movement and collision. No
// reference to the goblin is kept, because the running game frees it after its death.
TEST(MonsterDamage, InTheRunningGameABulletKillsAGoblinThatPaysItsScore) {
  TMonsterRig rig;
  rig.Spawn(M::Goblin, 12, 9); // walking toward the player and the bullet
  // Through the goblin's opaque corner (the fixture's patterns are 8 x 8 at the top left).
  creature_test::ShotAt(rig.form, shBullet, M::dirRight, creature_test::PlayerWorldX + 80, 9 * 80 + 2);
  // The loop ends when no monster is left. If the bullet misses, it stops after 400 frames and the
  // checks below fail.
  for (int frame = 0; frame < 400 && !creature_test::Live<TMonster>(rig.form).empty(); ++frame) rig.h.Tick();
  EXPECT_TRUE(creature_test::Live<TMonster>(rig.form).empty());
  EXPECT_TRUE(creature_test::Live<TGeschoss>(rig.form).empty()) << "the bullet ended on it";
  EXPECT_EQ(rig.player.Score, 50);
  EXPECT_EQ(rig.Popups("50"), 1);
}

// A bullet starts a stun of 25 ticks, and while that runs another bullet takes no energy. The bee
// has 2 energy, so it needs two hits outside each other's stun.
TEST(MonsterDamage, AKillerbeeNeedsTwoBulletsAtLeastTwentyFiveTicksApart) {
  TMonsterRig rig;
  TMonster& bee = rig.Spawn(M::Killerbee, 12, 5);
  rig.Shoot(bee, shBullet);
  rig.Ticks(bee, 10);
  rig.Shoot(bee, shBullet); // still stunned: it counts for nothing
  EXPECT_EQ(bee.Energy, 1);
  // 10 + 15 makes 25 ticks since the first bullet. That the timer is at 0 now shows the ignored
  // bullet didn't restart it.
  rig.Ticks(bee, 15);
  EXPECT_EQ(bee.HitTimer, 0);
  EXPECT_FALSE(bee.Busy);
  rig.Shoot(bee, shBullet);
  EXPECT_EQ(bee.Energy, 0);
  // The bee dies when its whole stun has run out, at tick 25, and not at tick 13 as the goblin
  // does. One tick less must leave it alive.
  rig.Ticks(bee, 24);
  EXPECT_FALSE(bee.IsDead());
  rig.Ticks(bee, 1);
  EXPECT_TRUE(bee.IsDead());
  EXPECT_EQ(rig.player.Score, 150);
}

TEST(MonsterDamage, ARocketKillsAtOnceOrAfterTheStun) {
  struct TCase {
    std::uint8_t code;
    // Three outcomes occur: death within the hit itself, after 13 ticks, or after the full stun of
    // 25.
    int ticks; // until death; 0 at once
    int pay;
  };
  const TCase cases[] = {
      {M::Chainsaw, 0, 100},      {M::FireShooterLeft, 0, 150}, {M::AntHill, 0, 300},
      {M::LargeScorpion, 0, 300}, {M::RopeTrapAltRight, 0, 100}, {M::Goblin, 13, 50},
      {M::Werebear, 13, 100},     {M::Scarab, 25, 200},          {M::Stoney, 25, 300},
  };
  for (const TCase& c : cases) {
    // A new rig for each case keeps the score down to this one kill.
    TMonsterRig rig;
    TMonster& m = rig.Spawn(c.code, 12, 3);
    rig.Shoot(m, shRocket);
    // For a delayed death the energy is already 0 while the monster still lives. Running ticks - 1
    // and then one more pins the death to its tick, for the Werebear the thirteenth.
    if (c.ticks > 0) {
      EXPECT_EQ(m.Energy, 0);
      rig.Ticks(m, c.ticks - 1);
      EXPECT_FALSE(m.IsDead()) << int(c.code);
      rig.Ticks(m, 1);
    }
    EXPECT_TRUE(m.IsDead()) << int(c.code);
    EXPECT_EQ(rig.player.Score, c.pay) << int(c.code);
  }
}

TEST(MonsterDamage, BulletsAndRocketsDoNotHarmTheUnkillableKinds) {
  for (const std::uint8_t code : {M::Ghost, M::Rat, M::LargeSpider, M::Skeletor, M::Dripper}) {
    for (const std::uint8_t shot : {shBullet, shRocket}) {
      TMonsterRig rig;
      TMonster& m = rig.Spawn(code, 12, 3);
      const std::uint8_t energy = m.Energy;
      rig.Shoot(m, shot);
      // Sixty ticks is more than two full stuns, so a delayed death would show up here.
      rig.Ticks(m, 60);
      EXPECT_FALSE(m.IsDead()) << int(code) << " shot " << int(shot);
      EXPECT_EQ(m.HitTimer, 0);
      // Energy is compared for the bullet alone, since a rocket takes it to 0 even from these
      // kinds. For them, running out of energy by a shot isn't death.
      if (shot == shBullet) {
        EXPECT_EQ(m.Energy, energy);
      }
      EXPECT_EQ(rig.player.Score, 0);
    }
  }
}

// Which kinds a bullet stuns, a rocket kills at once and a touch costs the player energy, every collidable
// kind once (the wall cannons are not collidable).
struct TKindSetCase {
  std::uint8_t code;
  // The two flags are independent: the Madbat has both, the Chainsaw just rocketKill, the Goblin
  // just vulnerable and the Ghost neither.
  bool vulnerable, rocketKill;
  // This number also decides the energy checks: any value but 0 costs the player one energy, and
  // exactly 30 costs the monster one too.
  int touchHurt; // the player's HurtTimer after the touch: 30 harmful (and the bat), 20 the saws, 0 none
};

class KindSets : public testing::TestWithParam<TKindSetCase> {};

// Bullet, rocket and touch each get their own monster of the kind, so that each check starts from
// full energy. They stand two columns apart.
TEST_P(KindSets, DecideWhatBulletsRocketsAndTouchesDo) {
  const TKindSetCase& c = GetParam();
  TMonsterRig rig;
  TMonster& shot = rig.Spawn(c.code, 12, 3);
  const std::uint8_t energy = shot.Energy;
  rig.Shoot(shot, shBullet);
  // The stun timer is read before any tick, so it still has its full starting value of 25.
  EXPECT_EQ(shot.HitTimer, c.vulnerable ? 25 : 0);
  EXPECT_EQ(shot.Energy, c.vulnerable ? energy - 1 : energy);

  TMonster& rocketed = rig.Spawn(c.code, 14, 3);
  rig.Shoot(rocketed, shRocket);
  // No tick has run, so this means dead at once. A goblin gives false here although the same
  // rocket kills it 13 ticks later.
  EXPECT_EQ(rocketed.IsDead(), c.rocketKill);
  EXPECT_EQ(rocketed.Energy, 0) << "a rocket takes all energy from every kind";

  TMonster& touching = rig.Spawn(c.code, 16, 3);
  // The collision is called directly, so the monster at column 16 needn't overlap the player.
  touching.DoCollision(rig.player, TPointF{40, 40});
  EXPECT_EQ(rig.player.HurtTimer, c.touchHurt);
  // The player starts with 11 energy, and the saws' touch costs him one just as the harmful kinds'
  // does.
  EXPECT_EQ(rig.player.Energy, c.touchHurt ? 10 : 11);
  // Harmful kinds pay for the touch with an energy of their own; the saws and shooters lose nothing.
  EXPECT_EQ(touching.Energy, c.touchHurt == 30 ? energy - 1 : energy);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindSets,
    testing::Values(TKindSetCase{M::Goblin, true, false, 30}, TKindSetCase{M::Werebear, true, false, 30},
                    TKindSetCase{M::LargeFrog, true, false, 30}, TKindSetCase{M::SmallFrog, true, false, 30},
                    TKindSetCase{M::Wizard, true, false, 30}, TKindSetCase{M::Ghost, false, false, 30},
                    TKindSetCase{M::Rat, false, false, 30}, TKindSetCase{M::LittleSpider, true, false, 30},
                    TKindSetCase{M::Madbat, true, true, 30}, TKindSetCase{M::LargeSpider, false, false, 30},
                    TKindSetCase{M::Mummy, true, false, 30}, TKindSetCase{M::Scaphognathus, true, false, 30},
                    TKindSetCase{M::Killerbee, true, false, 30}, TKindSetCase{M::WormyLeft, true, false, 30},
                    TKindSetCase{M::WormyRight, true, false, 30}, TKindSetCase{M::Stoney, true, false, 30},
                    TKindSetCase{M::Skeletor, false, false, 30}, TKindSetCase{M::Ant, true, false, 30},
                    TKindSetCase{M::AntWalkingRight, true, false, 30},
                    TKindSetCase{M::LargeScorpion, true, true, 30}, TKindSetCase{M::SmallScorpion, true, false, 30},
                    TKindSetCase{M::Scarab, true, false, 30}, TKindSetCase{M::ScarabWalkingRight, true, false, 30},
                    TKindSetCase{M::MummyShrine, true, true, 30}, TKindSetCase{M::FloorTrap, false, true, 30},
                    TKindSetCase{M::RopeTrapLeft, false, true, 30}, TKindSetCase{M::RopeTrapRight, false, true, 30},
                    TKindSetCase{M::Chainsaw, false, true, 20}, TKindSetCase{M::CeilingChainsaw, false, true, 20},
                    TKindSetCase{M::FireShooterLeft, false, true, 0},
                    TKindSetCase{M::FireShooterRight, false, true, 0}, TKindSetCase{M::Dripper, false, false, 30},
                    TKindSetCase{M::AntHill, false, true, 30}, TKindSetCase{M::RopeTrapAltLeft, false, true, 30},
                    TKindSetCase{M::RopeTrapAltRight, false, true, 30}),
    [](const testing::TestParamInfo<TKindSetCase>& info) { return "code" + std::to_string(info.param.code); });

// Shot and touch sounds are listed apart because they can differ: the rat is silent when shot and
// the ghost when touched.
TEST(MonsterDamage, ImpactSoundsByKindArePlacedByTheMonstersOffsetFromThePlayer) {
  struct TCase {
    std::uint8_t code;
    int shotSound, touchSound; // -1: none
  };
  constexpr TCase cases[] = {
      {M::Goblin, sndGoblinHit, sndGoblinHit}, {M::Werebear, sndBearHit, sndBearHit},
      {M::Scaphognathus, sndBirdHit, sndBirdHit}, {M::LargeScorpion, sndScorpionHit, sndScorpionHit},
      {M::Rat, -1, sndRatHit}, {M::Ghost, sndBoooo, -1}, {M::Wizard, -1, -1},
  };
  // Other sounds may play during a hit, so the recorded ones are filtered down to this list before
  // comparing. A new impact sound has to be added here, or the test won't notice it.
  constexpr int kImpacts[] = {sndGoblinHit, sndBearHit, sndBirdHit, sndScorpionHit, sndRatHit, sndBoooo};
  // The impact sounds among those played since the last ClearSounds.
  const auto impacts = [&](TMonsterRig& rig) {
    // Order and repeats are kept, so an impact sound played twice fails against the one-entry list
    // expected.
    std::vector<int> found;
    for (const int sound : rig.h.Sounds())
      if (std::find(std::begin(kImpacts), std::end(kImpacts), sound) != std::end(kImpacts)) found.push_back(sound);
    return found;
  };
  const auto only = [](int sound) { return sound < 0 ? std::vector<int>{} : std::vector<int>{sound}; };
  for (const TCase& c : cases) {
    TMonsterRig rig;
    rig.S.SoundVolume = 70;
    TMonster& shot = rig.Spawn(c.code, 12, 3);
    // Whatever the spawn played is dropped first.
    rig.h.ClearSounds();
    rig.Shoot(shot, shBullet);
    EXPECT_EQ(impacts(rig), only(c.shotSound)) << "shot " << int(c.code);
    // The guard also keeps -1 from being used as an index into SoundList.
    if (c.shotSound >= 0) {
      const TSoundListItem& item = rig.form.Keshsound.SoundList.at(static_cast<std::size_t>(c.shotSound));
      // The offset is measured from the player's world X, which is PosX + 260, with 100 pixels to
      // one sound unit. Column 12 starts at 960.
      EXPECT_FLOAT_EQ(item.SoundPositionX, (12 * 80 - rig.player.PosX - 260) / 100.0f) << int(c.code);
      EXPECT_FLOAT_EQ(item.SoundPositionY, 0);
      EXPECT_FLOAT_EQ(item.SoundPositionZ, 0);
      EXPECT_EQ(item.Volume, 70);
    }
    rig.h.audio->Advance(10);
    // The second monster stands 40 pixels left of the player, so its sound must lie at -0.4: left
    // is negative.
    TMonster& touching = rig.SpawnAt(c.code, creature_test::PlayerWorldX - 40, creature_test::PlayerWorldY);
    rig.h.ClearSounds();
    touching.DoCollision(rig.player, TPointF{40, 40});
    EXPECT_EQ(impacts(rig), only(c.touchSound)) << "touch " << int(c.code);
    if (c.touchSound >= 0) {
      const TSoundListItem& item = rig.form.Keshsound.SoundList.at(static_cast<std::size_t>(c.touchSound));
      EXPECT_FLOAT_EQ(item.SoundPositionX, -0.4f) << int(c.code);
    }
  }
}

TEST(MonsterDamage, AShotGhostTurnsBackWithABoo) {
  const std::pair<std::uint8_t, std::uint8_t> turns[] = {
      {M::dirUp, M::dirDown}, {M::dirDown, M::dirUp}, {M::dirRight, M::dirLeft}, {M::dirLeft, M::dirRight}};
  for (const auto& [from, to] : turns) {
    TMonsterRig rig;
    TMonster& ghost = rig.Spawn(M::Ghost, 8, 6);
    // The start direction is overwritten so that all four reversals are covered.
    ghost.Direction = from;
    rig.Shoot(ghost, shBullet);
    EXPECT_EQ(ghost.Direction, to);
    EXPECT_TRUE(rig.h.Played(sndBoooo));
    // The splatter belongs to a death, and the ghost survives the shot.
    EXPECT_FALSE(rig.h.Played(sndSplatter));
  }
}

// FreezeTimer running stands for the green drink. The touch goes through the collision pass and
// needs the bear on the player, while the shot can reach it anywhere.
TEST(MonsterDamage, DuringTheGreenDrinkEveryShotAndTouchKillsWithScoreAndAClink) {
  for (const bool touch : {false, true}) {
    TMonsterRig rig;
    rig.player.FreezeTimer = 400;
    TMonster& bear = touch ? rig.OnPlayer(M::Werebear) : rig.Spawn(M::Werebear, 7, 9);
    if (touch) rig.Collide();
    else rig.Shoot(bear, shBullet);
    // The bear has 2 energy and no tick has run, so this death skips both the energy count and the
    // stun.
    EXPECT_TRUE(bear.IsDead()) << touch;
    EXPECT_EQ(rig.player.Score, 100) << touch;
    EXPECT_TRUE(rig.h.Played(sndShatter)) << touch;
    EXPECT_GT(Particles(rig.form, 71), 0) << "ice splinters";
    EXPECT_EQ(rig.player.Energy, 11);
  }
}

// These are the five kinds that outlive bullets and rockets in the test above. The freeze takes
// precedence over that protection, and each pays its full score.
TEST(MonsterDamage, FrozenEvenTheKindsNoShotHarmsDieOfABullet) {
  const std::pair<std::uint8_t, int> kinds[] = {
      {M::Ghost, 100}, {M::Rat, 100}, {M::LargeSpider, 100}, {M::Skeletor, 500}, {M::Dripper, 200}};
  for (const auto& [code, pay] : kinds) {
    TMonsterRig rig;
    rig.player.FreezeTimer = 400;
    TMonster& m = rig.Spawn(code, 7, 6);
    rig.Shoot(m, shBullet);
    EXPECT_TRUE(m.IsDead()) << int(code);
    EXPECT_EQ(rig.player.Score, pay) << int(code);
  }
}

TEST(MonsterDamage, TheYellowDrinkKillsByTouchWithScoreAndTheOrangeOneTouchesNothing) {
  struct TCase {
    bool destroy; // else shield
    bool dies;
    int score;
  };
  // The first case runs DestroyTimer, the second ShieldTimer. The conditional below picks the
  // field itself, so the assignment sets just that one timer.
  for (const TCase c : {TCase{true, true, 250}, TCase{false, false, 0}}) {
    TMonsterRig rig;
    (c.destroy ? rig.player.DestroyTimer : rig.player.ShieldTimer) = 400;
    TMonster& wizard = rig.OnPlayer(M::Wizard);
    rig.Collide();
    EXPECT_EQ(wizard.IsDead(), c.dies);
    // In the first case the wizard is dead with its 2 energy untouched, so a dead monster can't be
    // recognised by its energy alone.
    EXPECT_EQ(wizard.Energy, 2) << "a touch during a drink costs the monster nothing";
    EXPECT_EQ(rig.player.Score, c.score);
    EXPECT_EQ(rig.player.Energy, 11);
    EXPECT_EQ(rig.player.HurtTimer, 0);
  }
}

// One touch works on both sides: the player loses energy and starts his HurtTimer, and the monster
// loses one energy. At 0 it dies at once, with no stun in between.
TEST(MonsterDamage, AMonsterTouchingThePlayerHurtsHimAndLosesAnEnergyWithoutPay) {
  TMonsterRig rig;
  TMonster& goblin = rig.OnPlayer(M::Goblin);
  goblin.AwardScore = true; // a shot had reached it: touching the player takes that back
  rig.Collide();
  EXPECT_EQ(rig.player.Energy, 10);
  EXPECT_EQ(rig.player.HurtTimer, 30);
  EXPECT_EQ(rig.S.HeartFlash, 100);
  EXPECT_TRUE(rig.h.Played(sndHit));
  EXPECT_TRUE(rig.h.Played(sndGoblinHit));
  EXPECT_TRUE(goblin.IsDead()) << "its only energy went";
  // The goblin is worth 50, and AwardScore was set beforehand. A score of 0 shows that the touch
  // cleared it before the death was paid.
  EXPECT_EQ(rig.player.Score, 0);
  EXPECT_EQ(rig.S.GameState, gsPlay);
}

TEST(MonsterDamage, InTheRunningGameAWalkerHurtsThePlayerOnceWhileHisHurtTimerRuns) {
  TMonsterRig rig;
  rig.Spawn(M::Werebear, 7, 9); // walks left into the player at column 5; freed once it dies
  // -1 means not yet happened. Both hold frame numbers, and their difference is the time the
  // player was protected.
  int hurtAt = -1, secondAt = -1;
  for (int frame = 0; frame < 400 && secondAt < 0; ++frame) {
    rig.h.Tick();
    if (hurtAt < 0 && rig.player.Energy == 10) hurtAt = frame;
    if (rig.player.Energy == 9) secondAt = frame;
    // Between the two hits his energy has to stay at 10 in every frame, although the bear is still
    // walking through him.
    if (hurtAt >= 0 && secondAt < 0) {
      ASSERT_EQ(rig.player.Energy, 10) << "protected at frame " << frame;
    }
  }
  ASSERT_GE(hurtAt, 0);
  ASSERT_GE(secondAt, 0);
  // HurtTimer 30 counts down on every second frame.
  EXPECT_GE(secondAt - hurtAt, 60);
  EXPECT_LE(secondAt - hurtAt, 62);
  // The bear's 2 energy went in the two touches, and one more frame is run before looking whether
  // it is gone.
  rig.h.Tick();
  EXPECT_TRUE(creature_test::Live<TMonster>(rig.form).empty()) << "its second energy went";
  EXPECT_EQ(rig.player.Score, 0);
}

// The protection works both ways: the monster keeps its energy too, and no sound plays.
TEST(MonsterDamage, WhileHurtTimerRunsMonstersPassThroughThePlayer) {
  TMonsterRig rig;
  rig.player.HurtTimer = 5;
  TMonster& bear = rig.OnPlayer(M::Werebear);
  rig.h.ClearSounds();
  rig.Collide();
  EXPECT_EQ(rig.player.Energy, 11);
  EXPECT_EQ(bear.Energy, 2);
  EXPECT_TRUE(rig.h.Sounds().empty());
}

TEST(MonsterDamage, TheTouchThatLeavesThePlayerBelowFourHeartsEndsTheGame) {
  TMonsterRig rig;
  rig.player.Energy = 4;
  rig.OnPlayer(M::Werebear);
  rig.Collide();
  // The limit is checked after the loss: 4 becomes 3, and 3 is already too few to go on.
  EXPECT_EQ(rig.player.Energy, 3);
  EXPECT_EQ(rig.S.GameState, gsGameOver);
  EXPECT_TRUE(rig.h.Played(sndDead));
}

TEST(MonsterDamage, AnAntHillTouchedThreeTimesDiesWithoutPaying) {
  TMonsterRig rig;
  TMonster& hill = rig.OnPlayer(M::AntHill);
  for (int touch = 1; touch <= 3; ++touch) {
    // Without this reset the 30 left by the previous touch would let the next one pass through
    // without effect.
    rig.player.HurtTimer = 0;
    rig.Collide();
    // The player goes through 10, 9 and 8 while the hill goes through 2, 1 and 0. Its death is
    // then the touch's doing, and so it pays nothing.
    EXPECT_EQ(rig.player.Energy, 11 - touch);
    EXPECT_EQ(hill.Energy, 3 - touch);
  }
  EXPECT_TRUE(hill.IsDead());
  EXPECT_EQ(rig.player.Score, 0);
}

TEST(MonsterDamage, ChainsawsHurtByTheirOwnRuleAndLoseNothing) {
  TMonsterRig rig;
  TMonster& saw = rig.OnPlayer(M::CeilingChainsaw);
  rig.Collide();
  EXPECT_EQ(rig.player.Energy, 10);
  // The saws protect the player for 20 counts afterwards, against 30 for the harmful kinds.
  EXPECT_EQ(rig.player.HurtTimer, 20);
  EXPECT_EQ(rig.S.HeartFlash, 100);
  EXPECT_EQ(saw.Energy, 255);
  // Kind 16 is the blood drops, so the cut bleeds even though the saw itself is unhurt.
  EXPECT_GT(Particles(rig.form, 16), 0);
}

// Neighbouring cases differ in as little as possible, so each pair isolates one condition: the
// side of the rope for the ant, the player's action for the scarab, and the phase for the first
// two bat cases.
TEST(MonsterDamage, CrawlersAndTheBatSpareAPlayerOnTheirSideOfTheRopeOrDuckingUnderTheCeiling) {
  struct TCase {
    std::uint8_t code;
    std::uint8_t action;
    // 0 or 1 while he hangs on the rope, to be compared with the monster's side; the cases where
    // he stands or ducks use 2.
    std::uint8_t ropeSide;
    std::uint8_t side;
    int phase;
    bool hurt;
  };
  const TCase cases[] = {
      {M::Ant, TPlayer::acRope, 0, 0, 0, false},      // on the wall beside his side of the rope
      {M::Ant, TPlayer::acRope, 1, 0, 0, true},       // he hangs on the other side
      {M::Scarab, TPlayer::acDuck, 2, 2, 60, false},  // walking the ceiling over a ducking player
      {M::Scarab, TPlayer::acStand, 2, 2, 60, true},  // over a standing one
      {M::Madbat, TPlayer::acRope, 1, 1, 0, false},   // resting on his side of the rope
      {M::Madbat, TPlayer::acRope, 1, 1, 100, true},  // swinging round
      {M::Madbat, TPlayer::acStand, 2, 1, 0, true},   // he stands below the rope
  };
  for (const TCase& c : cases) {
    TMonsterRig rig;
    TMonster& m = rig.OnPlayer(c.code);
    // Creation sets a side and a phase of its own, so both are overwritten after the spawn and
    // before the collision.
    m.Side = c.side;
    m.Phase = c.phase;
    rig.player.Action = c.action;
    rig.player.RopeSide = c.ropeSide;
    rig.Collide();
    EXPECT_EQ(rig.player.Energy, c.hurt ? 10 : 11) << int(c.code) << " action " << int(c.action);
  }
}

TEST(MonsterDamage, AStoneyPushesBackAPlayerWalkingIntoIt) {
  struct TCase {
    std::uint8_t facing;
    // The push goes against his facing: facing right he goes back 50, from 150 to 100, and facing
    // left 30, from 150 to 180. From -250 a push of 50 would give -300, but he is held at -260.
    std::int32_t posX, pushedTo;
  };
  for (const TCase c : {TCase{TPlayer::dirRight, 150, 100}, TCase{TPlayer::dirLeft, 150, 180},
                        TCase{TPlayer::dirRight, -250, -260}}) {
    TMonsterRig rig;
    TMonster& stoney = rig.Spawn(M::Stoney, 12, 3);
    stoney.AwardScore = true;
    TPlayer& p = rig.player;
    // He is put in the middle of a step, because otherwise the reset of AnimFrame and the return
    // to BetweenMoves couldn't be seen.
    p.Action = TPlayer::acWalk;
    p.Facing = c.facing;
    p.AnimFrame = 3;
    p.StepCount = 5;
    p.PosX = c.posX;
    // This is the player's side of the collision, with the monster as the argument; most tests
    // above call the monster's side or run the whole pass.
    p.DoCollision(stoney, TPointF{});
    EXPECT_FALSE(stoney.AwardScore);
    EXPECT_EQ(p.PosX, c.pushedTo);
    EXPECT_EQ(p.AnimFrame, 0);
    EXPECT_TRUE(p.BetweenMoves());
  }
  // Standing, or any other monster: no push.
  TMonsterRig rig;
  // The goblin meets the same walking player in the middle of a step, so the kind of monster is
  // what makes the difference.
  TMonster& goblin = rig.Spawn(M::Goblin, 12, 3);
  rig.player.Action = TPlayer::acWalk;
  rig.player.AnimFrame = 3;
  rig.player.StepCount = 5;
  const std::int32_t x = rig.player.PosX;
  rig.player.DoCollision(goblin, TPointF{});
  EXPECT_EQ(rig.player.PosX, x);
}

TEST(MonsterDamage, TheRunnersStateListsTheMonstersByTheirFields) {
  TMonsterRig rig;
  // With the count at 0 the bear gets serial 1, which the text below contains.
  rig.S.MonsterSerial = 0;
  rig.Spawn(M::Werebear, 12, 3);
  const std::string json = StateJson(rig.form, {});
  // The comparison is on plain text, so names and order of the fields matter up to Direction; what
  // follows it is left open. Cell (12, 3) appears as 960 and 240.
  EXPECT_NE(json.find("\"Monsters\":[{\"Kind\":1,\"WorldX\":960,\"WorldY\":240,\"Busy\":false,\"ScoreValue\":100,"
                      "\"Serial\":1,\"HitTimer\":0,\"Phase\":0,\"Counter\":0,\"Energy\":2,\"Direction\":3,"),
            std::string::npos)
      << json;
}

} // namespace

namespace {

// A shot's hit lights the monster up white for its first four frames, drawn over it and never in its shape;
// a fall's stun (HitTimer 10) and the later red flashing do not.
TEST(MonsterDamage, AHitMonsterFlashesWhiteForItsFirstFourFrames) {
  TMonsterRig rig;
  TMonster& wizard = rig.Spawn(M::Wizard, 7, 9);
  // Sets the timer, draws the monster alone in a scene of its own and counts the white overlays.
  // HitTimer is written directly, so no hit or tick is needed to reach a given frame.
  auto whiteDraws = [&](std::uint8_t hitTimer) {
    wizard.HitTimer = hitTimer;
    rig.form.KeshScreen.BeginScene();
    wizard.DoDraw();
    long n = 0;
    // Each matching call adds one. It must use the monster's own list and image, be additive, and
    // be white; the mask drops the top byte of the colour, so its strength may vary.
    for (const TDrawCall& c : rig.form.KeshScreen.CurrentFrame().calls)
      n += c.list == wizard.ImageList->Name() && c.image == wizard.ImageIndex && c.additive && c.blend == bmAlphaAdd &&
           (c.color & 0xFFFFFFu) == 0xFFFFFFu;
    rig.form.KeshScreen.EndScene();
    return n;
  };
  EXPECT_EQ(whiteDraws(0), 0);
  EXPECT_EQ(whiteDraws(TMonster::kStunTicks), 1);
  // The timer counts down, so kStunTicks - 3 is the fourth frame and the last white one;
  // kStunTicks - 4 is the first without it.
  EXPECT_EQ(whiteDraws(TMonster::kStunTicks - 3), 1);
  EXPECT_EQ(whiteDraws(TMonster::kStunTicks - 4), 0);
  EXPECT_EQ(whiteDraws(10), 0);
}

} // namespace
