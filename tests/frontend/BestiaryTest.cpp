// The bestiary: its two pages of monsters, the animation step, focus and page turns by keys, and its timer.
#include <gtest/gtest.h>

#include "ExtrasRig.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
TExtrasRig& Bestiary(TExtrasRig& r) {
  r.form->ButtonBestiariumClick();
  EXPECT_EQ(r.S.GameState, 19);
  r.Tick(); // the GUI focuses the back button
  return r;
}
} // namespace

TEST(Bestiary, OpensOnPageZeroWithBackFocusedAndTwoCreatures) {
  TExtrasRig r;
  r.S.PageIndex = 1;
  r.form->ButtonBestiariumClick();
  EXPECT_EQ(r.S.ScreenTimer, 2500);
  EXPECT_EQ(r.S.PageIndex, 0);
  EXPECT_EQ(r.Named("showmonster"), 2);
  EXPECT_EQ(r.VisiblePage(), r.form->BrowsePage);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->BrowseButtons[1]->Id());
}

TEST(Bestiary, EachPageShowsItsMonstersLines) {
  struct TCase {
    int page;
    float x, y;
    const char *name, *energy, *score;
  };
  const TCase cases[] = {
      {0, 150, 10, "GOBLIN", "ENERGY: 1", "SCORE: 50"},
      {0, 150, 210, "GHOST", "INVIOLABLE", "NO SCORE"},
      {0, 150, 410, "LITTLE SPIDER", "INVIOLABLE", "SCORE: 50"},
      {0, 550, 310, "LARGE SPIDER", "INVIOLABLE", "SCORE: 100"},
      {0, 550, 410, "MUMMY", "ENEGY: 1", "SCORE: 50"},
      {1, 150, 310, "SKELETOR", "INVIOLABLE", "NO SCORE"},
      {1, 150, 410, "SCARAB", "ENERGY: 2", "SCORE: 200"},
      {1, 550, 310, "KILLERBEE", "ENERGY: 1", "SCORE: 150"},
      {1, 550, 410, "ANT", "ENERGY: 1", "SCORE: 100"},
  };
  for (const TCase& c : cases) {
    TExtrasRig r;
    Bestiary(r);
    r.S.PageIndex = c.page;
    r.Tick();
    EXPECT_TRUE(r.DrewText(c.name, c.x, c.y)) << c.name;
    EXPECT_TRUE(r.DrewText(c.energy, c.x, c.y + 20)) << c.name;
    EXPECT_TRUE(r.DrewText(c.score, c.x, c.y + 40)) << c.name;
  }
}

TEST(Bestiary, PicturesAnimateByBrowseAnimAndTheSkeletorByImage) {
  TExtrasRig r;
  Bestiary(r);
  r.S.BrowseAnim = 3;
  r.S.FrameCounter = 0; // the next frame is no animation step
  r.Tick();
  const auto goblin = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", 1);
  ASSERT_EQ(goblin.size(), 2u) << "shadow and picture";
  EXPECT_EQ(goblin[0].color, OmegaColor(0, 0, 0, 110));
  EXPECT_FLOAT_EQ(goblin[0].x, 58);
  EXPECT_FLOAT_EQ(goblin[0].y, 0);
  EXPECT_EQ(goblin[1].pattern, 3);
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", 55).size(), 1u) << "the ghost casts no shadow";
  const auto spider = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", 9);
  ASSERT_EQ(spider.size(), 2u);
  EXPECT_FLOAT_EQ(spider[0].x, 50) << "the little spider's shadow lies straight above it";
  EXPECT_FLOAT_EQ(spider[0].y, 416);

  r.S.PageIndex = 1;
  r.Tick();
  const auto skeletor = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", 38 + 3);
  ASSERT_EQ(skeletor.size(), 2u);
  EXPECT_EQ(skeletor[1].pattern, 0);
  EXPECT_FLOAT_EQ(skeletor[1].x, 20);
  EXPECT_FLOAT_EQ(skeletor[0].x, 28);
}

TEST(Bestiary, BrowseAnimStepsEveryFifthFrameAndWrapsAfterSeven) {
  TExtrasRig r;
  Bestiary(r);
  r.S.FrameCounter = 0;
  r.S.BrowseAnim = 6;
  r.Tick(4);
  EXPECT_EQ(r.S.BrowseAnim, 6);
  r.Tick();
  EXPECT_EQ(r.S.BrowseAnim, 7);
  r.Tick(5);
  EXPECT_EQ(r.S.BrowseAnim, 0);
}

TEST(Bestiary, LeftAndRightMoveTheFocusAlongTheButtonsWithWrap) {
  TExtrasRig r;
  Bestiary(r);
  const auto& b = r.form->BrowseButtons;
  r.Press(inLeft);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[0]->Id());
  r.Press(inLeft);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[2]->Id()) << "left on previous goes to next";
  r.Press(inRight);
  r.Tick();
  EXPECT_EQ(r.Focused(), b[0]->Id()) << "right on next goes to previous";
}

TEST(Bestiary, FireOnNextTurnsThePageAndClearsItsFloatingScores) {
  TExtrasRig r;
  Bestiary(r);
  r.Press(inRight);
  r.Tick();
  ASSERT_EQ(r.Focused(), r.form->BrowseButtons[2]->Id());
  r.S.ScreenTimer = 100;
  r.form->CreatePopup(1, 80, 40, 0, -1, "50");
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 1);
  EXPECT_EQ(r.S.ScreenTimer, 2000);
  EXPECT_TRUE(r.TextSprites().empty());
  r.Tick();
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 0) << "next on page 1 shows page 0";
}

TEST(Bestiary, FloatingScoresRiseFromTheirMonsters) {
  TExtrasRig r;
  Bestiary(r);
  for (int i = 0; i < 400 && r.TextSprites().empty(); ++i) {
    r.S.ScreenTimer = 2000;
    r.Tick();
  }
  ASSERT_FALSE(r.TextSprites().empty()) << "one in 500 per monster and frame";
  const TText& t = *r.TextSprites()[0];
  EXPECT_EQ(t.Mode, TText::Popup);
  EXPECT_NE(std::string("50 100 300").find(t.Text), std::string::npos) << t.Text;
  EXPECT_FLOAT_EQ(t.SpeedY, -1);
}

TEST(Bestiary, LeftAloneItReturnsToTheMainMenuWithoutTheFade) {
  TExtrasRig r;
  r.form->ButtonBestiariumClick();
  r.Tick(2499);
  EXPECT_EQ(r.S.GameState, 19);
  r.Tick();
  EXPECT_EQ(r.S.GameState, 0);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  EXPECT_TRUE(r.MenuMusic());
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
}

TEST(Bestiary, BackByFireFadesIntoTheMenuAndLeavesNoScoreBehind) {
  TExtrasRig r;
  Bestiary(r);
  const long frames = r.form->KeshScreen.FramesPresented();
  r.Press(inFire);
  EXPECT_EQ(r.S.GameState, 14);
  EXPECT_TRUE(r.TextSprites().empty());
  EXPECT_EQ(r.form->KeshScreen.FramesPresented(), frames) << "the frame that left draws no bestiary";
}
