// The stage tally: units into score one every 20 frames, hearts first, then the next stage or a sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
struct TTally {
  int frames = 0;
  int gained = 0;
  std::vector<char> order; // 'h', 'b', 'r' as the units went
  bool bulletIconsDrawn = false;
};

// Finishes the stage with these leftovers and runs the tally to its end.
TTally RunTally(TPlayHarness& h, int energy, int bullets, int rockets) {
  TPlayer& p = h.P();
  p.Energy = static_cast<std::uint8_t>(energy);
  p.Bullets = static_cast<std::uint8_t>(bullets);
  p.Rockets = static_cast<std::uint8_t>(rockets);
  h.form->StageDone();
  TTally t;
  const int before = h.S.CarriedScore;
  while (h.S.GameState == gsTally && t.frames < 5000) {
    const int e = p.Energy, b = p.Bullets, r = p.Rockets;
    h.Tick();
    ++t.frames;
    if (h.S.GameState != gsTally) break; // the player is gone with the sprites
    if (p.Energy < e) t.order.push_back('h');
    if (p.Bullets < b) t.order.push_back('b');
    if (p.Rockets < r) t.order.push_back('r');
    for (const TDrawCall& call : h.LastFrame().calls)
      if (call.list == h.form->ImageListInterface.Name() && call.image == 1 && call.x < 500 &&
          call.kind == TDrawCall::Kind::Image)
        t.bulletIconsDrawn = true;
  }
  t.gained = h.S.CarriedScore - before;
  return t;
}
} // namespace

TEST(StageTally, OneHeartTakesThreeHundredTwentyFramesForFifty) {
  TPlayHarness h;
  FloorStage().Write(h.data.Path(), "Level/Kesh_12");
  h.Start(FloorStage());
  h.ClearSounds();
  const TTally t = RunTally(h, 4, 4, 5);
  EXPECT_EQ(t.frames, 320);
  EXPECT_EQ(t.gained, 50);
  EXPECT_EQ(t.order, std::vector<char>{'h'});
  EXPECT_FALSE(t.bulletIconsDrawn);
  EXPECT_TRUE(h.Played(31));
  EXPECT_EQ(h.S.GameState, gsStageMap); // the next stage's map
  EXPECT_EQ(h.S.NextStageIndex, 1);
}

TEST(StageTally, HeartsBeforeBulletsBeforeRocketsOneEveryTwentyFrames) {
  TPlayHarness h;
  FloorStage().Write(h.data.Path(), "Level/Kesh_12");
  h.Start(FloorStage());
  const TTally t = RunTally(h, 11, 18, 7); // 8 hearts, 14 bullets, 2 rockets
  EXPECT_EQ(t.frames, 780);
  EXPECT_EQ(t.gained, 8 * 50 + 14 * 10 + 2 * 20);
  std::vector<char> expected(8, 'h');
  expected.insert(expected.end(), 14, 'b');
  expected.insert(expected.end(), 2, 'r');
  EXPECT_EQ(t.order, expected);
  EXPECT_TRUE(t.bulletIconsDrawn);
}

TEST(StageTally, TheBannerShowsTheScoreAndTheMapFadesIn) {
  TPlayHarness h;
  FloorStage().Write(h.data.Path(), "Level/Kesh_12");
  TPlayer& p = h.Start(FloorStage());
  p.Score = 1000;
  p.Energy = 4;
  p.Bullets = 4;
  p.Rockets = 5;
  h.form->StageDone();
  h.Tick();
  EXPECT_EQ(h.Texts("LEVEL DONE").size(), 1u);
  EXPECT_EQ(h.Texts("SCORE 1050").size(), 1u);
  h.Tick(70); // this frame starts with ScreenTimer 250: the world map fades in
  bool map = false;
  for (const TDrawCall& call : h.LastFrame().calls)
    if (call.list == h.form->Imagelistkarten.Name() && call.image == 1) {
      map = true;
      EXPECT_EQ(ColorAlpha(call.color), 255 - h.S.ScreenTimer - 1);
    }
  EXPECT_TRUE(map);
  EXPECT_TRUE(h.Texts("LEVEL DONE").empty());
}

TEST(StageTally, AnEnvironmentsLastStageLeadsToItsSequence) {
  struct TCase {
    int environment; // index of the environment just finished
    int kind;
    int resume;
  };
  for (const TCase c : {TCase{0, 1, 1}, TCase{1, 2, 1}, TCase{2, 1, 1}, TCase{5, 2, 1}, TCase{7, 3, 27}}) {
    TPlayHarness h;
    h.Start(FloorStage(), c.environment, 4);
    RunTally(h, 3, 4, 5);
    EXPECT_EQ(h.S.NextEnvironment, c.environment + 1);
    EXPECT_EQ(h.S.NextStageIndex, 0);
    EXPECT_EQ(h.form->EndSequenceKind, c.kind) << "after environment " << c.environment + 1;
    EXPECT_EQ(h.S.GameState, gsSequence);
    EXPECT_EQ(h.S.ResumeState, c.resume);
    EXPECT_EQ(h.S.Player, nullptr);
  }
}

TEST(StageTally, NoPageTakesClicksDuringTheLastSequence) {
  TPlayHarness h;
  h.form->BuildMenuPages();
  h.Start(FloorStage(), 7, 4);
  h.form->ShowPage(h.form->DrinkBarPage);
  RunTally(h, 3, 4, 5);
  ASSERT_EQ(h.S.GameState, gsSequence);
  ASSERT_EQ(h.S.ResumeState, gsCompletion);
  // The continue button would leave for the menu, without the game's score, if it were clickable now.
  for (const auto& page : h.form->KeshGUI.Pages()) EXPECT_FALSE(page->Visible);
}
