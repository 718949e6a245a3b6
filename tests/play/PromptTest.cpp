// The prompt line for the cell the player stands on, blinking, and the torch's crackle.
#include <gtest/gtest.h>

#include <string>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {

// In how many of 25 frames the text shows on the prompt line.
int FramesShown(TPlayHarness& h, const std::string& text) {
  int shown = 0;
  for (int i = 0; i < 25; ++i) {
    h.Tick();
    for (const TDrawCall& call : h.Texts(text)) {
      EXPECT_EQ(call.x, 50);
      EXPECT_EQ(call.y, 560);
      EXPECT_EQ(call.color, OmegaColor(255, 255, 55, 255));
      EXPECT_EQ(call.scaleX, 1.5f);
      EXPECT_EQ(call.blend, bmNormal);
      ++shown;
    }
  }
  return shown;
}
} // namespace

TEST(Prompt, EachCellTellsWhatUpWillDoInFifteenFramesOfTwentyFive) {
  struct TCase {
    std::int32_t cell;
    int sarcophagiLeft;
    bool silver, golden;
    const char* text;
  };
  const TCase cases[] = {
      {1050, 0, false, false, "PRESS UP TO PRESS THE SWITCH"},
      {1051, 1, false, false, "OPEN ALL SARCOPHAGI FIRST"},
      {1051, 0, false, false, "PRESS UP TO PRESS THE SWITCH"},
      {90, 0, false, false, "PRESS UP TO ENTER THE DOOR"},
      {92, 0, true, false, "PRESS UP TO ENTER THE DOOR"},
      {92, 0, false, true, "YOU NEED THE SILVER KEY"},
      {93, 0, false, true, "PRESS UP TO ENTER THE DOOR"},
      {93, 0, true, false, "YOU NEED THE GOLDEN KEY"},
      {94, 0, false, false, "PRESS UP TO ENTER NEXT LEVEL"},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    h.WaitForDoor();
    h.form->TileGrid.Set(p.CellX(), p.CellY(), c.cell);
    h.S.SarcophagiLeft = c.sarcophagiLeft;
    p.HasSilverKey = c.silver;
    p.HasGoldenKey = c.golden;
    EXPECT_EQ(FramesShown(h, c.text), 15) << c.cell << " " << c.text;
  }
}

TEST(Prompt, NoneOnAPlainCellNorBetweenColumns) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  h.form->TileGrid.Set(6, 9, 90);
  for (int i = 0; i < 25; ++i) {
    h.Tick();
    for (const TDrawCall& call : h.LastFrame().calls)
      EXPECT_FALSE(call.kind == TDrawCall::Kind::Text && call.y == 560) << call.text;
  }
  // Half-way to the door the player is not aligned with it: no prompt.
  h.Hold(inRight);
  h.Tick(10); // a turn of eight frames, then two steps
  h.Hold(0);
  while (!p.BetweenMoves()) h.Tick();
  ASSERT_FALSE(p.AlignedAcross());
  ASSERT_EQ(p.CellX(), 5);
  EXPECT_EQ(FramesShown(h, "PRESS UP TO ENTER THE DOOR"), 0);
}

TEST(Prompt, TheTorchCrackleStartsOnItsCellAndStopsOnTheNextAlignedCell) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  TSoundListItem& fire = h.form->Keshsound.SoundList.at(sndFire);
  h.form->TileGrid.Set(6, 9, 79);
  h.Tick();
  EXPECT_FALSE(fire.IsPlaying());
  ASSERT_TRUE(h.WalkTo(6));
  EXPECT_TRUE(fire.IsPlaying());
  // Between two columns it keeps playing.
  h.Hold(inRight);
  h.Tick(2);
  ASSERT_FALSE(p.AlignedAcross());
  EXPECT_TRUE(fire.IsPlaying());
  ASSERT_TRUE(h.WalkTo(7));
  EXPECT_FALSE(fire.IsPlaying());
}
