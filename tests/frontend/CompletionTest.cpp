// The completion screen: its congratulations, and the hand-over to name entry with the final score.
#include <gtest/gtest.h>

#include "ExtrasRig.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
// As the sequence after the last environment leaves it.
TExtrasRig& Completion(TExtrasRig& r) {
  // The two scores differ, so that FinalScore equal to 123450 later proves the hand-over took
  // place.
  r.S.CarriedScore = 123450;
  r.S.FinalScore = 0;
  r.S.ScreenTimer = 3000;
  r.form->ShowPage(r.form->ContinuePage);
  r.form->FocusButton(r.form->ContinueButton);
  r.S.GameState = gsCompletion;
  // Draws the first frame, which the tests read through LastFrame, and uses up one count of the
  // 3000.
  r.Tick();
  return r;
}

// The common end of all three ways out: timer, key and click. The score table is noted as the
// state to follow name entry, and two new creatures are there.
void ExpectNameEntry(const TExtrasRig& r) {
  EXPECT_EQ(r.S.GameState, gsNameEntry);
  EXPECT_EQ(r.S.ResumeState, gsScoreTable);
  EXPECT_EQ(r.S.FinalScore, 123450);
  EXPECT_EQ(r.VisiblePage(), r.form->NameEntryPage);
  EXPECT_EQ(r.Named("showmonster"), 2);
}
} // namespace

TEST(Completion, CongratulatesUnderTheTitleWithTheContinueButton) {
  TExtrasRig r;
  Completion(r);
  EXPECT_TRUE(r.DrewText("CONGRATULATIONS,", 250, 130));
  EXPECT_TRUE(r.DrewText("YOU ARE A GREAT KESHVALE AND ADVENTURER.", 40, 210));
  const auto title = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 7);
  ASSERT_EQ(title.size(), 2u);
  // The shadow offset is the same as for the button frame below: 8 to the right and 4 up, so the
  // title at (240, 20) has it at (248, 16).
  EXPECT_FLOAT_EQ(title[0].x, 248) << "its shadow first";
  EXPECT_FLOAT_EQ(title[0].y, 16);
  EXPECT_EQ(title[0].color, OmegaColor(0, 0, 0, 110));
  EXPECT_FLOAT_EQ(title[1].x, 240);
  EXPECT_FLOAT_EQ(title[1].y, 20);
  EXPECT_EQ(title[1].pattern, 0);
  EXPECT_EQ(title[1].color, OmegaColor(255, 255, 255, 155));
  const auto frame = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 8);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_FLOAT_EQ(frame[0].x, 338);
  EXPECT_FLOAT_EQ(frame[0].y, 476);
  EXPECT_EQ(frame[0].pattern, 8);
  EXPECT_EQ(frame[0].color, OmegaColor(0, 0, 0, 110));
  EXPECT_FLOAT_EQ(frame[1].x, 330);
  EXPECT_FLOAT_EQ(frame[1].y, 480);
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 0).size(), 80u);
  // The treasure picture between the words and the button, over the wall and under the creatures.
  const auto picture = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 38);
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_FLOAT_EQ(picture[0].x, 180);
  EXPECT_FLOAT_EQ(picture[0].y, 236);
  EXPECT_EQ(picture[0].color, clWhite);
}

TEST(Completion, LeftAloneItHandsTheFinalScoreToNameEntryAfterThreeThousandFrames) {
  TExtrasRig r;
  Completion(r);
  // The helper has already run one of the 3000 frames. After 2998 more one is left and the score
  // is not yet handed over; the next frame does it.
  r.Tick(2998);
  EXPECT_EQ(r.S.GameState, gsCompletion);
  EXPECT_EQ(r.S.FinalScore, 0);
  r.Tick();
  ExpectNameEntry(r);
}

TEST(Completion, AnyKeyEndsItAndTheCreaturesOfTheScreenGo) {
  TExtrasRig r;
  Completion(r);
  // Both creatures start at the top, at Y 0 or -80, so they can be told from those that name entry
  // brings in.
  r.form->SpawnBackdropCreature(0); // along the top edge
  r.form->SpawnBackdropCreature(1);
  r.Press(inQuit);
  ExpectNameEntry(r);
  for (const auto& s : r.form->Keshsprite.Sprites()) {
    if (s->Name != "showmonster") continue;
    // Bottom creatures start at 520 if they walk and at 600 if they climb. One left over from the
    // top would be far above that.
    EXPECT_GE(s->Y, 520) << "only the two new ones along the bottom";
  }
}

TEST(Completion, ClickingContinueLeadsToNameEntryTheSameWay) {
  TExtrasRig r;
  Completion(r);
  r.ClickOn(*r.form->ContinueButton);
  ExpectNameEntry(r);
}
