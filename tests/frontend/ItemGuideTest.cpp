// The item guide: its four pages, the animation step, page turns and its timer.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ExtrasRig.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
// Opens the item guide, picks a page and runs one frame, after which the tests read that frame's
// draws and the live sprites. PageIndex is set after the click because opening puts it back to 0.
// Pages 0 and 1 list the items, 2 explains the controls and 3 the overview map; turning past
// either end wraps around. ScreenTimer starts at 4000, goes back there on a page turn, and leads
// to the main menu when it runs out.
TExtrasRig& Guide(TExtrasRig& r, int page = 0) {
  r.form->Buttonhintsclick();
  EXPECT_EQ(r.S.GameState, gsItemGuide);
  r.S.PageIndex = page;
  r.Tick();
  return r;
}
} // namespace

TEST(ItemGuide, OpensOnPageZeroWithBackFocused) {
  TExtrasRig r;
  // A page left over from an earlier visit, to show that opening starts at 0.
  r.S.PageIndex = 3;
  r.form->Buttonhintsclick();
  EXPECT_EQ(r.S.ScreenTimer, 4000);
  EXPECT_EQ(r.S.PageIndex, 0);
  EXPECT_EQ(r.Named("showmonster"), 2);
  r.Tick();
  // The browse buttons are previous, Back and next at 0, 1 and 2; the focus is read after the
  // first frame.
  EXPECT_EQ(r.Focused(), r.form->BrowseButtons[1]->Id());
  EXPECT_TRUE(kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 7).empty()) << "no torches here";
}

namespace {
// An item as the page shows it: image and pattern of its picture, the picture's place, and the
// height of its name. The second line of text stands 20 pixels below the name.
struct TItemCase {
  int page;
  int image, pattern;
  float x, y, textY;
  const char *name, *line;
};
// Ten items on page 0 and eleven on page 1, in a left column at x 50 and a right one at 450. The
// right column of page 1 holds six items, so they stand closer together.
const TItemCase kItems[] = {
    {0, 4, 0, 50, -6, 40, "TREASURE", "SCORE: 500"},
    {0, 4, 1, 50, 90, 140, "TREASURE", "SCORE: 100"},
    {0, 4, 2, 50, 190, 240, "TREASURE", "SCORE: 200"},
    {0, 4, 3, 50, 290, 340, "TREASURE", "SCORE: 100"},
    {0, 4, 4, 50, 390, 440, "TREASURE", "SCORE: 50"},
    {0, 4, 5, 450, -6, 40, "TREASURE", "SCORE: 50"},
    {0, 4, 6, 450, 90, 140, "TREASURE", "SCORE: 100"},
    {0, 4, 7, 450, 190, 240, "TREASURE", "SCORE: 300"},
    {0, 4, 8, 450, 290, 340, "HEART", "ENERGY: +1"},
    {0, 5, 0, 450, 390, 440, "ORANGE DRINK", "INVIOLABLE 10 SEC"},
    {1, 5, 1, 50, -6, 40, "RED DRINK", "SUPERBONUS 10 SEC"},
    {1, 5, 2, 50, 90, 140, "YELLOW DRINK", "DESTRUCTIVE 10 SEC"},
    {1, 5, 3, 50, 190, 240, "GREEN DRINK", "FREEZE EM 10 SEC"},
    {1, 5, 4, 50, 290, 340, "MONEYSACK", "SCORE: 250"},
    {1, 5, 5, 50, 390, 440, "MONEYSACK", "SCORE: 250"},
    {1, 5, 6, 450, -6, 40, "MAP", "MAP 10 SEC"},
    {1, 5, 7, 450, 70, 120, "BULLETS", "BULLETS: 6"},
    {1, 5, 8, 450, 150, 200, "ROCKET", "ROCKET: 1"},
    {1, 6, 0, 450, 230, 280, "SILVER KEY", "OPENS DOORS"},
    {1, 6, 1, 450, 310, 360, "GOLDEN KEY", "OPENS DOORS"},
    {1, 6, 2, 450, 390, 440, "MONEY-POT", "SCORE: 500"},
};
} // namespace

TEST(ItemGuide, TheItemPagesShowPictureNameAndWhatItDoes) {
  for (int page : {0, 1}) {
    TExtrasRig r;
    Guide(r, page);
    for (const TItemCase& c : kItems) {
      if (c.page != page) continue;
      SCOPED_TRACE(std::string(c.name) + " " + c.line + " " + std::to_string(c.pattern));
      // The text begins 100 pixels right of the picture: 50 gives 150 and 450 gives 550.
      const float textX = c.x < 400 ? 150 : 550;
      EXPECT_TRUE(r.DrewText(c.name, textX, c.textY));
      EXPECT_TRUE(r.DrewText(c.line, textX, c.textY + 20));
      // Several items share an image number, so the flags gather over all its draws; the picture
      // and its shadow are separate draws.
      bool picture = false, shadow = false;
      for (const TDrawCall& d : kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", c.image)) {
        if (d.pattern != c.pattern) continue;
        picture |= d.x == c.x && d.y == c.y && d.color == clWhite;
        // The shadow is the same pattern in half-transparent black, 8 pixels to the right and 4
        // up.
        shadow |= d.x == c.x + 8 && d.y == c.y - 4 && d.color == OmegaColor(0, 0, 0, 110);
      }
      EXPECT_TRUE(picture);
      EXPECT_TRUE(shadow);
    }
  }
}

TEST(ItemGuide, FloatingScoresRiseOnlyFromTheScoreItemsAtTheirPlaces) {
  using TPopup = std::tuple<std::string, float, float>; // text and starting point
  // The starting point is part of the entry, so the three scores of 100 on page 0 stay apart in
  // the set. Items without a score, such as the heart, are missing here on purpose.
  const std::set<TPopup> expected[2] = {
      {{"500", 60, 40}, {"100", 60, 140}, {"200", 60, 240}, {"100", 60, 340}, {"50", 80, 440}, {"50", 470, 40},
       {"100", 450, 140}, {"300", 450, 240}},
      {{"250", 80, 340}, {"250", 80, 440}, {"500", 480, 440}},
  };
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    TExtrasRig r;
    Guide(r, page);
    std::set<TPopup> seen;
    // With a chance of 1 in 500 a frame, an item stays silent through 5000 frames with a
    // probability of about 0.00005, so a missing entry is hardly bad luck.
    for (int i = 0; i < 5000; ++i) { // one in 500 per item and frame
      // Held at the top, since 5000 frames would otherwise outlast the 4000 of the guide.
      r.S.ScreenTimer = 4000;
      r.Tick();
      for (const TText* t : r.TextSprites())
        if (t->Age == 0) seen.insert({t->Text, t->X, t->Y}); // made this frame, not moved yet
    }
    // Equal sets catch a score from the wrong item or place as well as one that did not come.
    EXPECT_EQ(seen, expected[page]);
  }
}

TEST(ItemGuide, NextOnTheMapPageShowsPageZeroAndATurnTakesTheFloatingScoresAlong) {
  TExtrasRig r;
  Guide(r, 3);
  // Moves the focus from Back to the next button; the tick after it lets the move take effect
  // before Fire.
  r.Press(inRight);
  r.Tick();
  ASSERT_EQ(r.Focused(), r.form->BrowseButtons[2]->Id());
  // Made by hand so that a floating score surely exists when the page turns.
  r.form->CreatePopup(1, 60, 40, 0, -1, "500");
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 0);
  // Scores belong to the items of their page and would otherwise drift over the next one.
  EXPECT_TRUE(r.TextSprites().empty());
  EXPECT_TRUE(r.DrewText("TREASURE", 150, 40));
}

TEST(ItemGuide, BrowseAnimStepsEveryThirdFrame) {
  TExtrasRig r;
  Guide(r);
  r.S.FrameCounter = 0;
  // 7 is the last of eight steps, so the next step wraps to 0. From a frame counter of 0, frames 1
  // and 2 leave it alone and frame 3 moves it.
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
  // A low value makes the reset to 4000 visible.
  r.S.ScreenTimer = 10;
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 3);
  EXPECT_EQ(r.S.ScreenTimer, 4000);
  r.Tick();
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistkarten", 0).size(), 1u);
  EXPECT_FALSE(r.Texts("THE TOP OF THE STAGE AND THE EXIT IS AT THE BOTTOM.").empty());
}

TEST(ItemGuide, TheMapPageExplainsTheOverviewMap) {
  TExtrasRig r;
  Guide(r, 3);
  std::vector<float> lineYs;
  // Picks out the explanation by its left edge at x 30 and keeps the draw order.
  for (const TDrawCall& d : r.LastFrame().calls)
    if (d.kind == TDrawCall::Kind::Text && d.x == 30) lineYs.push_back(d.y);
  // Comparing whole lists checks the number of lines, their order and the spacing of 15.
  EXPECT_EQ(lineYs, (std::vector<float>{380, 395, 410, 425, 440, 455}));
  EXPECT_TRUE(r.DrewText("THIS IS THE OVERVIEW MAP. IN STAGE ONE AND TWO YOU START AT", 30, 380));
  EXPECT_TRUE(r.DrewText("ALL SARCOPHAGI THERE AND FIND THE EXIT ON THE RIGHT SIDE.", 30, 425));
  EXPECT_TRUE(r.DrewText("AT THE BOTTOM, AFTER THE 5TH STAGE THE WORLD IS COMPLETE.", 30, 455));
  const auto map = kesh_test::DrawsOf(r.LastFrame(), "Imagelistkarten", 0);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_FLOAT_EQ(map[0].x, 200);
  EXPECT_FLOAT_EQ(map[0].y, 50);
  EXPECT_EQ(map[0].color, OmegaColor(255, 255, 255, 155));
}

TEST(ItemGuide, APageNumberOutsideTheFourDrawsTheMapPage) {
  TExtrasRig r;
  // 7 is no page; the guide falls back to the map without stopping.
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
  const auto compass = kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 3);
  ASSERT_EQ(compass.size(), 1u);
  EXPECT_FLOAT_EQ(compass[0].x, 610);
  EXPECT_FLOAT_EQ(compass[0].y, 500);
  const struct {
    float x, y;
    const char* text;
  } labels[] = {{630, 160, "YOUR ENERGY."}, {630, 310, "BULLETS"},      {630, 360, "ROCKETS"},
                {630, 430, "YOUR SCORE."},  {600, 490, "YOUR COMPASS."}};
  for (const auto& label : labels) {
    // Exactly one draw per label, so text drawn twice would fail.
    const auto drawn = r.Texts(label.text);
    ASSERT_EQ(drawn.size(), 1u) << label.text;
    EXPECT_FLOAT_EQ(drawn[0].x, label.x) << label.text;
    EXPECT_FLOAT_EQ(drawn[0].y, label.y) << label.text;
    EXPECT_EQ(drawn[0].blend, bmAlphaAdd) << label.text;
  }
}

TEST(ItemGuide, TheControlsPageTellsHowToPlay) {
  TExtrasRig r;
  Guide(r, 2);
  std::vector<float> lineYs;
  for (const TDrawCall& d : r.LastFrame().calls)
    if (d.kind == TDrawCall::Kind::Text && d.x == 100) lineYs.push_back(d.y);
  // Lines of a paragraph are 15 apart and larger gaps part the seven paragraphs.
  EXPECT_EQ(lineYs, (std::vector<float>{50, 65, 80, 95, 110, 125, 150, 165, 180, 195, 210, 250, 265, 280, 310, 325,
                                        360, 375, 410, 425, 450, 465, 480}));
  // The wording is the game's own, odd spellings included.
  EXPECT_TRUE(r.DrewText("THIS IS WHERE YOU BEGIN. AFTER YOU STARTED", 100, 50));
  EXPECT_TRUE(r.DrewText("DOORS YOU HAVE TO MOVE UP, THEN YOUR DOC", 100, 180));
  EXPECT_TRUE(r.DrewText("USE FIRE1 TO SHOOT BULLETS WITH THE", 100, 450));
  EXPECT_TRUE(r.DrewText("WITH THE BAZOOKA.", 100, 480));

  // The start door and the exit door, each a doorway with its gate leaf and then its frame.
  struct TWallDraw {
    int image, pattern;
    float y;
  };
  std::vector<TWallDraw> wall;
  for (const TDrawCall& d : kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall")) {
    if (d.image == 0) continue; // the wall behind
    EXPECT_FLOAT_EQ(d.x, 10);
    // Image 17 is the gate leaf, whose pattern changes with the frame counter, so -1 stands in for
    // it here.
    wall.push_back({d.image, d.image == 17 ? -1 : d.pattern, d.y});
  }
  // The order matters because later draws cover earlier ones: doorway and leaf of both doors
  // first, then the two frames on top.
  const TWallDraw order[] = {{1, 5, 50}, {17, -1, 50}, {1, 5, 150}, {17, -1, 150}, {1, 3, 50}, {1, 4, 150}};
  ASSERT_EQ(wall.size(), std::size(order));
  for (std::size_t i = 0; i < wall.size(); ++i) {
    EXPECT_EQ(wall[i].image, order[i].image) << i;
    EXPECT_EQ(wall[i].pattern, order[i].pattern) << i;
    EXPECT_FLOAT_EQ(wall[i].y, order[i].y) << i;
  }
}

TEST(ItemGuide, TheDoorsOfTheControlsPageOpenOverFortyFrames) {
  struct TCase {
    int frameCounter, leaf, compass;
  };
  // The leaf is at pattern 0 on frame 0, at its last pattern 7 on frame 39, and starts over on
  // frame 40. The compass has its own pace and shows pattern 1 at frame 200.
  for (const TCase& c : {TCase{0, 0, 0}, TCase{39, 7, 0}, TCase{40, 0, 0}, TCase{200, 0, 1}}) {
    TExtrasRig r;
    Guide(r, 2);
    // One less than wanted, as the tick adds it back. For frame 0 the cast turns -1 into 255, and
    // the byte counter wraps to 0.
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
  // Leaves the timer at 1, the last frame of the guide; one more tick must change the state.
  r.Tick(3999);
  EXPECT_EQ(r.S.GameState, gsItemGuide);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
}
