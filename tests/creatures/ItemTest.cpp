// Items: what touching each kind does, what is refused and stays, the drinks' time and auras, keys at
// locked doors, the map screen and back, settling onto the grid, gems on ropes, and the runner's state.
#include <gtest/gtest.h>

#include <functional>

#include "CreatureHarness.h"
#include "creatures/FloatingText.h"
#include "creatures/Particle.h"
#include "sim/StateJson.h"

using creature_test::Live;
using creature_test::Particles;
using creature_test::PlayerWorldX;
using creature_test::PlayerWorldY;
using creature_test::ShotAt;
using creature_test::StartReady;
using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

namespace {
// The row the player stands in, directly above the floor of row 10.
constexpr int Row = 9;

// An item of the kind made on the player and one frame played: he touches it.
void TouchItem(TPlayHarness& h, std::uint8_t kind) {
  // The item shares the player's top-left corner, so the two 80 x 80 boxes coincide and one frame
  // is enough for the touch.
  h.form->CreateItem(PlayerWorldX, PlayerWorldY, kind);
  h.Tick();
}

// Compares the whole text, so "50" does not match a popup of "500". Live leaves out texts that are
// already dead.
bool PopupShows(TKeshForm& form, const std::string& text) {
  for (const TText* t : Live<TText>(form))
    if (t->Text == text) return true;
  return false;
}
} // namespace

TEST(Item, EachKindShowsItsImageAndPattern) {
  struct TCase {
    int firstCode, lastCode, image; // the first code shows pattern 0, the next 1, ...
  };
  // Treasures and the heart, the drinks to the rocket pack, the keys and the money-pot.
  for (const TCase c : {TCase{0, 8, 4}, TCase{9, 17, 5}, TCase{18, 20, 6}}) {
    for (int code = c.firstCode; code <= c.lastCode; ++code) {
      // A fresh game for each code keeps the list at exactly one item.
      TPlayHarness h;
      StartReady(h, FloorStage());
      // Placed at (240, 320), well away from the player at (400, 720), and no frame is played, so
      // the item is seen just as it was created.
      h.form->CreateItem(3 * 80, 4 * 80, static_cast<std::uint8_t>(code));
      const std::vector<TItem*> items = Live<TItem>(*h.form);
      ASSERT_EQ(items.size(), 1u) << code;
      const TItem& item = *items[0];
      EXPECT_EQ(item.Kind, code);
      EXPECT_EQ(item.ImageIndex, c.image) << code;
      // The pattern counts from the first code of its image: code 12 shows image 5 with pattern 12
      // - 9 = 3.
      EXPECT_EQ(item.Pattern(), code - c.firstCode) << code;
      EXPECT_EQ(item.Name, "item");
      EXPECT_EQ(item.Z(), 0);
      EXPECT_EQ(item.Width, 80);
      EXPECT_EQ(item.Height, 80);
      EXPECT_TRUE(item.Collisioned);
      EXPECT_TRUE(item.PixelCheck);
      EXPECT_EQ(item.WorldX, 240);
      EXPECT_EQ(item.WorldY, 320);
    }
  }
}

// Plays every paying kind twice, without and with a running BonusTimer, each time in a new game so
// that scores, popups and sounds cannot mix.
TEST(Item, TreasureMoneyAndGemsPayTheirValueFiveTimesDuringTheRedDrink) {
  struct TCase {
    std::uint8_t kind;
    int value;
  };
  const TCase cases[] = {{0, 500}, {1, 100}, {2, 200}, {3, 100}, {4, 50},   {5, 50}, {6, 100},
                         {7, 300}, {13, 250}, {14, 250}, {20, 500}, {21, 50}};
  for (const TCase c : cases)
    for (const bool bonus : {false, true}) {
      TPlayHarness h;
      TPlayer& p = StartReady(h, FloorStage());
      // A score that is not zero tells adding the value apart from overwriting the score.
      p.Score = 1000;
      if (bonus) p.BonusTimer = 100;
      TouchItem(h, c.kind);
      // With the red drink a kind worth 500 pays 2500, and the popup must show that multiplied
      // amount, not the plain value.
      const int paid = bonus ? 5 * c.value : c.value;
      EXPECT_EQ(p.Score, 1000 + paid) << int(c.kind) << (bonus ? " red drink" : "");
      EXPECT_TRUE(Live<TItem>(*h.form).empty()) << int(c.kind);
      EXPECT_TRUE(h.Played(28)) << int(c.kind); // "crystal"
      EXPECT_TRUE(PopupShows(*h.form, std::to_string(paid))) << int(c.kind);
      EXPECT_GT(Particles(*h.form, 65), 0) << int(c.kind);
    }
}

TEST(Item, EachOtherKindGivesItsEffectOrStaysForLater) {
  // Each case prepares the player with `before`, touches the item, then runs `check`. An empty
  // `before` leaves the values of a new game, which are already full for energy, bullets and
  // rockets.
  struct TCase {
    const char* what;
    std::uint8_t kind;
    std::function<void(TPlayer&)> before;
    std::function<void(const TPlayer&, const TKeshState&)> check;
    int sound; // -1: none
    bool taken;
  };
  const TCase cases[] = {
      {"heart", TItem::Heart, [](TPlayer& p) { p.Energy = 10; },
       [](const TPlayer& p, const TKeshState& s) {
         // 11 is full energy: a heart raises 10 to 11, while the next case leaves the heart lying
         // at 11.
         EXPECT_EQ(p.Energy, 11);
         EXPECT_EQ(s.HeartFlash, 0);
       },
       19, true},
      {"heart at full energy", TItem::Heart, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.Energy, 11); }, -1, false},
      {"bullets from 15", TItem::BulletPack, [](TPlayer& p) { p.Bullets = 15; },
       [](const TPlayer& p, const TKeshState&) {
         // A pack adds 6 bullets up to a limit of 18: 15 + 6 = 21 is cut to 18, while 10 + 6 = 16
         // fits.
         EXPECT_EQ(p.Bullets, 18);
         EXPECT_EQ(p.NoAmmoTimer, 10);
       },
       36, true},
      {"bullets from 10", TItem::BulletPack, [](TPlayer& p) { p.Bullets = 10; },
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.Bullets, 16); }, 36, true},
      {"bullets full", TItem::BulletPack, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) {
         EXPECT_EQ(p.Bullets, 18);
         EXPECT_EQ(p.NoAmmoTimer, 0);
       },
       -1, false},
      {"rocket from 6", TItem::RocketPack, [](TPlayer& p) { p.Rockets = 6; },
       [](const TPlayer& p, const TKeshState&) {
         // A rocket pack adds a single rocket, and 7 is the limit.
         EXPECT_EQ(p.Rockets, 7);
         EXPECT_EQ(p.NoAmmoTimer, 8);
       },
       6, true},
      {"rockets full", TItem::RocketPack, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.Rockets, 7); }, -1, false},
      {"silver key", TItem::SilverKey, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) {
         EXPECT_TRUE(p.HasSilverKey);
         EXPECT_FALSE(p.HasGoldenKey);
       },
       28, true},
      {"golden key", TItem::GoldenKey, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) {
         EXPECT_TRUE(p.HasGoldenKey);
         EXPECT_FALSE(p.HasSilverKey);
       },
       28, true},
      {"map", TItem::MapItem, [](TPlayer&) {},
       [](const TPlayer&, const TKeshState& s) {
         // The map changes the game state within the frame of the touch and remembers gsPlay as
         // the state to return to.
         EXPECT_EQ(s.GameState, gsOverviewMap);
         EXPECT_EQ(s.PreviousState, gsPlay);
         EXPECT_EQ(s.ScreenTimer, 700);
       },
       37, true},
      {"orange drink", TItem::OrangeDrink, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.ShieldTimer, DrinkTime); }, 30, true},
      {"red drink", TItem::RedDrink, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.BonusTimer, DrinkTime); }, 30, true},
      {"yellow drink", TItem::YellowDrink, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.DestroyTimer, DrinkTime); }, 30, true},
      {"green drink", TItem::GreenDrink, [](TPlayer&) {},
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.FreezeTimer, DrinkTime); }, 30, true},
      {"green drink while the red works", TItem::GreenDrink, [](TPlayer& p) { p.BonusTimer = 100; },
       [](const TPlayer& p, const TKeshState&) { EXPECT_EQ(p.FreezeTimer, 0); }, -1, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPlayHarness h;
    TPlayer& p = StartReady(h, FloorStage());
    c.before(p);
    // None of these kinds pays, so the score must be the same after the touch.
    const int score = p.Score;
    TouchItem(h, c.kind);
    c.check(p, h.S);
    EXPECT_EQ(p.Score, score);
    EXPECT_EQ(Live<TItem>(*h.form).empty(), c.taken);
    // The whole list of sounds is compared, so a refused item has to be silent and a taken one may
    // play only its own sound. StartReady has cleared the sounds of the start.
    EXPECT_EQ(h.Sounds(), c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound});
  }
}

TEST(Item, ARefusedDrinkIsTakenOnceTheWorkingOneHasRunOut) {
  TPlayHarness h;
  TPlayer& p = StartReady(h, FloorStage());
  p.BonusTimer = 3;
  TouchItem(h, TItem::GreenDrink);
  int frames = 0;
  // The green drink lies on the player all along. While the red one works, each pass finds it
  // still there and the freeze not begun; the frame limit guards against a timer that never ends.
  while (p.BonusTimer > 0 && frames < 20) {
    ASSERT_EQ(Live<TItem>(*h.form).size(), 1u);
    ASSERT_EQ(p.FreezeTimer, 0);
    h.Tick();
    ++frames;
  }
  // The red drink ran out during this frame's game logic; the touch comes after it.
  EXPECT_TRUE(Live<TItem>(*h.form).empty());
  EXPECT_EQ(p.FreezeTimer, DrinkTime);
}

// Each drink is tied to its timer through a pointer to member and to the particle kind of its
// aura, so one loop can serve all four.
TEST(Item, ADrinkLastsAThousandFramesWithItsAura) {
  struct TCase {
    std::uint8_t kind;
    std::int32_t TPlayer::*timer;
    int aura;
  };
  const TCase cases[] = {{TItem::OrangeDrink, &TPlayer::ShieldTimer, 70},
                         {TItem::RedDrink, &TPlayer::BonusTimer, 72},
                         {TItem::YellowDrink, &TPlayer::DestroyTimer, 69},
                         {TItem::GreenDrink, &TPlayer::FreezeTimer, 71}};
  for (const TCase& c : cases) {
    TPlayHarness h;
    TPlayer& p = StartReady(h, FloorStage());
    TouchItem(h, c.kind);
    ASSERT_EQ(p.*c.timer, DrinkTime);
    // Sixteen frames give the aura time to send out particles. After that its own kind must be
    // present and the other three absent.
    h.Tick(16);
    for (const int aura : {69, 70, 71, 72})
      EXPECT_EQ(Particles(*h.form, aura) > 0, aura == c.aura) << int(c.kind) << " aura " << aura;
    // Counting starts at the 16 frames already played, so the total covers the whole drink; one
    // frame either way of 1000 is allowed.
    int frames = 16;
    while (p.*c.timer > 0 && frames < 2000) {
      h.Tick();
      ++frames;
    }
    EXPECT_GE(frames, 999) << int(c.kind);
    EXPECT_LE(frames, 1001) << int(c.kind);
  }
}

// Door 92 opens with the silver key and door 93 with the golden one. The wrong key and no key at
// all are tried as well.
TEST(Item, KeysOpenTheirLockedDoorsThroughPlay) {
  struct TCase {
    std::int32_t door;
    std::int32_t key; // item spawn code on the way, 0 for none
    bool opens;
  };
  for (const TCase c : {TCase{92, 2018, true}, TCase{93, 2019, true}, TCase{92, 2019, false},
                        TCase{93, 2018, false}, TCase{92, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.door) + " with " + std::to_string(c.key));
    TPlayHarness h;
    TFixtureStage stage = FloorStage();
    // The key lies in column 7, between the start in column 5 and the door in column 9, so walking
    // to the door picks it up.
    if (c.key) stage.Set(7, Row, c.key);
    stage.Set(9, Row, c.door);
    stage.Set(15, Row, 90);
    stage.links[0] = 1; // the door scan finds (9, 9) first, then (15, 9)
    stage.links[1] = 0;
    TPlayer& p = StartReady(h, stage);
    ASSERT_TRUE(h.WalkTo(9));
    EXPECT_EQ(p.HasSilverKey, c.key == 2018);
    EXPECT_EQ(p.HasGoldenKey, c.key == 2019);
    h.Press(inUp);
    if (!c.opens) {
      h.Tick(10);
      // Up does nothing at a locked door: he keeps standing and does not leave the ground.
      EXPECT_EQ(p.Action, TPlayer::acStand);
      EXPECT_EQ(p.JumpHeight, 0) << "no jump at a locked door";
      continue;
    }
    EXPECT_EQ(p.Action, TPlayer::acDoorJourney);
    // The journey is over only when he stands again and DoorTimer has run down; either sign alone
    // could be read too early.
    for (int i = 0; i < 3000 && !(p.Action == TPlayer::acStand && p.DoorTimer == 0); ++i) h.Tick();
    EXPECT_EQ(p.CellX(), 15);
    EXPECT_TRUE(p.HasSilverKey || p.HasGoldenKey) << "keys are not used up";
  }
}

// The map is left in two ways, by pressing fire and by letting its 700 frames run out.
TEST(Item, TheMapItemOpensTheOverviewMapAndPlayResumesFromIt) {
  for (const bool byFire : {true, false}) {
    TPlayHarness h;
    TPlayer& p = StartReady(h, FloorStage());
    h.form->CreateItem((p.CellX() + 1) * 80, PlayerWorldY, TItem::MapItem);
    h.Hold(inRight);
    for (int i = 0; i < 40 && h.S.GameState == gsPlay; ++i) h.Tick();
    // The key is released so that he does not walk on by himself once play resumes.
    h.Hold(0);
    ASSERT_EQ(h.S.GameState, 3) << "walking into the map item";
    EXPECT_EQ(h.S.PreviousState, gsPlay);
    // MapReturnTimer holds the stage clock while the map uses ScreenTimer for its own countdown.
    const int stageClock = h.S.MapReturnTimer;
    h.Tick(10);
    EXPECT_EQ(h.S.GameState, gsOverviewMap);
    if (byFire) h.Press(inFire);
    else h.Tick(700);
    EXPECT_EQ(h.S.GameState, gsPlay);
    // The stage clock resumes, so the title does not come back and the help-map count goes on.
    EXPECT_GE(h.S.ScreenTimer, stageClock);
    // When the map runs out by itself, 10 + 700 frames have been played against its 700, so only a
    // few belong to play again; 20 leaves room for them.
    EXPECT_LT(h.S.ScreenTimer, stageClock + 20);
    // Play goes on: he can walk again.
    const int x = p.PosX;
    h.Hold(inRight);
    h.Tick(30);
    EXPECT_GT(p.PosX, x);
  }
}

TEST(Item, AnItemReleasedAboveACellSlidesOntoItAndCanBeTakenOnTheWay) {
  TPlayHarness h;
  TPlayer& p = StartReady(h, FloorStage());
  // y is 690, which is 30 pixels above the top of row 9.
  const int x = PlayerWorldX + 160, y = PlayerWorldY - 30;
  h.form->CreateItem(x, y, 3);
  h.Tick();
  TItem* item = Live<TItem>(*h.form).at(0);
  EXPECT_FLOAT_EQ(item->ScaleX, 50.0f / 80.0f); // five eighths, then growing
  EXPECT_FLOAT_EQ(item->ScaleY, item->ScaleX);
  // With the first frame these make 30, and both coordinates have gained a pixel in each: y goes
  // from 690 to 720, the top of its row. Ten more frames must not move it further.
  h.Tick(29);
  EXPECT_EQ(item->WorldX, x + 30);
  EXPECT_EQ(item->WorldY, y + 30);
  h.Tick(10);
  EXPECT_EQ(item->WorldX, x + 30) << "settled";
  EXPECT_FLOAT_EQ(item->ScaleX, 1.0f);

  // One released right on him is his before it lands.
  const int score = p.Score;
  // 30 pixels above him the item still overlaps his 80 x 80 box, so the first frame already pays
  // the 100 of kind 3.
  h.form->CreateItem(PlayerWorldX, y, 3);
  h.Tick();
  EXPECT_EQ(p.Score, score + 100);
}

TEST(Item, AGemHangsOnItsRopeWhichStaysARopeAndSparkles) {
  TPlayHarness h;
  TFixtureStage stage = FloorStage();
  stage.Set(8, Row, 84); // a rope carrying a gem
  stage.Set(10, Row, 89); // a gem in the open
  StartReady(h, stage);
  // Code 84 is split in two: the cell becomes the plain rope 81 and the gem lives on as an item of
  // its own.
  EXPECT_EQ(h.form->TileGrid.At(8, Row), 81);
  EXPECT_TRUE(h.form->IsRope(8, Row));
  EXPECT_LT(h.form->TileGrid.At(10, Row), 11); // cleared (setup may decorate the empty cell)
  const std::vector<TItem*> gems = Live<TItem>(*h.form);
  ASSERT_EQ(gems.size(), 2u);
  for (const TItem* gem : gems) {
    EXPECT_EQ(gem->Kind, TItem::Gem);
    EXPECT_EQ(gem->ImageIndex, 73);
    EXPECT_EQ(gem->WorldY, Row * 80);
  }
  // Its pattern runs 0..7 round, one step every 4 frames.
  TItem* gem = gems[0];
  // 64 frames at one step every 4 give 16 steps, and 16 steps over 8 patterns give 2 wraps. As
  // both divide evenly, the pattern it starts from does not matter.
  int steps = 0, wraps = 0, last = gem->Pattern();
  for (int i = 0; i < 64; ++i) {
    h.Tick();
    const int now = gem->Pattern();
    ASSERT_GE(now, 0);
    ASSERT_LE(now, 7);
    if (now != last) ++steps;
    // The pattern falls only when it goes from 7 back to 0, so a lower value marks a full round.
    if (now < last) ++wraps;
    last = now;
  }
  EXPECT_EQ(steps, 16);
  EXPECT_EQ(wraps, 2);
}

// Kind 0 stands for the treasures, which send out twinkles of kind 67; the silver key must never
// do so.
TEST(Item, TreasureTwinklesNowAndThenAndEveryItemThrobsNearThePlayer) {
  for (const int kind : {0, int{TItem::SilverKey}}) {
    TPlayHarness h;
    StartReady(h, FloorStage());
    h.form->CreateItem(PlayerWorldX + 160, PlayerWorldY, static_cast<std::uint8_t>(kind));
    int twinkles = 0;
    for (int i = 0; i < 2000; ++i) {
      h.Tick();
      // Twinkles come at random and fade, so the highest number seen over 2000 frames is kept
      // instead of the last one.
      twinkles = std::max(twinkles, Particles(*h.form, 67));
    }
    EXPECT_EQ(twinkles > 0, kind == 0) << kind;
    // Two cells right of him: d = 160 / 3.
    const TItem* item = Live<TItem>(*h.form).at(0);
    // Whole-number division makes 160 / 3 equal to 53, and the common Pulse is taken off as well.
    EXPECT_EQ(item->Red, 255 - 53 - h.S.Pulse);
  }
}

TEST(Item, TheRunnersStateListsItemsAndShotsByTheirFields) {
  TPlayHarness h;
  StartReady(h, FloorStage());
  h.form->CreateItem(PlayerWorldX + 240, PlayerWorldY, TItem::BulletPack);
  // The shot starts at x = 400 + 64 = 464 and y = 720 + 38 = 758. After one frame the state must
  // list it at 468 with Age 1.
  ShotAt(*h.form, shRocket, TPlayer::dirRight, PlayerWorldX + 64, PlayerWorldY + 38);
  h.Tick();
  const std::string json = StateJson(*h.form, {});
  // The text is searched for exactly, so the names, the order of the fields and the lack of spaces
  // are all part of what is checked.
  EXPECT_NE(json.find("\"Items\":[{\"Kind\":16,\"WorldX\":640,\"WorldY\":720}]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Shots\":[{\"Kind\":1,\"WorldX\":468,\"WorldY\":758,\"SpeedX\":0,\"SpeedY\":0,\"Age\":1,"
                      "\"Direction\":2}]"),
            std::string::npos)
      << json;
}

TEST(Item, TheDrinkBarShowsTheWorkingDrinksTimeFromThePreviousFrame) {
  for (const std::uint8_t kind : {TItem::OrangeDrink, TItem::RedDrink, TItem::YellowDrink, TItem::GreenDrink}) {
    TPlayHarness h;
    // The pages are built before the game starts, and the drink bar checked below exists from then
    // on.
    h.form->BuildMenuPages();
    TPlayer& p = StartReady(h, FloorStage());
    TouchItem(h, kind);
    ASSERT_NE(h.form->DrinkBar, nullptr);
    EXPECT_EQ(h.form->DrinkBar->Max, DrinkTime);
    h.Tick(40);
    // Only one drink works at a time, so the largest of the four timers is the time left for this
    // one.
    const std::int32_t left = std::max({p.ShieldTimer, p.BonusTimer, p.DestroyTimer, p.FreezeTimer});
    EXPECT_LT(left, DrinkTime);
    EXPECT_EQ(h.form->DrinkBar->Position, left) << int(kind);
    h.Tick();
    // The bar drawn this frame reads what the frame before left.
    EXPECT_EQ(h.Texts(std::to_string(left)).size(), 1u) << int(kind);
  }
  // Without a drink the bar's number must not be drawn at all.
  TPlayHarness h;
  h.form->BuildMenuPages();
  StartReady(h, FloorStage());
  h.Tick();
  EXPECT_TRUE(h.Texts(std::to_string(h.form->DrinkBar->Position)).empty()) << "no drink, no bar";
}
