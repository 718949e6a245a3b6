// The item guide: its four pages, the animation step, page turns and its timer.
#include <gtest/gtest.h>

#include "ExtrasRig.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
TExtrasRig& Guide(TExtrasRig& r, int page = 0) {
  r.form->Buttonhintsclick();
  EXPECT_EQ(r.S.GameState, 20);
  r.S.PageIndex = page;
  r.Tick();
  return r;
}
} // namespace

TEST(ItemGuide, OpensOnPageZeroWithBackFocused) {
  TExtrasRig r;
  r.S.PageIndex = 3;
  r.form->Buttonhintsclick();
  EXPECT_EQ(r.S.ScreenTimer, 4000);
  EXPECT_EQ(r.S.PageIndex, 0);
  EXPECT_EQ(r.Named("showmonster"), 2);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->BrowseButtons[1]->Id());
  EXPECT_TRUE(kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 7).empty()) << "no torches here";
}

TEST(ItemGuide, TheItemPagesShowPictureNameAndWhatItDoes) {
  struct TCase {
    int page;
    int image, pattern;
    float x, y, textX, textY;
    const char *name, *line;
  };
  const TCase cases[] = {
      {0, 4, 0, 50, -6, 150, 40, "TREASURE", "SCORE: 500"},
      {0, 4, 7, 450, 190, 550, 240, "TREASURE", "SCORE: 300"},
      {0, 4, 8, 450, 290, 550, 340, "HEART", "ENERGY: +1"},
      {1, 5, 3, 50, 190, 150, 240, "GREEN DRINK", "FREEZ EM 10 SEC"},
      {1, 5, 5, 50, 390, 150, 440, "MONEYSACK", "SCORE: 250"},
      {1, 5, 8, 450, 150, 550, 200, "ROCKET", "ROCKET: 1"},
      {1, 6, 2, 450, 390, 550, 440, "MONEY-POT", "SCORE: 500"},
  };
  for (const TCase& c : cases) {
    TExtrasRig r;
    Guide(r, c.page);
    EXPECT_TRUE(r.DrewText(c.name, c.textX, c.textY)) << c.name;
    EXPECT_TRUE(r.DrewText(c.line, c.textX, c.textY + 20)) << c.line;
    bool picture = false, shadow = false;
    for (const TDrawCall& d : kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", c.image)) {
      if (d.pattern != c.pattern) continue;
      picture |= d.x == c.x && d.y == c.y && d.color == clWhite;
      shadow |= d.x == c.x + 8 && d.y == c.y - 4 && d.color == OmegaColor(0, 0, 0, 110);
    }
    EXPECT_TRUE(picture && shadow) << c.line;
  }
}

TEST(ItemGuide, BrowseAnimStepsEveryThirdFrame) {
  TExtrasRig r;
  Guide(r);
  r.S.FrameCounter = 0;
  r.S.BrowseAnim = 7;
  r.Tick(2);
  EXPECT_EQ(r.S.BrowseAnim, 7);
  r.Tick();
  EXPECT_EQ(r.S.BrowseAnim, 0);
}

TEST(ItemGuide, PreviousOnPageZeroShowsTheMapPageAndResetsTheTimer) {
  TExtrasRig r;
  Guide(r);
  r.Press(inLeft);
  r.Tick();
  ASSERT_EQ(r.Focused(), r.form->BrowseButtons[0]->Id());
  r.S.ScreenTimer = 10;
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 3);
  EXPECT_EQ(r.S.ScreenTimer, 4000);
  r.Tick();
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistkarten", 0).size(), 1u);
  EXPECT_FALSE(r.Texts("THE TOP OF THE STAGE AND THE EXIT IS AT THE BOTTOM.").empty());
}

TEST(ItemGuide, APageNumberOutsideTheFourDrawsTheMapPage) {
  TExtrasRig r;
  Guide(r, 7);
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistkarten", 0).size(), 1u);
}

TEST(ItemGuide, TheControlsPageShowsTheBarePanelWhateverTheGameHolds) {
  TExtrasRig r;
  r.S.HeartFlash = 50; // left over from a game: no fading heart here
  r.S.InterfaceImage = 7;
  Guide(r, 2);
  const auto panel = kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 7);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_FLOAT_EQ(panel[0].x, 600);
  EXPECT_TRUE(kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 2).empty()) << "no hearts";
  EXPECT_TRUE(kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 1).empty()) << "no bullets";
  const auto energy = r.Texts("YOUR ENERGY.");
  ASSERT_EQ(energy.size(), 1u);
  EXPECT_EQ(energy[0].blend, bmAlphaAdd);
  EXPECT_TRUE(r.DrewText("YOUR COMPASS.", 600, 490));
  EXPECT_TRUE(r.DrewText("WITH THE BAZZOKA.", 100, 480));
}

TEST(ItemGuide, TheDoorsOfTheControlsPageOpenOverFortyFrames) {
  struct TCase {
    int frameCounter, leaf, compass;
  };
  for (const TCase& c : {TCase{0, 0, 0}, TCase{39, 7, 0}, TCase{40, 0, 0}, TCase{200, 0, 1}}) {
    TExtrasRig r;
    Guide(r, 2);
    r.S.FrameCounter = static_cast<std::uint8_t>(c.frameCounter - 1);
    r.Tick();
    const auto leaves = kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 17);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].pattern, c.leaf) << c.frameCounter;
    const auto compass = kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 3);
    ASSERT_EQ(compass.size(), 1u);
    EXPECT_EQ(compass[0].pattern, c.compass) << c.frameCounter;
  }
}

TEST(ItemGuide, LeftAloneItReturnsToTheMainMenuAfterFourThousandFrames) {
  TExtrasRig r;
  r.form->Buttonhintsclick();
  r.Tick(3999);
  EXPECT_EQ(r.S.GameState, 20);
  r.Tick();
  EXPECT_EQ(r.S.GameState, 0);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
}
