// The table screen: rows flying in two frames apart, leaving by time or Quit, and its two buttons.
#include <gtest/gtest.h>

#include "../frontend/MenuRig.h"
#include "creatures/FloatingText.h"

namespace {

// Checks the high-score table screen by opening it on the rig's form, advancing frames with Tick
// and then reading the live sprites and the game state. The set-up fills twenty rows with known
// values but does not open the screen; the tests do that, and their frame counts run from that
// moment. Lines and Line pick the texts in DriftingLine mode out of the sprite list, so that rows
// can be counted and found by what they show.
struct TTableScreen : ::testing::Test, menu_test::TMenuRig {
  void SetUp() override {
    // Scores fall by 100 a row, so row 3 holds 1700 and "name3", which the first test looks up as
    // 001700 and NAME3.
    for (std::size_t i = 0; i < 20; ++i)
      form->HighScoreTable[i] = {static_cast<std::int32_t>(2000 - 100 * i), "name" + std::to_string(i), "says " + std::to_string(i)};
    form->HighScoreTable[0] = {1234567, "Ace", "top of the world"};
    // Empty texts still become lines: this row adds four like the others, which is why the full
    // table counts 80.
    form->HighScoreTable[19] = {5, "", ""};
  }
  // The pointers are borrowed from the sprite list, so they must not be kept past a step that
  // removes sprites, such as leaving the screen.
  std::vector<const TText*> Lines() const {
    std::vector<const TText*> lines;
    for (const auto& sprite : form->Keshsprite.Sprites())
      if (auto* t = dynamic_cast<const TText*>(sprite.get()); t != nullptr && t->Mode == TText::DriftingLine)
        lines.push_back(t);
    return lines;
  }
  const TText* Line(const std::string& text) const {
    for (const TText* t : Lines())
      if (t->Text == text) return t;
    return nullptr;
  }
};

TEST_F(TTableScreen, RowsFlyInTwoFramesApartToTheirColumns) {
  form->OpenScoreTable();
  Tick();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Texts("NAME").size(), 1u);
  EXPECT_EQ(Texts("SCORE").size(), 1u);
  EXPECT_EQ(Texts("STATEMENT").size(), 1u);
  Tick(); // the second frame: row 0
  ASSERT_EQ(Lines().size(), 4u);
  struct TExpect {
    const char* text;
    float x, y;
  };
  const TExpect first[] = {{"01", 0, 148}, {"ACE", 40, 148}, {"1234567", 308, 148}, {"TOP OF THE WORLD", 408, 148}};
  for (const TExpect& e : first) {
    const TText* t = Line(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_EQ(t->TargetX, e.x) << e.text;
    EXPECT_EQ(t->TargetY, e.y) << e.text;
  }
  Tick();
  EXPECT_EQ(Lines().size(), 4u); // nothing new in between
  // Rows 0 to 18 have come on frames 2, 4 and so on up to 38, so frame 39 shows 19 * 4 = 76 lines.
  Tick(36);
  EXPECT_EQ(Lines().size(), 76u);
  Tick(); // frame 40: the last row
  ASSERT_EQ(Lines().size(), 80u);
  // Rows stand 16 apart: 148 + 19 * 16 = 452. The score 5 is padded to six digits, while the seven
  // digits of row 0 stand in full.
  const TExpect last[] = {{"20", 0, 452}, {"000005", 308, 452}};
  for (const TExpect& e : last) {
    const TText* t = Line(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_EQ(t->TargetX, e.x) << e.text;
    EXPECT_EQ(t->TargetY, e.y) << e.text;
  }
  EXPECT_NE(Line("NAME3"), nullptr);
  EXPECT_NE(Line("001700"), nullptr);
  Tick(100);
  EXPECT_EQ(Lines().size(), 80u);
  EXPECT_EQ(S.GameState, gsScoreTable);
}

TEST_F(TTableScreen, AfterAThousandFramesTheMenuReturns) {
  form->OpenScoreTable();
  Tick(999);
  EXPECT_EQ(S.GameState, gsScoreTable);
  Tick();
  EXPECT_EQ(S.GameState, gsMenu);
  EXPECT_EQ(S.ScreenTimer, 255);
  EXPECT_TRUE(form->MainMenuPage->Visible);
  EXPECT_FALSE(form->ScoreTablePage->Visible);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(TTableScreen, QuitReturnsToTheMenuInTheSameFrameAndTheRestOfTheRowsNeverCome) {
  form->OpenScoreTable();
  Tick(5);
  // Rows 0 and 1 came on frames 2 and 4, so eighteen rows are still due when Quit is pressed.
  ASSERT_EQ(Lines().size(), 8u);
  ClearSounds();
  Press(inQuit);
  EXPECT_EQ(S.GameState, gsMenu);
  EXPECT_EQ(S.ScreenTimer, 255);
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(form->MainMenuPage->Visible);
  Tick(10);
  EXPECT_TRUE(Lines().empty());
  Tick();
  EXPECT_EQ(Focused(), form->MainMenuButtons[0]->Id());
}

TEST_F(TTableScreen, LeftAndRightSwapTheFocusAndFireClicksIt) {
  form->OpenScoreTable();
  Tick();
  ASSERT_EQ(Focused(), form->ScoreTableButtons[0]->Id());
  Press(inRight);
  Tick();
  EXPECT_EQ(Focused(), form->ScoreTableButtons[1]->Id());
  Press(inLeft);
  Tick();
  EXPECT_EQ(Focused(), form->ScoreTableButtons[0]->Id());
  // Left from the first button wraps round to the second, and Right from the second wraps back.
  Press(inLeft);
  Tick();
  EXPECT_EQ(Focused(), form->ScoreTableButtons[1]->Id());
  Press(inRight);
  Tick();
  ASSERT_EQ(Focused(), form->ScoreTableButtons[0]->Id());
  Press(inFire); // Back: through the fade into the menu
  EXPECT_EQ(S.GameState, gsBackFade);
  EXPECT_TRUE(form->MainMenuPage->Visible);
}

TEST_F(TTableScreen, TheScoreButtonOpensTheTableThroughTheFade) {
  Open(form->MainMenuPage, 0, form->MainMenuButtons[2]);
  Press(inFire);
  EXPECT_EQ(S.GameState, gsMenuFade);
  EXPECT_EQ(S.ResumeState, gsScoreTable);
  // The bound keeps a fade that never ends from hanging the test; the assertion after the loop
  // then fails instead.
  for (int i = 0; i < 300 && S.GameState == gsMenuFade; ++i) Tick();
  ASSERT_EQ(S.GameState, gsScoreTable);
  EXPECT_TRUE(form->ScoreTablePage->Visible);
  Tick(2);
  EXPECT_EQ(Lines().size(), 4u);
}

} // namespace
