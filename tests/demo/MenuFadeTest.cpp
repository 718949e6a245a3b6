// The fade from the menu: the world map fading in over the still menu, and the hand-over by ResumeState.
#include <gtest/gtest.h>

#include <algorithm>

#include "demo/DemoRig.h"

using demo_test::TDemoRig;

namespace {
// A fade ready to tick: the timer stands at 120 and resumeState, cast from a plain number, picks
// the screen that follows. The floor stage is written as stage 0 0 before any frame runs.
struct TFade : TDemoRig {
  explicit TFade(int resumeState) {
    WriteStage(play_test::FloorStage(), 0, 0);
    S.ScreenTimer = 120;
    S.ResumeState = static_cast<TGameState>(resumeState);
    S.GameState = gsMenuFade;
  }
};
} // namespace

TEST(MenuFade, FadesTheWorldMapInOverTheStillMenu) {
  TFade rig(6);
  // The first tick lowers the timer to 119 before drawing, so t is the value each frame is drawn
  // with. The loop stops at 1 because the next tick hands over.
  for (int t = 119; t >= 1; --t) {
    rig.Tick();
    SCOPED_TRACE("t = " + std::to_string(t));
    const auto map = rig.Draws("Imagelistkarten", 1);
    ASSERT_EQ(map.size(), 1u);
    // The map gains 2 of alpha a frame: 17 at t = 119, 253 at t = 1.
    EXPECT_EQ(map[0].color, OmegaColor(255, 255, 255, 255 - 2 * t));
    EXPECT_TRUE(map[0].additive);
    EXPECT_EQ(map[0].x, 0);
    EXPECT_EQ(map[0].y, 0);
    // The five main-menu frames, each over its shadow.
    const auto frames = rig.Draws("Imagelistmenu", 8);
    ASSERT_EQ(frames.size(), 10u);
    // Draws are kept in drawing order, so even entries are shadows and odd ones the frames over
    // them. For i = 2 the shadow lies at (238, 276) and its frame at (230, 280).
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(frames[2 * i].x, 238);
      EXPECT_EQ(frames[2 * i].y, 116 + 80 * i);
      EXPECT_EQ(frames[2 * i].color, OmegaColor(0, 0, 0, 110));
      EXPECT_EQ(frames[2 * i + 1].x, 230);
      EXPECT_EQ(frames[2 * i + 1].y, 120 + 80 * i);
      EXPECT_EQ(frames[2 * i + 1].color, clWhite);
    }
    EXPECT_FALSE(rig.Draws("Imagelistwall").empty()) << "the menu's backdrop stage";
    EXPECT_EQ(rig.Draws("ImageListInterface").size(), 1u) << "the side panel only";
    // The fader darkens the menu, under the map.
    const auto& calls = rig.LastFrame().calls;
    const auto fill = std::find_if(calls.begin(), calls.end(),
                                   [](const TDrawCall& c) { return c.kind == TDrawCall::Kind::Fill; });
    ASSERT_NE(fill, calls.end());
    // The fill may not be the last call: something has to be drawn over it.
    EXPECT_LT(fill - calls.begin(), calls.end() - calls.begin() - 1);
    EXPECT_EQ(rig.S.GameState, gsMenuFade);
  }
}

TEST(MenuFade, AfterTheSendScoreScreenShowsOnlyTheWorldMap) {
  TFade rig(6);
  rig.S.PreviousState = gsNameEntry;
  rig.Tick();
  const TFrameRecord& frame = rig.LastFrame();
  std::size_t images = 0;
  // Each call other than the clear adds one, so a total of 1 leaves room for the map alone,
  // without menu, panel or fader.
  for (const TDrawCall& c : frame.calls) images += c.kind != TDrawCall::Kind::Clear;
  EXPECT_EQ(images, 1u);
  EXPECT_EQ(rig.Draws("Imagelistkarten", 1).size(), 1u);
}

TEST(MenuFade, WithResumeStateOneStartsTheNewStage) {
  TFade rig(1);
  rig.form->NewGame();
  rig.Tick(119);
  EXPECT_EQ(rig.S.GameState, gsMenuFade);
  // The player is still missing after 119 frames: the stage starts in the hand-over frame, not
  // during the fade.
  EXPECT_EQ(rig.S.Player, nullptr);
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsStageMap);
  EXPECT_EQ(rig.S.ResumeState, gsPlay);
  EXPECT_EQ(rig.S.ScreenTimer, 500);
  EXPECT_NE(rig.S.Player, nullptr);
}

TEST(MenuFade, WithResumeStateSixOpensTheScoreTableWithNothingOfTheBackdropLeft) {
  TFade rig(6);
  rig.Start(play_test::FloorStage()); // sprites and a camera somewhere in a stage
  // The fade's fields are set again because Start has run since the constructor. The scroll and
  // delta values are nonzero so that the zeros checked below must come from the hand-over.
  rig.S.GameState = gsMenuFade;
  rig.S.ScreenTimer = 120;
  rig.S.ResumeState = gsScoreTable;
  rig.S.ScrollX = rig.S.ScrollY = 300;
  rig.S.PlayerDeltaX = rig.S.PlayerDeltaY = 4;
  rig.Tick(120);
  EXPECT_EQ(rig.S.GameState, gsScoreTable);
  EXPECT_EQ(rig.S.ScreenTimer, 1000);
  EXPECT_EQ(rig.form->Keshsprite.Count(), 0);
  EXPECT_EQ(rig.S.Player, nullptr);
  EXPECT_EQ(rig.S.ScrollX, 0);
  EXPECT_EQ(rig.S.ScrollY, 0);
  EXPECT_EQ(rig.S.PlayerDeltaX, 0);
  EXPECT_EQ(rig.S.PlayerDeltaY, 0);
}

TEST(MenuFade, WithResumeStateFifteenSetsUpTheDemo) {
  TFade rig(15);
  rig.WriteDemoStages();
  rig.Tick(120);
  EXPECT_EQ(rig.S.GameState, gsStageMap);
  EXPECT_EQ(rig.S.ResumeState, gsDemo);
  EXPECT_EQ(rig.S.ScreenTimer, 500);
}
