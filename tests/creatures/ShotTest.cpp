// Shots: where the player's leave from, flight and walls, rockets blasting, jars and urns breaking,
// fireballs and spells on the player, the spell's homing, trails and the end of range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "CreatureHarness.h"
#include "creatures/Monster.h"
#include "creatures/Particle.h"
#include "world/StageFixture.h"

using creature_test::Live;
using creature_test::OnlyShot;
using creature_test::Particles;
using creature_test::PlayerWorldX;
using creature_test::PlayerWorldY;
using creature_test::ShotAt;
using creature_test::StartReady;
using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

namespace {
constexpr std::uint8_t Left = TPlayer::dirLeft, Right = TPlayer::dirRight;
constexpr int Row = 9; // the player's row
// The height at which the player's own bullets leave, the same 50 pixels below his corner that the
// rifle test expects, so a shot placed here flies along his row.
constexpr int ShotY = PlayerWorldY + 50;
} // namespace

// Looks at each shot before any frame has run, so Age is still 0 and the position is the one
// CreateShot worked out. Each pair of kind and direction gets a fresh stage, which keeps one shot
// alive at a time.
TEST(Shot, EachKindTakesItsPictureAndDrawsWithAShadow) {
  struct TCase {
    std::uint8_t kind;
    int image;
    bool leftPattern; // pattern 1 when travelling left
    bool glows;       // additive at alpha 180
  };
  for (const TCase c : {TCase{shBullet, 0, true, false}, TCase{shRocket, 25, true, false},
                        TCase{shFireball, 27, false, true}, TCase{shSpell, 54, false, true}})
    for (const std::uint8_t direction : {Left, Right}) {
      TPlayHarness h;
      StartReady(h, FloorStage());
      const TKeshState& s = h.S;
      h.form->CreateShot(c.kind, direction, 100.4f, 200.6f);
      TGeschoss* shot = OnlyShot(*h.form);
      ASSERT_NE(shot, nullptr);
      const std::string what = std::to_string(c.kind) + (direction == Left ? " left" : " right");
      EXPECT_EQ(shot->Kind, c.kind) << what;
      EXPECT_EQ(shot->Direction, direction) << what;
      // CreateShot takes screen coordinates, and the shot lands on the nearest whole world pixel:
      // 100.4 gives ScrollX + 100 and 200.6 gives ScrollY + 201. One fraction lies below a half
      // and one above, so plain truncation would fail on the second.
      EXPECT_EQ(shot->WorldX, s.ScrollX + 100) << what;
      EXPECT_EQ(shot->WorldY, s.ScrollY + 201) << what;
      EXPECT_EQ(shot->Age, 0);
      EXPECT_EQ(shot->ImageIndex, c.image) << what;
      EXPECT_EQ(shot->Pattern(), c.leftPattern && direction == Left ? 1 : 0) << what;
      EXPECT_EQ(shot->Additive, c.glows) << what;
      EXPECT_EQ(shot->Alpha, c.glows ? 180 : 255) << what;
      EXPECT_EQ(shot->Name, "geschoss");
      EXPECT_EQ(shot->Z(), 0);
      EXPECT_EQ(shot->Width, 8) << "the image's tile";
      EXPECT_EQ(shot->Height, 8);
      EXPECT_TRUE(shot->Collisioned);
      EXPECT_TRUE(shot->PixelCheck);

      // Drawn by hand inside its own scene instead of through a tick, because a tick would also
      // move the shot and age it.
      h.form->KeshScreen.BeginScene();
      shot->DoDraw();
      h.form->KeshScreen.EndScene();
      const std::vector<TDrawCall> draws =
          kesh_test::DrawsOf(h.form->KeshScreen.LastFrame(), "Imagelistmonster", c.image);
      ASSERT_EQ(draws.size(), 2u) << what;
      EXPECT_EQ(draws[0].color, OmegaColor(0, 0, 0, 110)) << "the shadow first";
      // The shadow lies 8 pixels to the right of the shot and 4 above it. It has to be the first
      // of the two draws, or it would darken the shot itself.
      EXPECT_EQ(draws[0].x, shot->X + 8);
      EXPECT_EQ(draws[0].y, shot->Y - 4);
      EXPECT_EQ(draws[1].x, shot->X);
      EXPECT_EQ(draws[1].y, shot->Y);
      EXPECT_EQ(draws[1].additive, c.glows) << what;
      EXPECT_EQ(draws[1].pattern, shot->Pattern());
    }
}

TEST(Shot, ThePlayersBulletAndRocketLeaveFromHisRifleAndBazooka) {
  TPlayHarness h;
  TPlayer& p = StartReady(h, FloorStage());
  h.Press(inFire);
  h.Tick(); // released: the bullet leaves and makes its first move in the same frame
  TGeschoss* bullet = OnlyShot(*h.form);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->Kind, shBullet);
  EXPECT_EQ(bullet->Direction, Left);
  // The bullet starts at the player's own X and has already made one move of 4 pixels to the left.
  EXPECT_EQ(bullet->WorldX, PlayerWorldX - 4);
  EXPECT_EQ(bullet->WorldY, PlayerWorldY + 50);
  EXPECT_EQ(bullet->Pattern(), 1); // drawn travelling left
  EXPECT_EQ(bullet->Name, "geschoss");
  // The bullet must be gone before the rocket is fired: the wait for the rocket below stops as
  // soon as OnlyShot finds a shot, and would stop at once on the old bullet.
  for (int i = 0; i < 400 && OnlyShot(*h.form); ++i) h.Tick();
  ASSERT_EQ(OnlyShot(*h.form), nullptr) << "out of range";

  p.Facing = Right;
  h.Press(inFire2);
  // Stops in the first frame that has the rocket, so it has made exactly one move when its
  // position is read. Facing right it starts 64 pixels from the player's X, and that move adds 4.
  for (int i = 0; i < 200 && !OnlyShot(*h.form); ++i) h.Tick();
  TGeschoss* rocket = OnlyShot(*h.form);
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->Kind, shRocket);
  EXPECT_EQ(rocket->Direction, Right);
  EXPECT_EQ(rocket->WorldX, PlayerWorldX + 64 + 4);
  EXPECT_EQ(rocket->WorldY, PlayerWorldY + 38);
  EXPECT_EQ(rocket->Pattern(), 0);
}

TEST(Shot, FliesFourPixelsAFrameAndEndsInTheFirstBlockingCell) {
  struct TCase {
    std::uint8_t direction;
    int wallColumn;
    int lastX; // the shot's last position before it enters the wall cell
  };
  // Cells are 80 pixels wide. Column 2 covers 160 to 239, so 240 is the last free position going
  // left; column 8 begins at 640, so 636 is the last one going right.
  for (const TCase c : {TCase{Left, 2, 240}, TCase{Right, 8, 636}}) {
    TPlayHarness h;
    TFixtureStage stage = FloorStage();
    stage.Set(c.wallColumn, Row, 100);
    StartReady(h, stage);
    const std::int32_t wall = h.form->TileGrid.At(c.wallColumn, Row); // setup may decorate it
    ShotAt(*h.form, shBullet, c.direction, PlayerWorldX, ShotY);
    // Number of moves to the last free position. Going left, both the distance and the step are
    // negative, so the count comes out positive in both cases.
    const int frames = (c.lastX - PlayerWorldX) / (c.direction == Left ? -4 : 4);
    for (int i = 1; i <= frames; ++i) {
      h.Tick();
      TGeschoss* shot = OnlyShot(*h.form);
      ASSERT_NE(shot, nullptr) << "frame " << i;
      ASSERT_EQ(shot->WorldX, PlayerWorldX + (c.direction == Left ? -4 : 4) * i);
      ASSERT_EQ(shot->Age, i);
    }
    // One more move reaches 236 or 640, the first position inside the wall cell, and the shot ends
    // in that same frame.
    h.Tick();
    EXPECT_EQ(OnlyShot(*h.form), nullptr);
    EXPECT_EQ(h.form->TileGrid.At(c.wallColumn, Row), wall) << "a bullet leaves walls alone";
    EXPECT_EQ(h.S.QuakeTimer, 0);
  }
}

TEST(Shot, ARocketBlastsTheWallItEndsAtButNotTheHardWallOrAGate) {
  struct TCase {
    std::int32_t cell;
    std::int32_t after;
    bool blast; // sound, quake and debris
  };
  // Blasting and clearing the cell are separate results: 110 gives sound, quake and debris but
  // keeps its cell, while 1100 gives neither. 109 is cleared although its neighbour 110 is not,
  // which pins the edge between the two.
  for (const TCase c : {TCase{100, 0, true}, TCase{205, 0, true}, TCase{299, 0, true}, TCase{110, 110, true},
                        TCase{1100, 1100, false}, TCase{109, 0, true}}) {
    TPlayHarness h;
    TFixtureStage stage = FloorStage();
    stage.Set(8, Row, c.cell);
    StartReady(h, stage);
    // Placed where the player's own rocket leaves when he faces right, without waiting for him to
    // fire it.
    ShotAt(*h.form, shRocket, Right, PlayerWorldX + 64, PlayerWorldY + 38);
    for (int i = 0; i < 200 && OnlyShot(*h.form); ++i) h.Tick();
    ASSERT_EQ(OnlyShot(*h.form), nullptr) << c.cell;
    EXPECT_EQ(h.form->TileGrid.At(8, Row), c.after) << c.cell;
    EXPECT_EQ(h.Played(10), c.blast) << c.cell;
    // The loop above stops in the frame the rocket ends, so the timer still has its full 20;
    // further ticks before this check could change it.
    EXPECT_EQ(h.S.QuakeTimer, c.blast ? 20 : 0) << c.cell;
    for (const int debris : {26, 31})
      EXPECT_EQ(Particles(*h.form, debris) > 0, c.blast) << c.cell << " debris " << debris;
  }
}

TEST(Shot, BreaksEveryJarAndUrnOnItsWayAndFliesOn) {
  struct TCase {
    std::uint8_t direction;
    int first, second, wall; // columns of two breakables in a row and the wall behind them
  };
  // The two breakables stand side by side, so a shot that ended at the first or skipped the second
  // would be noticed. Going left, the wall is column 0.
  for (const std::int32_t breakable : {310, 370})
    for (const TCase c : {TCase{Right, 7, 8, 11}, TCase{Left, 3, 2, 0}}) {
      TPlayHarness h;
      TFixtureStage stage = FloorStage();
      stage.Set(c.first, Row, breakable);
      stage.Set(c.second, Row, breakable);
      stage.Set(c.wall, Row, 100);
      StartReady(h, stage);
      ShotAt(*h.form, shBullet, c.direction, PlayerWorldX, ShotY);
      bool shards = false;
      int frames = 0;
      for (; frames < 300 && OnlyShot(*h.form); ++frames) {
        h.Tick();
        // Remembered from frame to frame, so the test does not depend on the shards still being
        // there when the shot reaches the wall.
        shards = shards || Particles(*h.form, 26) > 0;
      }
      const std::string what = std::to_string(breakable) + (c.direction == Left ? " left" : " right");
      // Both broke (their breaking runs on in the front layer) and the shot went on to the wall.
      for (const int col : {c.first, c.second}) {
        // A broken cell counts upwards from its starting value, so 310 must now be within 311 to
        // 318, and 370 within 371 to 378.
        EXPECT_GT(h.form->TileGrid.At(col, Row), breakable) << what;
        EXPECT_LE(h.form->TileGrid.At(col, Row), breakable + 8) << what;
      }
      // Breaking things costs the shot no frames. Going right it ends on entering column 11 at
      // 880; going left, 80 still belongs to column 1 and the next step, 76, is the first position
      // in column 0.
      EXPECT_EQ(frames, std::abs(c.wall * 80 + (c.direction == Left ? 76 : 0) - PlayerWorldX) / 4) << what;
      EXPECT_TRUE(shards) << what;
      EXPECT_TRUE(h.Played(breakable == 310 ? 10 : 25)) << what; // "implosion", "klirr"
    }
}

TEST(Shot, AShotUrnReleasesItsItemThirtyPixelsAboveItsCell) {
  TPlayHarness h;
  TFixtureStage stage = FloorStage();
  stage.Set(8, Row, 370);
  StartReady(h, stage);
  ShotAt(*h.form, shBullet, Right, PlayerWorldX, ShotY);
  std::vector<TItem*> items;
  for (int i = 0; i < 200 && items.empty(); ++i) {
    h.Tick();
    items = Live<TItem>(*h.form);
  }
  ASSERT_EQ(items.size(), 1u);
  // The item appears when the breaking urn has counted from 370 to 376, not in the frame of the
  // hit. The loop stops in the first frame with an item, so both values belong to the same moment.
  EXPECT_EQ(h.form->TileGrid.At(8, Row), 376);
  EXPECT_LE(items[0]->Kind, 9); // a treasure, the heart or the orange drink
  // Made in the front layer after the sprites moved: it has not moved yet.
  EXPECT_EQ(items[0]->WorldX, 8 * 80);
  EXPECT_EQ(items[0]->WorldY, Row * 80 - 30);
}

TEST(Shot, FireballsAndSpellsHurtThePlayerUnlessAHitOrADrinkProtectsHim) {
  struct TCase {
    const char* what;
    std::uint8_t kind;
    std::int32_t TPlayer::*drink; // set to 100, or null
    std::uint8_t hurt;            // HurtTimer at the start
    std::uint8_t energy;
    bool harmed, shotEnds;
  };
  // There are three outcomes: harmed and the shot ends, unharmed and it flies on (still hurt,
  // ShieldTimer, or one of the player's own kinds), and unharmed but the shot ends (DestroyTimer,
  // FreezeTimer). BonusTimer gives no protection.
  const TCase cases[] = {
      {"fireball", shFireball, nullptr, 0, 11, true, true},
      {"spell", shSpell, nullptr, 0, 11, true, true},
      {"fireball while hurt", shFireball, nullptr, 20, 11, false, false},
      {"orange drink", shFireball, &TPlayer::ShieldTimer, 0, 11, false, false},
      {"spell, orange drink", shSpell, &TPlayer::ShieldTimer, 0, 11, false, false},
      {"yellow drink", shFireball, &TPlayer::DestroyTimer, 0, 11, false, true},
      {"green drink", shSpell, &TPlayer::FreezeTimer, 0, 11, false, true},
      {"red drink", shFireball, &TPlayer::BonusTimer, 0, 11, true, true},
      {"bullet", shBullet, nullptr, 0, 11, false, false},
      {"rocket", shRocket, nullptr, 0, 11, false, false},
      {"last heart", shFireball, nullptr, 0, 4, true, true},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    TPlayer& p = StartReady(h, FloorStage());
    if (c.drink) p.*c.drink = 100;
    p.HurtTimer = c.hurt;
    p.Energy = c.energy;
    // Starts overlapping the player, so a single tick is enough for the hit. A spell this young
    // still stands in place, so it has to touch him from the start.
    ShotAt(*h.form, c.kind, Left, PlayerWorldX + 30, PlayerWorldY + 30);
    h.Tick();
    EXPECT_EQ(p.Energy, c.harmed ? c.energy - 1 : c.energy) << c.what;
    EXPECT_EQ(OnlyShot(*h.form) == nullptr, c.shotEnds) << c.what;
    EXPECT_EQ(h.Played(1), c.harmed) << c.what; // "Hit"
    if (c.harmed) {
      EXPECT_EQ(p.HurtTimer, 30) << c.what;
      EXPECT_GE(h.S.HeartFlash, 99) << c.what; // the HUD has counted it once
      EXPECT_GT(Particles(*h.form, 16), 0) << c.what;
    }
    // Going from 4 to 3 energy changes GameState from 1 to 5, while going from 11 to 10 leaves it
    // at 1.
    EXPECT_EQ(h.S.GameState, c.energy == 4 ? 5 : 1) << c.what;
  }
}

// Run with both directions because the spell ignores the one it was given: launched to the left,
// it still travels right to the player.
TEST(Shot, ASpellFormsInPlaceThenHomesOnThePlayerThroughWalls) {
  for (const std::uint8_t direction : {Left, Right}) {
    TPlayHarness h;
    TFixtureStage stage = FloorStage();
    stage.Set(2, Row, 100);
    stage.Set(3, Row, 100);
    TPlayer& p = StartReady(h, stage);
    const int startX = PlayerWorldX - 300;
    ShotAt(*h.form, shSpell, direction, startX, PlayerWorldY);
    // For ages 1 to 39 it stands still and shows a new pattern every 5 frames, from 0 up to 7 at
    // age 35.
    for (int age = 1; age < 40; ++age) {
      h.Tick();
      TGeschoss* spell = OnlyShot(*h.form);
      ASSERT_NE(spell, nullptr);
      ASSERT_EQ(spell->WorldX, startX) << "age " << age;
      ASSERT_EQ(spell->Pattern(), age / 5);
    }
    int lastX = startX;
    // Ends when the player loses energy or the spell is gone. The age limit is generous: 300
    // pixels at up to 5 pixels every 5th frame take about 300 frames after the first 40.
    while (p.Energy == 11) {
      h.Tick();
      TGeschoss* spell = OnlyShot(*h.form);
      if (!spell) break;
      ASSERT_LE(spell->Age, 600) << "never arrived";
      ASSERT_TRUE(spell->Age % 5 == 0 || spell->WorldX == lastX) << "moves on every 5th frame only";
      ASSERT_GE(spell->WorldX, lastX);
      ASSERT_LE(spell->WorldX - lastX, 5);
      ASSERT_GE(spell->Pattern(), 8);
      ASSERT_LE(spell->Pattern(), 15);
      lastX = spell->WorldX;
    }
    EXPECT_EQ(p.Energy, 10);
    // Both wall cells must still block, which shows that the spell passed through them and did not
    // break them.
    EXPECT_FALSE(h.form->IsFree(2, Row));
    EXPECT_FALSE(h.form->IsFree(3, Row));
  }
}

TEST(Shot, ASpellThatNeverHitsEndsAfterEightHundredFrames) {
  TPlayHarness h;
  TPlayer& p = StartReady(h, FloorStage());
  ShotAt(*h.form, shSpell, Left, PlayerWorldX - 200, PlayerWorldY);
  // Alive up to age 804 and gone at 805, the first multiple of 5 after 800, in step with a spell
  // that moves on every 5th frame only. The shield is renewed before each tick so that it cannot
  // run out and let a hit end the spell early.
  for (int age = 1; age <= 804; ++age) {
    p.ShieldTimer = 100; // it passes through him, circling
    h.Tick();
    ASSERT_NE(OnlyShot(*h.form), nullptr) << "age " << age;
  }
  h.Tick();
  EXPECT_EQ(OnlyShot(*h.form), nullptr);
  EXPECT_EQ(p.Energy, 11);
}

TEST(Shot, EachKindLeavesItsTrailEverySixthFrame) {
  struct TCase {
    std::uint8_t kind;
    int particle; // -1: none
  };
  for (const TCase c : {TCase{shBullet, -1}, TCase{shRocket, 5}, TCase{shFireball, 3}, TCase{shSpell, 54}}) {
    TPlayHarness h;
    StartReady(h, FloorStage());
    ShotAt(*h.form, c.kind, Right, PlayerWorldX + 100, PlayerWorldY);
    // Checked on both sides of the edge: nothing after five frames, then exactly one particle
    // after the sixth. A bullet must still have none.
    h.Tick(5);
    EXPECT_EQ(Live<TParticle>(*h.form).size(), 0u) << int(c.kind);
    h.Tick();
    if (c.particle < 0) EXPECT_EQ(Live<TParticle>(*h.form).size(), 0u);
    else EXPECT_EQ(Particles(*h.form, c.particle), 1) << int(c.kind);
  }
}

TEST(Shot, AShotFarOutOfViewEnds) {
  TPlayHarness h;
  StartReady(h, FloorStage()); // row 9 is open to the right
  ShotAt(*h.form, shBullet, Right, PlayerWorldX, ShotY);
  int frames = 0;
  // The limit of 1000 frames keeps a shot that never ends from hanging the test.
  while (OnlyShot(*h.form) && frames < 1000) {
    h.Tick();
    ++frames;
  }
  // Screen x 260 + 4 (frames - 1) > 1200 in the frame it ends.
  EXPECT_EQ(frames, 237);
}

namespace {
// Monsters made at cells of the player's row through CreateMonster; the last one made.
TMonster& SpawnMonster(TKeshForm& form, std::uint8_t kind, int col) {
  form.CreateMonster(kind, col * 80, Row * 80);
  const std::vector<TMonster*> monsters = Live<TMonster>(form);
  // Finds the new monster by kind and exact corner, for example (640, 720) for column 8. This
  // works because no frame has run since CreateMonster, so it has not moved; two of one kind in
  // the same cell could not be told apart.
  for (TMonster* m : monsters)
    if (m->Kind == kind && m->WorldY == Row * 80 && m->WorldX == col * 80) return *m;
  throw std::runtime_error("no monster made");
}
// Shots cross the monsters' opaque corner (the fixture's patterns are 8 x 8 at the top left).
constexpr int MonsterShotY = Row * 80 + 2;
} // namespace

TEST(Shot, ABulletPassesThroughARatAndStopsAtTheMonsterBehindIt) {
  TPlayHarness h;
  StartReady(h, FloorStage()); // nothing stops a shot on row 9 to the right
  TMonster& rat = SpawnMonster(*h.form, TMonster::Rat, 8);
  TMonster& goblin = SpawnMonster(*h.form, TMonster::Goblin, 11);
  const std::uint8_t ratEnergy = rat.Energy;
  ShotAt(*h.form, shBullet, Right, PlayerWorldX + 80, MonsterShotY);
  int frames = 0;
  // Stops in the frame the shot ends. The goblin is then stunned with no energy left but still in
  // the list, so its fields can be read; after more ticks it could be gone.
  for (; frames < 300 && OnlyShot(*h.form); ++frames) h.Tick();
  // Without a hit the bullet would fly on for 217 frames, since 340 + 4 * 216 = 1204 is its first
  // screen x beyond 1200.
  EXPECT_LT(frames, 150) << "it ended at the goblin, long before the end of its range";
  EXPECT_EQ(rat.Energy, ratEnergy) << "the rat is not harmed";
  EXPECT_EQ(rat.HitTimer, 0);
  EXPECT_EQ(goblin.Energy, 0) << "the goblin took the bullet";
  EXPECT_GT(goblin.HitTimer, 0);
}

TEST(Shot, ARocketHitsEveryMonsterOnItsWayAndEndsAtTheWall) {
  TPlayHarness h;
  TFixtureStage stage = FloorStage();
  stage.Set(14, Row, 100);
  StartReady(h, stage);
  std::vector<TMonster*> waiting = {&SpawnMonster(*h.form, TMonster::Goblin, 8),
                                    &SpawnMonster(*h.form, TMonster::Werebear, 11)};
  ShotAt(*h.form, shRocket, Right, PlayerWorldX + 80, MonsterShotY);
  int frames = 0;
  for (; frames < 300 && OnlyShot(*h.form); ++frames) {
    h.Tick();
    // A hit monster falls when its stun has run out; a dead one has left the list.
    const std::vector<TMonster*> live = Live<TMonster>(*h.form);
    // Monsters are struck off during the flight, since one hit early may have left the list before
    // the rocket reaches the wall. The search in the live list must come first: it keeps Energy
    // from being read through a pointer to a monster that is gone.
    std::erase_if(waiting, [&](TMonster* m) {
      return std::find(live.begin(), live.end(), m) == live.end() || m->Energy == 0;
    });
  }
  EXPECT_TRUE(waiting.empty()) << waiting.size() << " monsters were not hit";
  // The exact count shows that neither hit delayed the rocket: it covers the distance to column
  // 14, at 1120, in steps of 4 pixels.
  EXPECT_EQ(frames, (14 * 80 - PlayerWorldX - 80) / 4) << "it flew on to the wall";
  EXPECT_EQ(h.form->TileGrid.At(14, Row), 0);
}
