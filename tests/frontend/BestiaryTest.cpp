// The bestiary: its two pages of monsters, the animation step, focus and page turns by keys, and its timer.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ExtrasRig.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
// Opens the screen through its menu button and runs one frame. That frame also uses up one count
// of the screen's timer, so tests that count frames exactly open the screen themselves.
TExtrasRig& Bestiary(TExtrasRig& r) {
  r.form->ButtonBestiariumClick();
  EXPECT_EQ(r.S.GameState, gsBestiary);
  r.Tick(); // the GUI focuses the back button
  return r;
}
} // namespace

TEST(Bestiary, OpensOnPageZeroWithBackFocusedAndTwoCreatures) {
  TExtrasRig r;
  // A leftover page from an earlier visit, so that the 0 below proves that opening resets it.
  r.S.PageIndex = 1;
  r.form->ButtonBestiariumClick();
  EXPECT_EQ(r.S.ScreenTimer, 2500);
  EXPECT_EQ(r.S.PageIndex, 0);
  EXPECT_EQ(r.Named("showmonster"), 2);
  EXPECT_EQ(r.VisiblePage(), r.form->BrowsePage);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->BrowseButtons[1]->Id());
}

namespace {
// One monster of the screen as it is drawn: its picture (with BrowseAnim 0), its shadow and its three lines.
struct TEntryCase {
  int image;
  float x, y;
  // When false, the two shadow coordinates below are not compared, and the entry must have no
  // shadow at all.
  bool shadow;
  float shadowX, shadowY;
  float textY;
  const char *name, *energy, *score;
};
// Shadows lie 8 to the right and 4 above the picture, as (50, 4) gives (58, 0). The little
// spider's is only moved up, from (50, 420) to (50, 416), and the ghost has none.
const TEntryCase kPage0[] = {
    {1, 50, 4, true, 58, 0, 10, "GOBLIN", "ENERGY: 1", "SCORE: 50"},
    {2, 50, 100, true, 58, 96, 110, "WEREBEAR", "ENERGY: 2", "SCORE: 100"},
    {55, 50, 200, false, 0, 0, 210, "GHOST", "INVIOLABLE", "NO SCORE"},
    {7, 50, 280, true, 58, 276, 310, "RAT", "INVIOLABLE", "NO SCORE"},
    {9, 50, 420, true, 50, 416, 410, "LITTLE SPIDER", "INVIOLABLE", "SCORE: 50"},
    {62, 450, 4, true, 458, 0, 10, "LARGE SCORPION", "ENERGY: 4", "SCORE: 300"},
    {63, 450, 100, true, 458, 96, 110, "SMALL SCORPION", "ENERGY: 2", "SCORE: 100"},
    {23, 450, 200, true, 458, 196, 210, "MADBAT", "ENERGY: 1", "SCORE: 50"},
    {28, 450, 300, true, 458, 296, 310, "LARGE SPIDER", "INVIOLABLE", "SCORE: 100"},
    {29, 450, 400, true, 458, 396, 410, "MUMMY", "ENERGY: 1", "SCORE: 50"},
};
// The skeletor stands at X 20 instead of 50, but its shadow keeps the usual offset and its text
// the usual column.
const TEntryCase kPage1[] = {
    {32, 50, 4, true, 58, 0, 10, "SCAPHOGNATHUS", "ENERGY: 3", "SCORE: 250"},
    {34, 50, 100, true, 58, 96, 110, "WORMY", "ENERGY: 2", "SCORE: 100"},
    {36, 50, 200, true, 58, 196, 210, "STONEY", "ENERGY: 4", "SCORE: 300"},
    {38, 20, 280, true, 28, 276, 310, "SKELETOR", "INVIOLABLE", "NO SCORE"},
    {66, 50, 380, true, 58, 376, 410, "SCARAB", "ENERGY: 2", "SCORE: 200"},
    {48, 450, 4, true, 458, 0, 10, "LARGE FROG", "ENERGY: 2", "SCORE: 100"},
    {50, 450, 100, true, 458, 96, 110, "SMALL FROG", "ENERGY: 1", "SCORE: 50"},
    {52, 450, 200, true, 458, 196, 210, "WIZARD", "ENERGY: 2", "SCORE: 250"},
    {58, 450, 300, true, 458, 296, 310, "KILLERBEE", "ENERGY: 1", "SCORE: 150"},
    {59, 450, 400, true, 458, 396, 410, "ANT", "ENERGY: 1", "SCORE: 100"},
};
} // namespace

// The screen's own texts: where they differ from the figures of play (the killerbee's energy, the
// little spider that shots do wear down), the screen's wording stands.
TEST(Bestiary, EveryEntryShowsItsPictureShadowAndLines) {
  // Each page gets a new rig, so nothing drawn or counted for page 0 can reach page 1.
  for (int page : {0, 1}) {
    TExtrasRig r;
    Bestiary(r);
    r.S.PageIndex = page;
    r.S.BrowseAnim = 0;
    r.S.FrameCounter = 0; // no animation step on the next frame
    r.Tick();
    for (const TEntryCase& c : page == 0 ? std::span<const TEntryCase>(kPage0) : std::span<const TEntryCase>(kPage1)) {
      SCOPED_TRACE(c.name);
      // Backdrop creatures may wear the same pictures: only the draws at the entry's places count.
      const TDrawCall *picture = nullptr, *shadow = nullptr;
      const std::vector<TDrawCall> draws = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmonster", c.image);
      for (const TDrawCall& d : draws) {
        if (d.x == c.x && d.y == c.y && d.color == clWhite) picture = &d;
        // For an entry without a shadow the place is ignored: any shadow of that image, wherever
        // it lies, makes the check below fail.
        if (d.color == OmegaColor(0, 0, 0, 110) && (!c.shadow || (d.x == c.shadowX && d.y == c.shadowY))) shadow = &d;
      }
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(shadow != nullptr, c.shadow);
      if (shadow) {
        // The shadow must show the same animation pattern as the picture, or the two outlines
        // would not match.
        EXPECT_EQ(shadow->pattern, picture->pattern);
      }
      // The texts stand in two columns: pictures on the left have them at 150, those on the right
      // at 550.
      const float textX = c.x < 400 ? 150 : 550;
      EXPECT_TRUE(r.DrewText(c.name, textX, c.textY));
      EXPECT_TRUE(r.DrewText(c.energy, textX, c.textY + 20));
      EXPECT_TRUE(r.DrewText(c.score, textX, c.textY + 40));
    }
  }
}

TEST(Bestiary, TheBrowseButtonsStandInTheirFramesBesideTheEmblem) {
  TExtrasRig r;
  Bestiary(r);
  // Three buttons give six draws, each shadow directly before its frame. So button i has its
  // shadow at 2 * i and its frame at 2 * i + 1; for i = 2 they stand at X 458 and 450.
  const auto frames = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 8);
  ASSERT_EQ(frames.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    const TDrawCall &shadow = frames[2 * i], &frame = frames[2 * i + 1];
    EXPECT_FLOAT_EQ(shadow.x, 58 + 200.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(shadow.y, 496);
    EXPECT_EQ(shadow.pattern, 8);
    EXPECT_EQ(shadow.color, OmegaColor(0, 0, 0, 110));
    EXPECT_FLOAT_EQ(frame.x, 50 + 200.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(frame.y, 500);
    EXPECT_EQ(frame.color, clWhite);
  }
  const auto emblem = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 29);
  ASSERT_EQ(emblem.size(), 1u);
  EXPECT_FLOAT_EQ(emblem[0].x, 720);
  EXPECT_FLOAT_EQ(emblem[0].y, 520);
  EXPECT_TRUE(emblem[0].additive);
  EXPECT_EQ(emblem[0].color, OmegaColor(255, 255, 255, 155));
}

TEST(Bestiary, PicturesAnimateByBrowseAnimAndTheSkeletorByImage) {
  TExtrasRig r;
  Bestiary(r);
  // Most creatures use BrowseAnim as the pattern of one image, so the goblin shows pattern 3 of
  // image 1. The skeletor adds it to its image number instead: 38 + 3 with pattern 0.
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

  // The page is switched without a key press, so BrowseAnim keeps its 3. This is the second frame
  // after the counter was cleared, still short of the fifth, where it would step.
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
  // From counter 0, four frames leave BrowseAnim at 6 and the fifth raises it to 7. Five more
  // bring it back to 0, so it runs through the eight values 0 to 7.
  r.S.FrameCounter = 0;
  r.S.BrowseAnim = 6;
  r.Tick(4);
  EXPECT_EQ(r.S.BrowseAnim, 6);
  r.Tick();
  EXPECT_EQ(r.S.BrowseAnim, 7);
  r.Tick(5);
  EXPECT_EQ(r.S.BrowseAnim, 0);
}

// The focus starts on the back button, number 1. Left leads to 0, left again wraps to 2, and right
// wraps back to 0. The focus is read only after a further frame, once the GUI has taken up the
// change.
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
  // A low timer and a floating score are set up by hand, so that the page turn has something to
  // reset and something to clear.
  r.S.ScreenTimer = 100;
  r.form->CreatePopup(1, 80, 40, 0, -1, "50");
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 1);
  EXPECT_EQ(r.S.ScreenTimer, 2000);
  // Checked before the next frame runs, since that frame could already let a new score rise.
  EXPECT_TRUE(r.TextSprites().empty());
  r.Tick();
  // The focus is still on next after the turn, so a second press needs no arrow key.
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 0) << "next on page 1 shows page 0";
}

TEST(Bestiary, PreviousOnPageZeroShowsPageOne) {
  TExtrasRig r;
  Bestiary(r);
  r.Press(inLeft);
  r.Tick();
  ASSERT_EQ(r.Focused(), r.form->BrowseButtons[0]->Id());
  r.Press(inFire);
  EXPECT_EQ(r.S.PageIndex, 1);
  EXPECT_EQ(r.S.ScreenTimer, 2000);
  // No Tick comes between the press and this check: the frame that handles the press must already
  // draw the new page.
  EXPECT_TRUE(r.DrewText("SCAPHOGNATHUS", 150, 10));
}

TEST(Bestiary, FloatingScoresRiseFromTheirMonstersAndNeverFromTheUnscored) {
  using TPopup = std::tuple<std::string, float, float>; // text and starting point
  // Each text is the score printed for that entry, with the place where it starts. Page 0 has
  // eight, without the ghost and the rat; page 1 has nine, without the skeletor.
  const std::set<TPopup> expected[2] = {
      {{"50", 80, 40}, {"100", 60, 140}, {"50", 60, 460}, {"300", 470, 40}, {"100", 470, 140}, {"50", 480, 240},
       {"100", 470, 320}, {"50", 470, 440}},
      {{"250", 60, 40}, {"100", 80, 140}, {"300", 80, 240}, {"200", 80, 440}, {"100", 470, 40}, {"50", 480, 140},
       {"250", 470, 240}, {"150", 470, 340}, {"100", 470, 440}},
  };
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    TExtrasRig r;
    Bestiary(r);
    r.S.PageIndex = page;
    // A set, because the same popup turns up about ten times in 5000 frames. The chance that a
    // given monster shows none at all is about 0.00005.
    std::set<TPopup> seen;
    // One in 500 per monster and frame: every one of them rises well within these frames.
    for (int i = 0; i < 5000; ++i) {
      // Refilled in every frame, as 5000 frames are more than the timer lasts and the screen would
      // otherwise return to the menu.
      r.S.ScreenTimer = 2000;
      r.Tick();
      for (const TText* t : r.TextSprites()) {
        if (t->Age != 0) continue; // made this frame, not moved yet
        seen.insert({t->Text, t->X, t->Y});
        EXPECT_EQ(t->Mode, TText::Popup);
        EXPECT_FLOAT_EQ(t->SpeedX, 0);
        EXPECT_FLOAT_EQ(t->SpeedY, -1);
      }
    }
    // Equality works both ways: a missing score fails, and so does one from a monster that has
    // none or from a wrong place.
    EXPECT_EQ(seen, expected[page]);
  }
}

TEST(Bestiary, LeftAloneItReturnsToTheMainMenuWithoutTheFade) {
  TExtrasRig r;
  // Opened without the helper, whose extra frame would shift the count. The timer starts at 2500,
  // so 2499 frames leave the screen open and the next one ends it.
  r.form->ButtonBestiariumClick();
  r.Tick(2499);
  EXPECT_EQ(r.S.GameState, gsBestiary);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  EXPECT_TRUE(r.MenuMusic());
  // The menu's first button has the focus only after the GUI has run another frame.
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
}

TEST(Bestiary, BackByFireFadesIntoTheMenuAndLeavesNoScoreBehind) {
  TExtrasRig r;
  Bestiary(r);
  // Taken before the press: the frame that handles it must change the state without presenting a
  // picture, so the number stays the same.
  const long frames = r.form->KeshScreen.FramesPresented();
  r.Press(inFire);
  EXPECT_EQ(r.S.GameState, gsBackFade);
  EXPECT_TRUE(r.TextSprites().empty());
  EXPECT_EQ(r.form->KeshScreen.FramesPresented(), frames) << "the frame that left draws no bestiary";
}
