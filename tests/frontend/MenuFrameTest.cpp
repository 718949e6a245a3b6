// The menu frame of each menu screen: title, a frame over a shadow behind every framed button, the page, the cursor on top.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuRig.h"
#include "world/StageFixture.h"

using menu_test::TMenuRig;

namespace {
// One row per menu screen. The tests build a new form for each row, so a row can't hold page or
// button pointers itself: page is a pointer to member and framed a function, both applied to the
// current form. framed has to return the buttons in the order their frames are drawn, because they
// are paired with the draws by index.
struct TScreen {
  const char* name;
  std::uint8_t state;
  TOmegaGUIList* TKeshForm::*page;
  std::vector<TOmegaButton*> (*framed)(TKeshForm&);
};

// Gives button arrays of different lengths one vector type, so that they all fit the framed
// signature. Only the pointers are copied.
template <std::size_t N> std::vector<TOmegaButton*> All(const std::array<TOmegaButton*, N>& buttons) {
  return {buttons.begin(), buttons.end()};
}

const TScreen kScreens[] = {
    {"main menu", 0, &TKeshForm::MainMenuPage, [](TKeshForm& f) { return All(f.MainMenuButtons); }},
    {"options", 9, &TKeshForm::OptionsPage,
     [](TKeshForm& f) {
       std::vector<TOmegaButton*> framed = All(f.OptionsButtons);
       framed.push_back(f.KeysButton); // beside Back
       return framed;
     }},
    {"keys", 28, &TKeshForm::KeysPage,
     [](TKeshForm& f) {
       std::vector<TOmegaButton*> framed = All(f.KeyActionButtons);
       // Button 1 goes before button 0 because their frames are drawn in that order; swapped, the
       // position checks would compare the wrong pairs.
       framed.push_back(f.KeysPageButtons[1]);
       framed.push_back(f.KeysPageButtons[0]);
       return framed;
     }},
    {"extras", 17, &TKeshForm::ExtrasPage, [](TKeshForm& f) { return All(f.ExtrasButtons); }},
    {"start page", 21, &TKeshForm::StartPage, [](TKeshForm& f) { return All(f.StartButtons); }},
    // The digit arrows are no 140 x 70 buttons: only the two below them are framed.
    {"stage code", 11, &TKeshForm::StageCodePage, [](TKeshForm& f) { return All(f.CodeButtons); }},
};

// Matches by image alone, so it finds the title's shadow as well as the title; the colour tells
// them apart.
bool IsTitle(const TDrawCall& c) { return c.list == "Imagelistmenu" && c.image == 7; }
} // namespace

TEST(MenuFrame, EachMenuScreenDrawsTitleFramesPageAndCursorInOrder) {
  for (const TScreen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    TMenuRig r;
    r.S.ScreenTimer = 5000; // no attraction, no return from the start page
    TKeshForm& f = *r.form;
    r.Open(f.*screen.page, screen.state, nullptr);
    r.Tick();
    ASSERT_EQ(r.S.GameState, screen.state);
    const std::vector<TDrawCall>& calls = r.LastFrame().calls;

    // The main menu draws image 7 twice, the shadow first, so without the colour this search would
    // stop at the shadow at 148, 16.
    const auto title = std::find_if(calls.begin(), calls.end(), [](const TDrawCall& c) {
      return IsTitle(c) && c.color == OmegaColor(255, 255, 255, 155);
    });
    ASSERT_NE(title, calls.end());
    EXPECT_EQ(title->x, 140);
    EXPECT_EQ(title->y, 20);
    EXPECT_EQ(title->pattern, 0);
    EXPECT_GT(kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall").size(), 0u) << "the backdrop stage lies under it";

    const std::vector<TOmegaButton*> framed = screen.framed(f);
    const auto frames = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 8);
    // Button i owns draws 2i (shadow) and 2i + 1 (frame): the main menu's button 2 at 230, 280 has
    // its shadow at 238, 276 in draw 4 and its frame in draw 5. A wrong count stops here, before
    // the loop can index past the end.
    ASSERT_EQ(frames.size(), 2 * framed.size());
    for (std::size_t i = 0; i < framed.size(); ++i) {
      const TDrawCall &shadow = frames[2 * i], &frame = frames[2 * i + 1];
      EXPECT_EQ(shadow.x, framed[i]->Left + 8) << i;
      EXPECT_EQ(shadow.y, framed[i]->Top - 4) << i;
      EXPECT_EQ(shadow.color, OmegaColor(0, 0, 0, 110)) << i;
      EXPECT_EQ(frame.x, framed[i]->Left) << i;
      EXPECT_EQ(frame.y, framed[i]->Top) << i;
      EXPECT_EQ(frame.color, clWhite) << i;
    }
    // The frames lie between the title and the page's faces; the cursor is the last thing drawn.
    const auto firstFrame = std::find_if(calls.begin(), calls.end(),
                                         [](const TDrawCall& c) { return c.list == "Imagelistmenu" && c.image == 8; });
    EXPECT_LT(title - calls.begin(), firstFrame - calls.begin());
    const TOmegaButton& first = *framed.front();
    // The search starts at the first frame, so a face drawn before it does not count.
    const auto face = std::find_if(firstFrame, calls.end(), [&](const TDrawCall& c) {
      return c.list == "Imagelistmenu" && c.image == first.States[gsNormal].image && c.x == first.Left &&
             c.y == first.Top;
    });
    EXPECT_NE(face, calls.end()) << "the page is drawn over the frames";
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().list, "Imagelistmenu");
    EXPECT_EQ(calls.back().image, 0) << "the cursor";
    EXPECT_EQ(calls.back().color, clWhite);
  }
}

TEST(MenuFrame, OnlyTheMainMenuCastsATitleShadow) {
  for (const TScreen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    TMenuRig r;
    r.S.ScreenTimer = 5000;
    r.Open((*r.form).*screen.page, screen.state, nullptr);
    r.Tick();
    std::vector<TDrawCall> titles;
    for (const TDrawCall& c : r.LastFrame().calls)
      if (IsTitle(c)) titles.push_back(c);
    if (screen.state != 0) {
      EXPECT_EQ(titles.size(), 1u);
      continue;
    }
    ASSERT_EQ(titles.size(), 2u);
    // The shadow lies 8 right of and 4 above the title at 140, 20, the same offset as behind the
    // buttons.
    EXPECT_EQ(titles[0].x, 148);
    EXPECT_EQ(titles[0].y, 16);
    EXPECT_EQ(titles[0].pattern, 8);
    EXPECT_EQ(titles[0].color, OmegaColor(0, 0, 0, 110));
    EXPECT_EQ(titles[1].color, OmegaColor(255, 255, 255, 155)) << "the title over its shadow";
  }
}
