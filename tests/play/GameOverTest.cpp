// Game over after the last energy or a confirmed quit: 500 frames with the stage code, then name entry.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
// Runs game over to its end; the frames it lasted.
int RunGameOver(TPlayHarness& h) {
  int frames = 0;
  bool codeShown = false, faded = false;
  while (h.S.GameState == gsGameOver && frames < 2000) {
    h.Tick();
    ++frames;
    codeShown = codeShown || !h.Texts("STAGECODE: " + h.S.StageCode).empty();
    for (const TDrawCall& call : h.LastFrame().calls)
      if (call.kind == TDrawCall::Kind::Fill) faded = true;
  }
  EXPECT_TRUE(codeShown);
  EXPECT_TRUE(faded);
  return frames;
}
} // namespace

TEST(GameOver, TheLastEnergyEndsPlayForFiveHundredFramesThenNameEntry) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage(), 3, 0);
  h.WaitForDoor();
  p.Score = 4321;
  h.ClearSounds();
  // What a monster's hit does with the last heart.
  p.Energy = 3;
  h.form->EnterGameOver(500, true);
  EXPECT_EQ(h.S.GameState, gsGameOver);
  EXPECT_EQ(h.S.PreviousState, gsPlay);
  EXPECT_TRUE(h.Played(20));
  h.Tick();
  EXPECT_FALSE(p.Collisioned);
  EXPECT_EQ(p.ImageIndex, 12); // the death animation
  EXPECT_EQ(h.S.StageCode, "820");
  EXPECT_EQ(RunGameOver(h) + 1, 500);
  EXPECT_EQ(h.S.GameState, gsNameEntry);
  EXPECT_EQ(h.S.ResumeState, gsScoreTable);
  EXPECT_EQ(h.S.FinalScore, 4321);
  EXPECT_EQ(h.S.Player, nullptr);
  // The stage's sprites are gone; two backdrop creatures walk behind the name entry.
  ASSERT_EQ(h.form->Keshsprite.Count(), 2);
  for (const auto& sprite : h.form->Keshsprite.Sprites()) EXPECT_EQ(sprite->Name, "showmonster");
}

TEST(GameOver, TheBodySinksIntoFreeSpaceBelowAndTheCameraFollows) {
  for (const bool floor : {true, false}) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    h.WaitForDoor();
    if (!floor) h.form->TileGrid.Set(p.CellX(), p.CellY() + 1, 0);
    const int y = p.PosY;
    h.form->EnterGameOver(500, true);
    std::vector<int> patterns;
    for (int i = 0; i < 100; ++i) {
      h.Tick();
      patterns.push_back(p.Pattern());
    }
    EXPECT_EQ(p.ImageIndex, 12);
    EXPECT_EQ(p.StunTimer, 74) << "the body settles after 74 frames";
    EXPECT_EQ(p.PosY, floor ? y : y + 100) << floor;
    EXPECT_EQ(h.S.ScrollY, p.PosY);
    // The animation goes on only while the body sinks.
    const bool moving = std::set<int>(patterns.begin() + 75, patterns.end()).size() > 1;
    EXPECT_EQ(moving, !floor) << floor;
    // Shadow and body, both lowered by half the settling count.
    int drawn = 0;
    for (const TDrawCall& call : h.LastFrame().calls) {
      if (call.list != h.form->ImageListMan.Name() || call.image != 12) continue;
      ++drawn;
      if (call.color == OmegaColor(0, 0, 0, 110)) {
        EXPECT_EQ(call.x, p.X + 8);
        EXPECT_EQ(call.y, p.Y + 37 - 4);
      }
    }
    EXPECT_EQ(drawn, 2);
  }
}

TEST(GameOver, QuittingThroughTheQuestionReachesTheSameScreen) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  p.Score = 99;
  h.Press(inQuit);
  ASSERT_EQ(h.S.GameState, gsQuit);
  h.Tick();
  EXPECT_EQ(h.Texts("REALLY QUIT???").size(), 1u);
  EXPECT_EQ(h.Texts("PRESS ESC TO QUIT").size(), 1u);
  EXPECT_EQ(h.Texts("ANY OTHER KEY TO CONTINUE").size(), 1u);
  h.ClearSounds();
  h.Press(inQuit);
  EXPECT_EQ(h.S.GameState, gsGameOver);
  EXPECT_EQ(h.S.PreviousState, gsQuit);
  EXPECT_TRUE(h.Played(20));
  EXPECT_EQ(RunGameOver(h), 500);
  EXPECT_EQ(h.S.GameState, gsNameEntry);
  EXPECT_EQ(h.S.FinalScore, 99);
}

TEST(GameOver, AfterDemoPlaybackTurnsBackToTheMenuWithoutDrawing) {
  TPlayHarness h;
  h.Start(FloorStage());
  h.S.GameState = gsDemo;
  h.Press(inLeft); // any key ends a demo
  ASSERT_EQ(h.S.GameState, gsGameOver);
  EXPECT_EQ(h.S.PreviousState, gsDemo);
  const long presented = h.form->KeshScreen.FramesPresented();
  h.Tick();
  EXPECT_EQ(h.form->KeshScreen.FramesPresented(), presented);
  EXPECT_EQ(h.S.GameState, gsDemoFade);
  EXPECT_EQ(h.S.ResumeState, gsMenu);
  EXPECT_EQ(h.S.Player, nullptr);
}
