// Monster behaviour: the frozen stage, the light by distance, walkers between walls and edges, the mummy's
// fall, the skeletor's rise, the recovery from a hit, the wizard's spell and the shadows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MonsterRig.h"
#include "world/StageFixture.h"

using creature_test::Live;
using creature_test::PlayerWorldX;
using creature_test::PlayerWorldY;
using monster_test::TMonsterRig;
using play_test::FloorStage;
using play_test::TFixtureStage;
using M = TMonster;

namespace {

TEST(MonsterBehaviour, AFrozenStageStopsEveryMonsterAndTintsItBlueGrey) {
  TMonsterRig rig;
  TMonster& goblin = rig.Spawn(M::Goblin, 12, 9);
  rig.Frames(7);
  const int x = goblin.WorldX, counter = goblin.Counter, anim = goblin.AnimCounter, tick = goblin.TickCounter;
  rig.player.FreezeTimer = 300;
  rig.Frames(40);
  EXPECT_EQ(goblin.WorldX, x);
  EXPECT_EQ(goblin.Counter, counter);
  EXPECT_EQ(goblin.AnimCounter, anim);
  EXPECT_EQ(goblin.TickCounter, tick);
  const int d = (std::abs(static_cast<int>(goblin.X) - 260) + std::abs(static_cast<int>(goblin.Y) - 260)) / 3;
  EXPECT_EQ(goblin.Red, 75);
  EXPECT_EQ(goblin.Green, 75);
  EXPECT_EQ(goblin.Blue, 255 - d);
  rig.player.FreezeTimer = 0;
  rig.Frames(4);
  EXPECT_NE(goblin.WorldX, x);
}

TEST(MonsterBehaviour, EveryFrameFacesItsWayAndStandsAtItsWorldPlaceOnScreen) {
  struct TCase {
    std::uint8_t code, direction, side;
    bool mirrorX, mirrorY;
  };
  const TCase cases[] = {
      {M::Goblin, M::dirLeft, 0, false, false},   {M::Goblin, M::dirRight, 0, true, false},
      {M::Goblin, M::dirNone, 0, false, false},   {M::Madbat, M::dirUp, 1, true, false},
      {M::Madbat, M::dirUp, 0, false, false},     {M::Chainsaw, M::dirNone, 0, false, false},
      {M::CeilingChainsaw, M::dirNone, 0, false, true},
  };
  for (const TCase& c : cases) {
    TMonsterRig rig;
    rig.player.FreezeTimer = 100; // no tick may change its way
    TMonster& m = rig.Spawn(c.code, 9, 6);
    m.Direction = c.direction;
    m.Side = c.side;
    m.MirrorX = !c.mirrorX;
    m.MirrorY = false;
    m.Additive = true;
    m.WorldX += 6;
    rig.Frames(1);
    EXPECT_EQ(m.MirrorX, c.mirrorX) << int(c.code) << " dir " << int(c.direction) << " side " << int(c.side);
    EXPECT_EQ(m.MirrorY, c.mirrorY) << int(c.code);
    EXPECT_FALSE(m.Additive);
    EXPECT_EQ(m.X, static_cast<float>(9 * 80 + 6 - rig.S.ScrollX));
    EXPECT_EQ(m.Y, static_cast<float>(6 * 80 - rig.S.ScrollY));
  }
}

TEST(MonsterBehaviour, IsLitByItsDistanceFromThePlayerAndFlashesRedWhenHit) {
  struct TCase {
    int dx, dy;      // from the player's world position
    int hitTimer;
    bool frozen;
    int red, green, blue; // -1: left as it was (1, 2, 3)
  };
  const TCase cases[] = {
      {0, 0, 0, false, 255, 255, 255},      // on the player: full light
      {300, 0, 0, false, 155, 155, 155},    // d = 100
      {300, 0, 16, false, 155, 5, 5},       // flashing: 16 mod 10 > 4
      {300, 0, 13, false, 155, 155, 155},   // between two flashes
      {450, 0, 16, false, 105, 0, 0},       // d = 150: green and blue stop at 0
      {300, -60, 0, true, 75, 75, 135},     // frozen, d = 120
      {500, 268, 0, false, -1, -1, -1},     // d = 256: too far, untouched
  };
  for (const TCase& c : cases) {
    TMonsterRig rig;
    // A dripper never walks and ticks every third frame, so one frame leaves HitTimer as set.
    TMonster& m = rig.SpawnAt(M::Dripper, PlayerWorldX + c.dx, PlayerWorldY + c.dy);
    m.HitTimer = static_cast<std::uint8_t>(c.hitTimer);
    m.Red = 1, m.Green = 2, m.Blue = 3;
    rig.player.FreezeTimer = c.frozen ? 100 : 0;
    rig.Frames(1);
    const bool far = c.red < 0;
    EXPECT_EQ(m.Red, far ? 1 : c.red) << c.dx << "," << c.dy;
    EXPECT_EQ(m.Green, far ? 2 : c.green) << c.dx << "," << c.dy;
    EXPECT_EQ(m.Blue, far ? 3 : c.blue) << c.dx << "," << c.dy;
  }
}

TEST(MonsterBehaviour, AWalkerBetweenTwoWallsStandsStill) {
  TFixtureStage stage = FloorStage();
  stage.Set(12, 9, 100);
  stage.Set(14, 9, 100);
  TMonsterRig rig(stage);
  TMonster& goblin = rig.Spawn(M::Goblin, 13, 9);
  rig.Ticks(goblin, 50);
  EXPECT_EQ(goblin.WorldX, 13 * 80);
  EXPECT_EQ(goblin.Direction, M::dirNone);
}

TEST(MonsterBehaviour, AWalkerPacesBetweenTheEdgesOfItsLedge) {
  TFixtureStage stage = FloorStage();
  stage.Row(5, 12, 15, 100); // a ledge with open edges at columns 11 and 16
  TMonsterRig rig(stage);
  TMonster& bear = rig.Spawn(M::Werebear, 13, 4);
  int lo = bear.WorldX, hi = bear.WorldX, turns = 0;
  std::uint8_t last = bear.Direction;
  for (int t = 0; t < 600; ++t) {
    rig.Ticks(bear, 1);
    lo = std::min(lo, bear.WorldX);
    hi = std::max(hi, bear.WorldX);
    if (bear.Direction != last) ++turns;
    last = bear.Direction;
    ASSERT_EQ(bear.WorldY, 320);
  }
  EXPECT_EQ(lo, 12 * 80);
  EXPECT_EQ(hi, 15 * 80);
  EXPECT_GE(turns, 4);
}

TEST(MonsterBehaviour, AMummySurvivesAShortFallAndDiesUnpaidOfALongOne) {
  struct TCase {
    int row;        // it starts in the air here and falls to the floor's row 9
    int frameRandom; // on the landing tick
    bool survives;
    std::uint8_t direction;
  };
  for (const TCase c : {TCase{6, 31, true, M::dirRight}, TCase{6, 30, true, M::dirLeft}, TCase{5, 31, false, 0}}) {
    TMonsterRig rig;
    TMonster& mummy = rig.Spawn(M::Mummy, 15, c.row);
    mummy.AwardScore = true;
    const int ticks = 40 * (9 - c.row); // 2 pixels a tick
    rig.Ticks(mummy, ticks);
    EXPECT_EQ(mummy.Direction, M::dirDown);
    EXPECT_EQ(mummy.ImageIndex, 30);
    rig.Ticks(mummy, 1, c.frameRandom); // the landing
    if (c.survives) {
      EXPECT_EQ(mummy.Phase, 0);
      EXPECT_EQ(mummy.Direction, c.direction);
      EXPECT_EQ(mummy.ImageIndex, 29);
      rig.Ticks(mummy, 30);
      EXPECT_FALSE(mummy.IsDead());
      EXPECT_EQ(mummy.WorldY, 720);
    } else {
      EXPECT_EQ(mummy.Energy, 0);
      EXPECT_FALSE(mummy.AwardScore);
      // It flashes for the ten ticks from the landing on, the landing tick being the first.
      rig.Ticks(mummy, 8);
      EXPECT_FALSE(mummy.IsDead());
      rig.Ticks(mummy, 1);
      EXPECT_TRUE(mummy.IsDead());
      EXPECT_EQ(rig.player.Score, 0);
      EXPECT_EQ(rig.Popups("50"), 0);
    }
  }
}

TEST(MonsterBehaviour, AGhostChoosesItsWayByTheFramesLotAndNowAndThenTowardThePlayer) {
  // Cell coordinates: kLast stands for MapMaxX or MapMaxY, kPast for one beyond.
  constexpr int kLast = -1, kPast = -2;
  struct TCase {
    int col, row, dx;    // dx: pixels past the cell corner
    std::uint8_t start;  // its Direction before the tick
    int lot, frameRandom;
    std::uint8_t expected;
  };
  // The ghost's serial is 3, so lot 3 is its turn. The player's PosX is 140 and PosY 460: a ghost in column 1
  // or row 5 lies before him, one in column 2 or row 6 beyond him.
  const TCase cases[] = {
      {10, 3, 0, M::dirNone, 0, 128, M::dirRight},   // lot 0: right
      {kLast, 3, 0, M::dirNone, 0, 128, M::dirLeft}, // ... but left at the last column
      {10, 3, 0, M::dirNone, 1, 128, M::dirLeft},    // lot 1: left
      {0, 3, 0, M::dirNone, 1, 128, M::dirRight},    // ... but right at column 0
      {10, 3, 0, M::dirNone, 2, 128, M::dirDown},    // lot 2: down
      {10, kLast, 0, M::dirNone, 2, 128, M::dirUp},  // ... but up at the last row
      {10, 3, 0, M::dirNone, 3, 128, M::dirUp},      // lot 3: up
      {10, 0, 0, M::dirNone, 3, 128, M::dirDown},    // ... but down at row 0
      {1, 3, 0, M::dirNone, 1, 4, M::dirRight},      // below 5: across toward the player's PosX
      {2, 3, 0, M::dirNone, 0, 4, M::dirLeft},
      {1, 3, 0, M::dirNone, 1, 5, M::dirLeft},       // 5 is no chase
      {10, 5, 0, M::dirNone, 3, 251, M::dirDown},    // above 250: up or down toward his PosY
      {10, 6, 0, M::dirNone, 2, 251, M::dirUp},
      {10, 5, 0, M::dirNone, 3, 250, M::dirUp},      // 250 is no chase
      {10, 3, 0, M::dirRight, 1, 128, M::dirRight},  // passing a corner off its turn: on it goes
      {10, 3, 0, M::dirRight, 3, 128, M::dirUp},     // on its turn it chooses anew
      {10, 3, 2, M::dirRight, 3, 128, M::dirRight},  // between corners it does not
      {kPast, 3, 0, M::dirRight, 0, 128, M::dirLeft}, // outside the map it chooses anew, back inside
  };
  for (const TCase& c : cases) {
    TMonsterRig rig;
    ASSERT_EQ(rig.player.PosX, 140);
    ASSERT_EQ(rig.player.PosY, 460);
    const auto cell = [](int v, int last) { return v == kLast ? last : v == kPast ? last + 1 : v; };
    const int col = cell(c.col, rig.S.MapMaxX), row = cell(c.row, rig.S.MapMaxY);
    rig.S.MonsterSerial = 2;
    TMonster& ghost = rig.SpawnAt(M::Ghost, 80 * col + c.dx, 80 * row);
    ghost.Direction = c.start;
    rig.Ticks(ghost, 1, c.frameRandom, c.lot);
    EXPECT_EQ(ghost.Direction, c.expected)
        << "cell " << col << "," << row << " +" << c.dx << " lot " << c.lot << " random " << c.frameRandom;
  }
}

TEST(MonsterBehaviour, AMonsterCallsNowAndThenOnlyOnEveryEighthFrameAndNotWhileFrozen) {
  constexpr int kGoblinCall = 14; // "Kobold"
  TFixtureStage stage = FloorStage();
  stage.Set(6, 9, 100);
  stage.Set(8, 9, 100);
  TMonsterRig rig(stage);
  rig.Spawn(M::Goblin, 7, 9); // stands between the walls, within hearing
  int calls = 0, chances = 0, offPhase = 0;
  for (int frame = 0; frame < 1600; ++frame) {
    rig.h.audio->Advance(10); // the last call has ended
    rig.h.ClearSounds();
    rig.Frames(1);
    const bool called = rig.h.Played(kGoblinCall);
    if (rig.S.AnimPhase == 0) {
      ++chances;
      calls += called;
    } else {
      offPhase += called;
    }
  }
  EXPECT_EQ(chances, 200);
  EXPECT_EQ(offPhase, 0);
  // One chance in 25: about 8 of the 200.
  EXPECT_GE(calls, 2);
  EXPECT_LE(calls, 25);
  rig.player.FreezeTimer = 10000;
  for (int frame = 0; frame < 1600; ++frame) {
    rig.h.audio->Advance(10);
    rig.h.ClearSounds();
    rig.Frames(1);
    ASSERT_FALSE(rig.h.Played(kGoblinCall)) << "frozen monsters are silent";
  }
}

TEST(MonsterBehaviour, ALargeScorpionHissesOnTheFirstTickOfItsCycleWhenTheFrameRollsBelowTen) {
  constexpr int kScorpionCall = 40; // "Scorpion"
  TFixtureStage stage = FloorStage();
  stage.Set(6, 9, 100);
  stage.Set(8, 9, 100);
  for (const int frameRandom : {9, 10}) {
    TMonsterRig rig(stage);
    TMonster& scorpion = rig.Spawn(M::LargeScorpion, 7, 9);
    std::vector<int> hissed; // AnimCounter of the ticks that hissed
    for (int tick = 0; tick < 44; ++tick) {
      rig.h.audio->Advance(10);
      rig.h.ClearSounds();
      rig.S.AnimPhase = 1; // its two frames stay clear of the ambient call
      rig.Ticks(scorpion, 1, frameRandom);
      if (rig.h.Played(kScorpionCall)) hissed.push_back(scorpion.AnimCounter);
    }
    const std::vector<int> expected = frameRandom < 10 ? std::vector<int>{0, 0} : std::vector<int>{};
    EXPECT_EQ(hissed, expected) << frameRandom;
  }
}

TEST(MonsterBehaviour, ASkeletorRisesUntouchableWhileItFadesInThenDriftsTowardThePlayer) {
  TMonsterRig rig;
  const int startX = PlayerWorldX + 300, startY = PlayerWorldY + 200;
  TMonster& skeletor = rig.SpawnAt(M::Skeletor, startX, startY);
  for (int t = 1; t <= 84; ++t) {
    rig.Ticks(skeletor, 1);
    ASSERT_EQ(skeletor.Alpha, 3 * t);
    ASSERT_FALSE(skeletor.Collisioned);
    ASSERT_EQ(skeletor.WorldY, startY - 2 * t);
    // Touching the player now does nothing to either.
    skeletor.WorldX = PlayerWorldX;
    rig.Collide();
    skeletor.WorldX = startX;
    ASSERT_EQ(rig.player.HurtTimer, 0);
  }
  rig.Ticks(skeletor, 1);
  EXPECT_EQ(skeletor.Alpha, 255);
  EXPECT_TRUE(skeletor.Collisioned);
  const int x = skeletor.WorldX, y = skeletor.WorldY;
  rig.Frames(40); // 20 ticks: a pixel on each axis per tick toward the point over the player
  EXPECT_EQ(skeletor.WorldX, x - 20);
  EXPECT_EQ(skeletor.WorldY, y - 20);
  EXPECT_EQ(skeletor.Direction, M::dirNone);
  EXPECT_GE(skeletor.ImageIndex, 38);
  EXPECT_LE(skeletor.ImageIndex, 45);
}

TEST(MonsterBehaviour, GoblinsAndWerebearsRecoverFromAHitInHalfTheTicks) {
  struct TCase {
    std::uint8_t code;
    int ticks;     // until it walks again
    int hitImage;  // shown meanwhile (-1: unchanged)
    int walkImage;
  };
  for (const TCase c : {TCase{M::Werebear, 13, 18, 2}, TCase{M::LargeFrog, 25, -1, 48}}) {
    TMonsterRig rig;
    TMonster& m = rig.Spawn(c.code, 14, 9);
    rig.Shoot(m, 0);
    ASSERT_TRUE(m.Busy);
    ASSERT_EQ(m.HitTimer, 25);
    const int x = m.WorldX;
    // FrameRandom 200 keeps a frog from croaking or waking on its own.
    rig.Ticks(m, c.ticks - 1, 200);
    EXPECT_TRUE(m.Busy);
    EXPECT_EQ(m.WorldX, x);
    if (c.hitImage >= 0) {
      EXPECT_EQ(m.ImageIndex, c.hitImage);
    }
    rig.Ticks(m, 1, 200);
    EXPECT_FALSE(m.Busy) << int(c.code);
    EXPECT_EQ(m.HitTimer, 0);
    rig.Ticks(m, 1, 200);
    EXPECT_EQ(m.ImageIndex, c.walkImage);
    EXPECT_FALSE(m.IsDead());
  }
}

TEST(MonsterBehaviour, WizardsCastTheirSpellsTogetherOnAFrameThatRolledZero) {
  TMonsterRig rig;
  // Both within earshot of the player.
  TMonster& left = rig.Spawn(M::Wizard, 7, 9);
  TMonster& right = rig.Spawn(M::Wizard, 9, 9);
  right.Direction = M::dirRight;
  rig.Ticks(left, 60, 1);
  EXPECT_TRUE(Live<TGeschoss>(rig.form).empty());
  EXPECT_FALSE(left.Busy || right.Busy);
  rig.Ticks(left, 1, 0);
  const std::vector<TGeschoss*> spells = Live<TGeschoss>(rig.form);
  ASSERT_EQ(spells.size(), 2u);
  for (const TMonster* w : {&left, &right}) {
    EXPECT_TRUE(w->Busy);
    EXPECT_EQ(w->ImageIndex, 53);
    const bool facesRight = w->Direction == M::dirRight;
    const auto spell = std::find_if(spells.begin(), spells.end(), [&](const TGeschoss* s) {
      return s->WorldX == w->WorldX + (facesRight ? 64 : -12);
    });
    ASSERT_NE(spell, spells.end());
    EXPECT_EQ((*spell)->Kind, shSpell);
    EXPECT_EQ((*spell)->WorldY, w->WorldY + 38);
    EXPECT_EQ((*spell)->Direction, facesRight ? M::dirRight : M::dirLeft);
  }
  EXPECT_TRUE(rig.h.Played(0)) << "Magic";
  // The cast lasts 41 ticks, then it walks on.
  rig.Ticks(left, 41, 1);
  EXPECT_FALSE(left.Busy);
  EXPECT_EQ(left.ImageIndex, 52);
}

TEST(MonsterBehaviour, MonstersCastAShadowUnlessGhostlyOrAtTheLowestDetail) {
  TMonsterRig rig;
  TMonster& goblin = rig.Spawn(M::Goblin, 7, 9);
  rig.Spawn(M::Ghost, 7, 6);
  const TColor shadow = OmegaColor(0, 0, 0, 110);
  for (int detail : {2, 0}) {
    rig.S.DetailLevel = static_cast<std::uint8_t>(detail);
    rig.h.Tick();
    const auto goblins = kesh_test::DrawsOf(rig.h.LastFrame(), "Imagelistmonster", 1);
    const auto ghosts = kesh_test::DrawsOf(rig.h.LastFrame(), "Imagelistmonster", 55);
    ASSERT_EQ(goblins.size(), detail ? 2u : 1u);
    ASSERT_EQ(ghosts.size(), 1u);
    EXPECT_NE(ghosts[0].color, shadow);
    if (detail) {
      EXPECT_EQ(goblins[0].color, shadow);
      EXPECT_EQ(goblins[0].x, goblin.X + 8);
      EXPECT_EQ(goblins[0].y, goblin.Y - 4);
    }
    EXPECT_EQ(goblins.back().x, goblin.X);
    EXPECT_EQ(goblins.back().y, goblin.Y);
  }
}

} // namespace

namespace {

TEST(MonsterBehaviour, AStoneySinksUnderALowCeilingWaitsAndRisesAgain) {
  TFixtureStage stage = FloorStage();
  stage.Row(8, 12, 16, 100); // a ceiling right over the floor of row 10
  TMonsterRig rig(stage);
  TMonster& stoney = rig.Spawn(M::Stoney, 14, 9);
  const int lot = stoney.Serial % 4, other = (lot + 1) % 4;
  rig.Ticks(stoney, 20, 128, other);
  EXPECT_EQ(stoney.Phase, 0) << "only on its turn";
  // It walks on; on the next aligned tick of its turn it starts to sink.
  for (int t = 0; t < 40 && stoney.Phase == 0; ++t) rig.Ticks(stoney, 1, 128, lot);
  ASSERT_EQ(stoney.Phase, 2);
  EXPECT_TRUE(stoney.Busy);
  EXPECT_EQ(stoney.ImageIndex, 37);
  const int x = stoney.WorldX;
  EXPECT_EQ(x % 80, 0);
  int lowest = 7;
  for (int t = 0; t < 16; ++t) {
    rig.Ticks(stoney, 1, 128, lot);
    lowest = std::min(lowest, stoney.Pattern());
  }
  EXPECT_EQ(stoney.Phase, 18);
  EXPECT_EQ(lowest, 1);
  // Sunk: it waits for a frame of its turn that rolls below 10.
  rig.Ticks(stoney, 30, 50, lot);
  rig.Ticks(stoney, 30, 5, other);
  EXPECT_EQ(stoney.Phase, 18);
  EXPECT_EQ(stoney.Pattern(), 0);
  rig.Ticks(stoney, 1, 5, lot);
  EXPECT_EQ(stoney.Phase, 19);
  rig.Ticks(stoney, 17, 128, other);
  EXPECT_EQ(stoney.Phase, 36);
  EXPECT_EQ(stoney.Pattern(), 7);
  EXPECT_TRUE(stoney.Busy);
  EXPECT_EQ(stoney.WorldX, x) << "it does not walk while it sinks and rises";
  rig.Ticks(stoney, 1, 128, other);
  EXPECT_FALSE(stoney.Busy);
  EXPECT_EQ(stoney.Phase, 0);
  EXPECT_EQ(stoney.ImageIndex, 36);
}

TEST(MonsterBehaviour, AFrogCroaksInPlaceOnALuckyFrameOfItsTurnAndStopsOnAnother) {
  TMonsterRig rig;
  TMonster& frog = rig.Spawn(M::LargeFrog, 12, 9);
  const int lot = frog.Serial % 4;
  rig.Ticks(frog, 16, 20, (lot + 1) % 4);
  EXPECT_FALSE(frog.Busy) << "not its turn";
  // Phase reaches the next multiple of 8 on a frame of its turn that rolls below 35.
  while (frog.Phase % 8 != 7) rig.Ticks(frog, 1, 200, lot);
  rig.Ticks(frog, 1, 20, lot);
  EXPECT_TRUE(frog.Busy);
  EXPECT_EQ(frog.TickPeriod, 2);
  EXPECT_EQ(frog.ImageIndex, 49);
  const int x = frog.WorldX;
  rig.Ticks(frog, 7, 200, lot);
  EXPECT_EQ(frog.WorldX, x);
  rig.Ticks(frog, 1, 100, lot); // on its turn, below 150 and not below 35: it stops
  EXPECT_FALSE(frog.Busy);
  EXPECT_EQ(frog.TickPeriod, 1);
  EXPECT_EQ(frog.ImageIndex, 48);
}

} // namespace
