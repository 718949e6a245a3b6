// World drawing through the draw recorder: light, border, window, switches, animations, torches, HUD.
#include <gtest/gtest.h>

#include "creatures/Item.h"
#include "creatures/Monster.h"
#include "play/Player.h"
#include "support/KeshFixture.h"
#include "world/StageFixture.h"

using namespace kesh_test;

namespace {

// Draws the world and the HUD of a headless form into a draw recorder and compares the recorded
// images, positions, patterns and colours with worked-out values. A test sets grid cells and the
// state s, draws through Frame or Layer, and picks calls out with DrawsOf and At; WorldHud reads
// the last recorded frame instead. Drawing also changes state: it steps tiles, creates sprites and
// counts down flashes, so the number and order of draws belong to the setup.
struct WorldDraw : ::testing::Test {
  std::unique_ptr<TKeshForm> form = MakeHeadlessForm();
  // Refers into the form, so it must be declared after form: members are initialised in
  // declaration order.
  TKeshState& s = form->S;
  void SetUp() override {
    PrepareWorldScreen(*form);
    s.MapMaxX = s.MapMaxY = 23;
    s.Environment = 0;
    s.StageIndex = 0;
    s.StageTint = {200, 100, 50};
    // A phase other than 0 holds the tile animations still, and a FrameCounter of 1 is no multiple
    // of 14, so no torch flame appears until a test asks for one.
    s.AnimPhase = 1;
    s.FrameCounter = 1;
    s.GameState = gsPlay;
  }
  // One frame of the given drawing, as recorded.
  template <class F> const TFrameRecord& Frame(F draw) {
    form->KeshScreen.BeginScene();
    draw();
    form->KeshScreen.EndScene();
    return form->KeshScreen.LastFrame();
  }
  // Passes the scroll as it stands at the moment of drawing, so a test sets ScrollX and ScrollY
  // first.
  const TFrameRecord& Layer(void (TKeshForm::*layer)(int, int)) {
    return Frame([&] { (form.get()->*layer)(s.ScrollX, s.ScrollY); });
  }
  // Gives the first call at exactly this position, or nullptr. The float comparison is exact,
  // which suits whole-pixel coordinates. The pointer leads into the given vector, so with a
  // temporary it may be used only within the same expression.
  static const TDrawCall* At(const std::vector<TDrawCall>& calls, float x, float y) {
    for (const TDrawCall& c : calls)
      if (c.x == x && c.y == y) return &c;
    return nullptr;
  }
};

TEST_F(WorldDraw, LightIsFullAtThePlayerPointAndFadesWithDistance) {
  s.ScrollX = s.ScrollY = 20; // cell (4, 4) at screen (300, 300)
  form->TileGrid.Set(4, 4, 100);
  // One cell right of the light's centre: 80 * 5 - 20 = 380 on screen. A quarter of the 80 pixels
  // between them makes a darkness of 20.
  form->TileGrid.Set(5, 4, 100);
  auto back = DrawsOf(Layer(&TKeshForm::DrawBackgroundLayer), "Imagelistwall", 0);
  ASSERT_NE(At(back, 300, 300), nullptr);
  EXPECT_EQ(At(back, 300, 300)->color, OmegaColor(200, 100, 50, 255));
  EXPECT_EQ(At(back, 380, 300)->color, OmegaColor(200 - 200 * 20 / 255, 100 - 100 * 20 / 255, 50 - 50 * 20 / 255));
  auto walls = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall", 3);
  ASSERT_EQ(walls.size(), 2u);
  // Walls start from white rather than the stage tint, so the same darkness gives 255 - 20 = 235
  // in each channel.
  EXPECT_EQ(At(walls, 300, 300)->color, OmegaColor(255, 255, 255, 255));
  EXPECT_EQ(At(walls, 380, 300)->color, OmegaColor(235, 235, 235, 255));
  EXPECT_EQ(TKeshForm::Darken(255, 20), 235);
  EXPECT_EQ(TKeshForm::Darken(100, 0), 100);
  EXPECT_EQ(TKeshForm::Darken(255, 255), 0);
}

TEST_F(WorldDraw, EveryLayerVisitsThe143CellsOfItsWindowOnly) {
  s.ScrollX = 800;
  s.ScrollY = 800; // window columns and rows 8..20, 8..18: all inside the map
  // Filling the whole map makes a visit outside the window show up as an extra draw; 13 columns by
  // 11 rows give 143.
  for (int x = 0; x <= 23; ++x)
    for (int y = 0; y <= 23; ++y) form->TileGrid.Set(x, y, 100);
  EXPECT_EQ(DrawsOf(Layer(&TKeshForm::DrawBackgroundLayer), "Imagelistwall").size(), 143u);
  EXPECT_EQ(DrawsOf(Layer(&TKeshForm::DrawShadowLayer), "Imagelistwall").size(), 143u);
  auto middle = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall");
  EXPECT_EQ(middle.size(), 143u);
  float minX = 1e9f, maxX = -1e9f;
  for (const TDrawCall& c : middle) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
  }
  EXPECT_EQ(minX, -160);
  EXPECT_EQ(maxX, 800);
  // Nothing to show in front: no draws.
  EXPECT_TRUE(Layer(&TKeshForm::DrawFrontLayer).calls.empty());
  EXPECT_TRUE(Layer(&TKeshForm::DrawTorchFlames).calls.empty());
}

TEST_F(WorldDraw, TheBorderIsDrawnInYellowishLightAndTheBackgroundLeavesItBlack) {
  s.ScrollX = s.ScrollY = 0;
  auto border = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall", 8);
  // Columns -2 and -1 (11 rows each) and rows -2 and -1 of the 11 other columns lie outside.
  EXPECT_EQ(border.size(), 44u);
  const TDrawCall* left = At(border, -80, 240);
  ASSERT_NE(left, nullptr);
  // Column -1, row 3 is 380 pixels left of and 60 above the light's centre (300, 300), and a
  // quarter of each makes 95 + 15 = 110. The border colour (255, 255, 25) becomes (145, 145, 15).
  const int d = 380 / 4 + 60 / 4;
  EXPECT_EQ(left->color, OmegaColor(255 - 255 * d / 255, 255 - 255 * d / 255, 25 - 25 * d / 255, 255));
  EXPECT_EQ(At(DrawsOf(Layer(&TKeshForm::DrawBackgroundLayer), "Imagelistwall"), -80, 240), nullptr);

  s.ScrollX = 80 * 15; // columns 13..25: 23 and beyond are border
  border = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall", 8);
  EXPECT_NE(At(border, 80 * 23 - 1200, 240), nullptr);
  EXPECT_EQ(At(border, 80 * 22 - 1200, 240), nullptr);
}

TEST_F(WorldDraw, ASarcophagusSwitchWorksOnceSeenWithEverySarcophagusOpen) {
  s.ScrollX = s.ScrollY = 0;
  form->TileGrid.Set(3, 3, 1051);
  form->TileGrid.Set(20, 3, 1051); // out of view
  s.SarcophagiLeft = 1;
  Layer(&TKeshForm::DrawMiddleLayer);
  EXPECT_EQ(form->TileGrid.At(3, 3), 1051);
  s.SarcophagiLeft = 0;
  const auto& frame = Layer(&TKeshForm::DrawMiddleLayer);
  auto sw = DrawsOf(frame, "Imagelistwall", 16);
  ASSERT_EQ(sw.size(), 1u);
  EXPECT_EQ(sw[0].pattern, 1); // drawn as it was, then switched
  EXPECT_EQ(form->TileGrid.At(3, 3), 1050);
  EXPECT_EQ(form->TileGrid.At(20, 3), 1051);
  // Scrolled to columns 13..25, the second switch comes into view and is worked by its first draw.
  s.ScrollX = 80 * 15;
  Layer(&TKeshForm::DrawMiddleLayer);
  EXPECT_EQ(form->TileGrid.At(20, 3), 1050);
}

TEST_F(WorldDraw, TileAnimationsAdvanceOnlyInViewAndOnPhaseZero) {
  s.ScrollX = s.ScrollY = 0;
  // Runs stop at their last tile: 317 steps to 318, but 318 stays, and so do 337 and 1108. Tile
  // 300 takes no step at all.
  const struct {
    int x;
    std::int32_t from, to;
  } cells[] = {{1, 311, 312}, {2, 317, 318}, {3, 318, 318}, {4, 332, 333}, {5, 336, 337},
               {6, 337, 337}, {7, 1101, 1102}, {8, 1107, 1108}, {9, 1108, 1108}, {1, 300, 300}};
  // Column 1 is used twice, so the 300 goes to row 5 instead of overwriting the 311 in row 2. The
  // check below picks the row in the same way.
  for (const auto& c : cells) form->TileGrid.Set(c.x, c.x == 1 && c.from == 300 ? 5 : 2, c.from);
  form->TileGrid.Set(20, 2, 311); // a jar shot far away
  Layer(&TKeshForm::DrawFrontLayer);
  EXPECT_EQ(form->TileGrid.At(1, 2), 311) << "AnimPhase 1 leaves everything";
  s.AnimPhase = 0;
  Layer(&TKeshForm::DrawFrontLayer);
  for (const auto& c : cells)
    EXPECT_EQ(form->TileGrid.At(c.x, c.x == 1 && c.from == 300 ? 5 : 2), c.to) << c.from;
  EXPECT_EQ(form->TileGrid.At(20, 2), 311);
  s.ScrollX = 80 * 15;
  Layer(&TKeshForm::DrawFrontLayer);
  EXPECT_EQ(form->TileGrid.At(20, 2), 312);
}

TEST_F(WorldDraw, AnUrnInViewReleasesItsTreasureAt375AndTwoScarabsAt376) {
  s.ScrollX = s.ScrollY = 0;
  s.AnimPhase = 0;
  s.FrameRandom = 130; // treasure of kind 130 div 26 = 5
  form->TileGrid.Set(3, 2, 375);
  form->TileGrid.Set(20, 2, 375); // out of view: keeps its treasure for later
  // Collects the living sprites of one name. The casts below rely on that name, because
  // static_cast does not check the type.
  auto live = [&](const std::string& name) {
    std::vector<TSprite*> found;
    for (int i = 0; i < form->Keshsprite.Count(); ++i)
      if (form->Keshsprite[i].Name == name && !form->Keshsprite[i].IsDead()) found.push_back(&form->Keshsprite[i]);
    return found;
  };

  // AnimPhase stays 0, so each call moves the urn on by one tile: 375 to 376 here, releasing the
  // treasure, and 376 to 377 in the next, releasing the scarabs.
  Layer(&TKeshForm::DrawFrontLayer);
  EXPECT_EQ(form->TileGrid.At(3, 2), 376);
  EXPECT_EQ(form->TileGrid.At(20, 2), 375);
  const auto items = live("item");
  ASSERT_EQ(items.size(), 1u);
  const auto* item = static_cast<const TItem*>(items[0]);
  EXPECT_EQ(item->Kind, 5);
  EXPECT_EQ(item->WorldX, 240);
  EXPECT_EQ(item->WorldY, 160 - 30);
  EXPECT_TRUE(live("monster").empty());

  Layer(&TKeshForm::DrawFrontLayer);
  EXPECT_EQ(form->TileGrid.At(3, 2), 377);
  const auto monsters = live("monster");
  ASSERT_EQ(monsters.size(), 2u);
  for (const TSprite* m : monsters) {
    const auto* scarab = static_cast<const TMonster*>(m);
    EXPECT_EQ(scarab->Kind, TMonster::Scarab);
    EXPECT_EQ(scarab->WorldX, 240);
    EXPECT_EQ(scarab->WorldY, 160);
  }
  EXPECT_EQ(live("item").size(), 1u) << "one treasure per urn";

  Layer(&TKeshForm::DrawFrontLayer); // 377 is the broken urn: nothing more comes out
  EXPECT_EQ(form->TileGrid.At(3, 2), 377);
  EXPECT_EQ(live("monster").size(), 2u);
}

TEST_F(WorldDraw, FrontObjectsAndDecorationsTakeTheirColours) {
  s.ScrollX = s.ScrollY = 20;
  form->TileGrid.Set(4, 4, 341);  // red sarcophagus
  form->TileGrid.Set(5, 4, 1100); // gate in the stage's colour
  form->FrontGrid.Set(4, 4, 23);
  const auto& frame = Layer(&TKeshForm::DrawFrontLayer);
  auto sarc = DrawsOf(frame, "Imagelistvorder", 5);
  ASSERT_EQ(sarc.size(), 1u);
  EXPECT_EQ(sarc[0].color, OmegaColor(255, 55, 55, 255));
  auto gate = DrawsOf(frame, "Imagelistvorder", 10);
  ASSERT_EQ(gate.size(), 1u);
  EXPECT_EQ(gate[0].color, OmegaColor(200 - 200 * 20 / 255, 100 - 100 * 20 / 255, 50 - 50 * 20 / 255, 255));
  auto decor = DrawsOf(frame, "Imagelistvorder", 11);
  ASSERT_EQ(decor.size(), 1u);
  EXPECT_EQ(decor[0].pattern, 1);
  EXPECT_EQ(decor[0].x, 290);
  EXPECT_EQ(decor[0].color, OmegaColor(255, 255, 255, 205));
  // Three calls for three objects: empty cells add nothing. The decoration of column 4 follows
  // even the gate of column 5.
  ASSERT_EQ(frame.calls.size(), 3u);
  EXPECT_EQ(frame.calls.back().image, 11) << "decorations come last";
}

TEST_F(WorldDraw, DetailZeroDropsShadowsAndTorchFlames) {
  s.ScrollX = s.ScrollY = 0;
  form->TileGrid.Set(3, 3, 79);
  form->TileGrid.Set(4, 3, 100);
  s.FrameCounter = 28; // a multiple of 14: a torch gives off a flame
  s.DetailLevel = 0;
  // FrameCounter is right for a flame here, so the missing particle comes from the detail level
  // alone.
  EXPECT_TRUE(Layer(&TKeshForm::DrawShadowLayer).calls.empty());
  EXPECT_TRUE(Layer(&TKeshForm::DrawTorchFlames).calls.empty());
  EXPECT_EQ(form->Keshsprite.Count(), 0);

  s.DetailLevel = 2;
  auto shadows = DrawsOf(Layer(&TKeshForm::DrawShadowLayer), "Imagelistwall", 3);
  ASSERT_EQ(shadows.size(), 1u);
  // Cell (4, 3) is at (320, 240); its shadow falls 8 pixels right and 4 up.
  EXPECT_EQ(shadows[0].x, 328);
  EXPECT_EQ(shadows[0].y, 236);
  EXPECT_EQ(shadows[0].color, OmegaColor(0, 0, 0, 110));
  auto halo = DrawsOf(Layer(&TKeshForm::DrawTorchFlames), "Imagelistwall", 9);
  ASSERT_EQ(halo.size(), 1u);
  EXPECT_TRUE(halo[0].additive);
  EXPECT_EQ(halo[0].blend, bmAlphaAdd);
  EXPECT_GE(halo[0].x, 240 - 41);
  EXPECT_LE(halo[0].x, 240 - 40);
  ASSERT_EQ(form->Keshsprite.Count(), 1);
  EXPECT_EQ(form->Keshsprite[0].Name, "particle");
  s.FrameCounter = 29;
  Layer(&TKeshForm::DrawTorchFlames);
  EXPECT_EQ(form->Keshsprite.Count(), 1);
}

TEST_F(WorldDraw, ThePlayersDoorOpensWithItsDoorTimer) {
  s.ScrollX = s.ScrollY = 20;
  form->TileGrid.Set(4, 4, 90);
  form->TileGrid.Set(5, 4, 92);
  TPlayer* p = form->Keshsprite.Create<TPlayer>(0, *form);
  s.Player = p;
  // The player's cell follows from the position plus 260: 60 + 260 = 320 = 80 * 4, the cell of the
  // first door.
  p->PosX = p->PosY = 80 * 4 - 260;
  // The leaf opens and closes within one run: pattern 4 at 5, 8 at 12, 6 at 20 and shut at 26. A
  // second run starts from 100, with 2 at 103, 8 at 115 and 6 at 120.
  const struct {
    int timer, pattern;
  } cases[] = {{0, 0}, {5, 4}, {12, 8}, {20, 6}, {26, 0}, {100, 0}, {103, 2}, {115, 8}, {120, 6}};
  for (const auto& c : cases) {
    p->DoorTimer = static_cast<std::uint8_t>(c.timer);
    auto leaves = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall", 2);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(At(leaves, 300, 300)->pattern, c.pattern) << c.timer;
    EXPECT_EQ(At(leaves, 380, 300)->pattern, 0) << "not the player's door";
  }
  auto locks = DrawsOf(Layer(&TKeshForm::DrawMiddleLayer), "Imagelistwall", 1);
  EXPECT_EQ(locks.size(), 5u); // frame, top and the silver lock
}

TEST_F(WorldDraw, DrawWorldPutsTheSpritesBetweenTheMiddleAndTheFrontLayers) {
  s.ScrollX = s.ScrollY = 20;
  form->TileGrid.Set(4, 4, 100);
  form->TileGrid.Set(5, 4, 300);
  form->TileGrid.Set(6, 4, 79);
  TSprite* sprite = form->Keshsprite.Create<TSprite>(0);
  sprite->ImageList = &form->Imagelistmonster;
  sprite->ImageIndex = 7;
  const auto& frame = Frame([&] { form->DrawWorld(true, 8, 0, 2, 14); });
  // The last draw of an image (statues also cast shadows earlier in the frame).
  auto indexOf = [&](const std::string& list, int image) {
    int found = -1;
    for (std::size_t i = 0; i < frame.calls.size(); ++i)
      if (frame.calls[i].list == list && frame.calls[i].image == image) found = static_cast<int>(i);
    return found;
  };
  const int wall = indexOf("Imagelistwall", 3), spriteAt = indexOf("Imagelistmonster", 7);
  const int halo = indexOf("Imagelistwall", 9), statue = indexOf("Imagelistvorder", 0);
  const int panel = indexOf("ImageListInterface", 0);
  // With the first index at least 0 and each later one greater, no image can be missing, since a
  // missing one would be -1.
  ASSERT_GE(wall, 0);
  EXPECT_LT(wall, spriteAt);
  EXPECT_LT(spriteAt, halo);
  EXPECT_LT(halo, statue);
  EXPECT_LT(statue, panel);
  EXPECT_EQ(DrawsOf(frame, "ImageListInterface", 2).size(), 5u) << "the HUD shows the energy passed";
}

// Adds readers for the HUD tests. They look at the last recorded frame, so they must follow a call
// to Frame.
struct WorldHud : WorldDraw {
  std::vector<TDrawCall> Images(int image) {
    return DrawsOf(form->KeshScreen.LastFrame(), "ImageListInterface", image);
  }
  std::vector<TDrawCall> Texts() {
    std::vector<TDrawCall> t;
    for (const TDrawCall& c : form->KeshScreen.LastFrame().calls)
      if (c.kind == TDrawCall::Kind::Text) t.push_back(c);
    return t;
  }
};

TEST_F(WorldHud, HeartsBulletsAndRocketsFillTheirRows) {
  // The first, second and fourth arguments fill their rows less a fixed part: 11 - 3 = 8 hearts,
  // 18 - 4 = 14 bullets and 7 - 5 = 2 rockets.
  Frame([&] { form->DrawHud(11, 18, 0, 7); });
  auto hearts = Images(2);
  ASSERT_EQ(hearts.size(), 8u);
  EXPECT_NE(At(hearts, 740, 134), nullptr);
  EXPECT_NE(At(hearts, 740, 174), nullptr);
  EXPECT_EQ(Images(1).size(), 14u);
  EXPECT_NE(At(Images(1), 720, 338), nullptr);
  EXPECT_EQ(Images(4).size(), 2u);
  ASSERT_EQ(Images(0).size(), 1u); // the panel
  EXPECT_EQ(Images(0)[0].x, 600);
}

TEST_F(WorldHud, SpentSymbolsFadeOneStepPerFrame) {
  s.HeartFlash = 100;
  s.RocketFlash = 120;
  // These values give 3 full hearts and 1 full rocket; the symbol just spent is drawn as well
  // while its flash runs, making 4 and 2.
  Frame([&] { form->DrawHud(6, 4, 0, 6); });
  EXPECT_EQ(s.HeartFlash, 99);
  EXPECT_EQ(s.RocketFlash, 119);
  auto hearts = Images(2);
  ASSERT_EQ(hearts.size(), 4u);
  // Alpha is twice the flash value left after this frame's step: 99 * 2 = 198 here, and 119 * 2 =
  // 238 for the rocket.
  EXPECT_EQ(ColorAlpha(At(hearts, 740, 134)->color), 198);
  auto rockets = Images(4);
  ASSERT_EQ(rockets.size(), 2u);
  EXPECT_EQ(ColorAlpha(At(rockets, 764, 338)->color), 238);
}

TEST_F(WorldHud, OutsidePlayOnlyThePanelIsDrawn) {
  s.GameState = gsTally;
  // In the tally the symbols wait until ScreenTimer passes 250: at 250 the single call is the
  // panel, at 251 the hearts appear.
  s.ScreenTimer = 250;
  Frame([&] { form->DrawHud(11, 18, 0, 7); });
  EXPECT_EQ(form->KeshScreen.LastFrame().calls.size(), 1u);
  s.ScreenTimer = 251;
  Frame([&] { form->DrawHud(11, 18, 0, 7); });
  EXPECT_EQ(Images(2).size(), 8u);
  EXPECT_TRUE(Images(3).empty()) << "no compass in the tally";
}

TEST_F(WorldHud, TheCompassBrightensTowardsTheExit) {
  struct Case {
    int stage, row, alpha;
    const char* number;
    float textY;
  };
  // Alpha is row * 255 / 23, rounded: row 10 gives 110.9, shown as 111. In stages 3 and 4 it is
  // reversed, 255 - 110.9 = 144.1, shown as 144. The number is 21 - row in stage 0 and the row
  // itself in the later two.
  const Case cases[] = {{0, 0, 0, "21", 520},   {0, 10, 111, "11", 520}, {0, 21, 233, "00", 520},
                        {3, 0, 255, "00", 536}, {3, 10, 144, "10", 536}, {4, 21, 22, "21", 536}};
  for (const Case& c : cases) {
    s.StageIndex = static_cast<std::uint8_t>(c.stage);
    Frame([&] { form->DrawHud(11, 18, 80 * c.row - 260, 7); });
    auto compass = Images(3);
    ASSERT_EQ(compass.size(), 1u);
    EXPECT_EQ(compass[0].pattern, c.stage < 2 ? 0 : 1);
    EXPECT_EQ(ColorAlpha(compass[0].color), c.alpha) << c.stage << "/" << c.row;
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.number);
    EXPECT_EQ(texts[0].y, c.textY);
    EXPECT_EQ(ColorAlpha(texts[0].color), c.alpha);
  }
  // Half-way values round to the even neighbour: row 1 of 6 gives 42.5, shown as 42.
  s.MapMaxY = 6;
  s.StageIndex = 0;
  Frame([&] { form->DrawHud(11, 18, 80 - 260, 7); });
  EXPECT_EQ(ColorAlpha(Images(3)[0].color), 42);
  s.StageIndex = 2;
  Frame([&] { form->DrawHud(11, 18, 0, 7); });
  EXPECT_TRUE(Images(3).empty()) << "the bonus stage has no compass";
}

// Zeros go in front up to the width, and a longer text comes back whole rather than cut.
TEST(ZeroPad, PadsToTheWidth) {
  EXPECT_EQ(TKeshForm::ZeroPad("7", 6), "000007");
  EXPECT_EQ(TKeshForm::ZeroPad("123", 3), "123");
  EXPECT_EQ(TKeshForm::ZeroPad("12345", 2), "12345");
  EXPECT_EQ(TKeshForm::ZeroPad("", 2), "00");
}

} // namespace
