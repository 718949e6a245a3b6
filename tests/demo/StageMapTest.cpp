// The stage map: world map, the overview map turning in, the stage fading in, and the hand-over to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "demo/DemoRig.h"
#include "world/StageTable.h"

using demo_test::TDemoRig;

namespace {
constexpr int Env = 2, Stage = 3; // marker at (37, 251); figure at (455, 284), scale 0.3, arrow pattern 1

// Alpha is the top byte of a colour, so OmegaColor(255, 255, 255, 200) gives 200.
int Alpha(TColor c) { return static_cast<int>(c >> 24); }

// The one draw of a list's image in the last frame, or none.
const TDrawCall* Only(const std::vector<TDrawCall>& draws) { return draws.size() == 1 ? &draws[0] : nullptr; }
} // namespace

TEST(StageMap, RunsItsTimelineFromTheWorldMapToPlay) {
  TDemoRig rig;
  rig.WriteStage(play_test::FloorStage(), Env, Stage);
  // Values that differ from Env and Stage, so that the loop can tell in which frame the new ones
  // take over.
  rig.S.Environment = 5; // what the previous stage left
  rig.S.StageIndex = 0;
  rig.EnterStageMap(Env, Stage);
  ASSERT_EQ(rig.S.ScreenTimer, 500);

  // One pass over all 500 frames, including t = 0: that tick already changes the state, yet its
  // frame must still show the stage and both maps, at alpha 0.
  for (int t = 499; t >= 0; --t) {
    rig.Tick();
    SCOPED_TRACE("t = " + std::to_string(t));
    ASSERT_EQ(rig.S.ScreenTimer, t);
    const auto worldMap = rig.Draws("Imagelistkarten", 1);
    const auto overview = rig.Draws("Imagelistkarten", 0);
    const auto marker = rig.Draws("Imagelistkarten", 2 + Env);
    const auto figure = rig.Draws("ImageListMan", 2);
    const auto arrow = rig.Draws("ImageListInterface", 3);
    const bool stageDrawn = !rig.Draws("Imagelistwall").empty();

    // The blinking marker of the environment, fading with the timer at the very end.
    if (t % 40 < 20) {
      // Only gives null unless there is exactly one draw, so this assertion also guards the
      // indexing below it.
      ASSERT_NE(Only(marker), nullptr);
      EXPECT_EQ(marker[0].x, 37);
      EXPECT_EQ(marker[0].y, 251);
      EXPECT_TRUE(marker[0].additive);
      EXPECT_EQ(marker[0].blend, bmAdd);
      // Full strength down to t = 255, then equal to the timer: 255 at t = 410, 90 at t = 90.
      EXPECT_EQ(Alpha(marker[0].color), std::min(t, 255));
    } else {
      EXPECT_TRUE(marker.empty());
    }

    // At t = 400 the overview's scale would be 0, so that frame still belongs to the world map
    // alone.
    if (t >= 400) {
      ASSERT_NE(Only(worldMap), nullptr);
      EXPECT_EQ(Alpha(worldMap[0].color), 255);
      EXPECT_TRUE(overview.empty());
      EXPECT_FALSE(stageDrawn);
    } else if (t >= 250) {
      ASSERT_NE(Only(worldMap), nullptr);
      EXPECT_EQ(Alpha(worldMap[0].color), 255);
      ASSERT_NE(Only(overview), nullptr);
      // Its middle stays at (360, 270) as it grows.
      const float s = (400 - t) / 150.0f;
      // At t = 325 the scale is 0.5 and the angle 75, so the left edge lies a quarter of the map's
      // width left of 360. At t = 250 the scale is 1 and the angle 0: the map has come upright at
      // full size before the stage appears.
      EXPECT_EQ(overview[0].x, 360 - std::lround(s * demo_test::OverviewWidth / 2.0));
      EXPECT_EQ(overview[0].y, 270 - std::lround(s * demo_test::OverviewHeight / 2.0));
      EXPECT_FLOAT_EQ(overview[0].scaleX, (400 - t) / 150.0f);
      EXPECT_FLOAT_EQ(overview[0].scaleY, (400 - t) / 150.0f);
      EXPECT_FLOAT_EQ(overview[0].angle, static_cast<float>(t - 250));
      EXPECT_FLOAT_EQ(overview[0].centerX, 0.5f);
      EXPECT_FLOAT_EQ(overview[0].centerY, 0.5f);
      EXPECT_FALSE(stageDrawn);
      EXPECT_TRUE(figure.empty());
    } else {
      // The stage under both maps, which fade out with the timer.
      EXPECT_TRUE(stageDrawn);
      // The camera has to sit on the player in every frame that draws the stage, so that play can
      // take over without a jump.
      EXPECT_EQ(rig.S.ScrollX, rig.P().PosX);
      EXPECT_EQ(rig.S.ScrollY, rig.P().PosY);
      ASSERT_NE(Only(worldMap), nullptr);
      EXPECT_EQ(Alpha(worldMap[0].color), t);
      ASSERT_NE(Only(overview), nullptr);
      EXPECT_EQ(overview[0].x, 160);
      EXPECT_EQ(overview[0].y, 120);
      EXPECT_EQ(Alpha(overview[0].color), t);
      if (t % 40 < 20) {
        // Figure and arrow share the marker's rhythm, 20 frames on and 20 off, but start only once
        // the overview lies still.
        ASSERT_NE(Only(figure), nullptr);
        EXPECT_EQ(figure[0].x, 455);
        EXPECT_EQ(figure[0].y, 284);
        EXPECT_FLOAT_EQ(figure[0].scaleX, 0.3f);
        EXPECT_EQ(figure[0].color, OmegaColor(255, 255, 255, t));
        ASSERT_NE(Only(arrow), nullptr);
        EXPECT_EQ(arrow[0].x, 455 + 26);
        EXPECT_EQ(arrow[0].y, 284 + 2);
        EXPECT_EQ(arrow[0].pattern, 1);
        EXPECT_FLOAT_EQ(arrow[0].scaleX, 0.4f);
        EXPECT_EQ(arrow[0].color, figure[0].color);
      } else {
        EXPECT_TRUE(figure.empty());
      }
    }

    // The stage's environment and tint take over as the stage appears.
    if (t >= 250) {
      // The old values last through t = 250. They change in the tick to 249, the same one that
      // first draws the stage.
      EXPECT_EQ(rig.S.Environment, 5);
      EXPECT_EQ(rig.S.StageIndex, 0);
    } else {
      EXPECT_EQ(rig.S.Environment, Env);
      EXPECT_EQ(rig.S.StageIndex, Stage);
      EXPECT_EQ(rig.S.StageTint, Environments[Env].tint);
    }
    EXPECT_TRUE(rig.Texts("DEMO-MODE").empty());

    // The last frame is left out because its tick has already switched to play and changed the
    // music.
    if (t > 0) {
      ASSERT_EQ(rig.S.GameState, gsStageMap);
      EXPECT_EQ(rig.Track(), 7);
    }
  }
  EXPECT_EQ(rig.S.GameState, gsPlay);
  const int track = rig.Track();
  // Any track from 2 to 5 will do: the test does not depend on which one is picked for the stage.
  EXPECT_TRUE(track >= 2 && track <= 5) << "track " << track;
}

TEST(StageMap, SetsTheTintOfTheBonusStageAtTwoHundredFifty) {
  TDemoRig rig;
  rig.WriteStage(play_test::FloorStage(), 4, BonusStageIndex);
  rig.EnterStageMap(4, BonusStageIndex);
  // A tint that no stage table supplies here: if it survives 250 ticks, nothing wrote the tint
  // before the stage appeared. Tick 251, at t = 249, must replace it.
  rig.S.StageTint = {1, 2, 3}; // as if something else had set it since the start
  rig.Tick(250);
  EXPECT_EQ(rig.S.StageTint, (std::array<std::uint8_t, 3>{1, 2, 3}));
  rig.Tick();
  EXPECT_EQ(rig.S.StageTint, BonusTint);
}

TEST(StageMap, PlacesTheFigureOfEachStageAndAnArrowOutsideTheBonusStage) {
  struct TPlace {
    int stage;
    float x, y, scale;
    int arrow; // -1 none
  };
  // The two stages at x = 204 take arrow pattern 0, the two near x = 455 take pattern 1, and the
  // one at the bottom has none.
  const TPlace places[] = {
      {0, 204, 166, 0.4f, 0}, {1, 204, 284, 0.4f, 0}, {2, 360, 362, 0.3f, -1},
      {3, 455, 284, 0.3f, 1}, {4, 456, 166, 0.3f, 1},
  };
  for (const TPlace& place : places) {
    SCOPED_TRACE("stage " + std::to_string(place.stage));
    // A new rig for each stage, so that no timer, player or tint carries over from the one before.
    TDemoRig rig;
    rig.WriteStage(play_test::FloorStage(), 1, place.stage);
    rig.EnterStageMap(1, place.stage);
    rig.P().HurtTimer = 3; // the figure reddens with the player's hurt time
    // t = 200 is below 250, so the figure is in use, and 200 % 40 is 0, so it is in the visible
    // half of its blink.
    rig.Tick(300);         // t = 200
    const auto figure = rig.Draws("ImageListMan", 2);
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_EQ(figure[0].x, place.x);
    EXPECT_EQ(figure[0].y, place.y);
    EXPECT_FLOAT_EQ(figure[0].scaleX, place.scale);
    EXPECT_FLOAT_EQ(figure[0].scaleY, place.scale);
    // A hurt time of 3 takes 30 off green and blue, leaving 225. The alpha is the timer, 200.
    EXPECT_EQ(figure[0].color, OmegaColor(255, 225, 225, 200));
    const auto arrow = rig.Draws("ImageListInterface", 3);
    if (place.arrow < 0) {
      EXPECT_TRUE(arrow.empty());
    } else {
      ASSERT_EQ(arrow.size(), 1u);
      EXPECT_EQ(arrow[0].pattern, place.arrow);
      EXPECT_EQ(arrow[0].x, place.x + 26);
    }
  }
}

TEST(StageMap, BeforeADemoShowsDemoModeAndHandsOverToPlayback) {
  TDemoRig rig;
  rig.WriteStage(play_test::FloorStage(), 0, 0);
  rig.EnterStageMap(0, 0);
  // Set after EnterStageMap, so that this is the value the hand-over finds.
  rig.S.ResumeState = gsDemo;
  bool shown = false, hidden = false;
  for (int i = 0; i < 500; ++i) {
    rig.Tick();
    const auto text = rig.Texts("DEMO-MODE");
    // The text blinks by FrameCounter, 25 frames on and 15 off, not by the screen timer as the
    // marker does. The phase is therefore read from the state after each tick instead of being
    // worked out from i.
    const bool on = rig.S.FrameCounter % 40 < 25;
    ASSERT_EQ(text.size(), on ? 1u : 0u) << "FrameCounter " << int(rig.S.FrameCounter);
    if (on) {
      EXPECT_EQ(text[0].x, 250);
      EXPECT_EQ(text[0].y, 50);
      EXPECT_EQ(text[0].blend, bmAlphaAdd);
      EXPECT_EQ(text[0].color, OmegaColor(255, 255, 125, 155));
      EXPECT_FLOAT_EQ(text[0].scaleX, 2);
    }
    (on ? shown : hidden) = true;
  }
  // Both halves of the blink must have occurred, or the checks above would have covered only one
  // of them.
  EXPECT_TRUE(shown && hidden);
  EXPECT_EQ(rig.S.GameState, gsDemo);
}

TEST(StageMap, HeldKeysDoNotShortenIt) {
  TDemoRig rig;
  rig.WriteStage(play_test::FloorStage(), 0, 0);
  rig.EnterStageMap(0, 0);
  rig.S.ResumeState = gsDemo;
  // The keys stay down for the rest of the test, through the hand-over and into playback.
  rig.Hold(inFire | inLeft | inQuit);
  // 499 ticks leave the timer at 1, the last frame of the map. An earlier end would mean that a
  // held key had cut it short.
  rig.Tick(499);
  EXPECT_EQ(rig.S.GameState, gsStageMap);
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsDemo);
  // The first playback frame with a key held ends the demo.
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsGameOver);
}
