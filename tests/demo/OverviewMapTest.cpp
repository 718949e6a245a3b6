// The overview map after the map item: cells at quarter size, the player's place, and the way back.
#include <gtest/gtest.h>

#include "demo/DemoRig.h"

using demo_test::TDemoRig;

namespace {
// Environment 0, stage 1: cells 0..23, drawn from (600 - 20 * 23) div 2 = 70.
constexpr int Origin = 70;

struct TOverview : TDemoRig {
  TOverview() {
    play_test::TFixtureStage stage = play_test::FloorStage();
    stage.Set(0, 0, 103);   // first wall of the map
    stage.Set(22, 22, 101); // last drawn cell
    stage.Set(23, 4, 100);  // last column: off the map
    stage.Set(4, 23, 100);  // last row: off the map
    stage.Set(7, 3, 82);    // rope
    stage.Set(8, 3, 94);    // exit
    Start(stage);
    S.PreviousState = gsPlay;
    S.ScreenTimer = 700;
    S.GameState = gsOverviewMap;
    form->KeshInput.Keyboard.Enabled = true;
  }
  std::vector<TDrawCall> WallsAt(int image, float x, float y) const {
    std::vector<TDrawCall> found;
    for (const TDrawCall& c : Draws("Imagelistwall", image))
      if (c.x == x && c.y == y) found.push_back(c);
    return found;
  }
};
} // namespace

TEST(OverviewMap, DrawsEveryCellButTheLastColumnAndRowAtQuarterSize) {
  TOverview rig;
  rig.Tick();
  ASSERT_EQ(rig.S.GameState, gsOverviewMap);
  // The tinted back wall under 23 x 23 cells.
  const auto back = rig.Draws("Imagelistwall", 0);
  EXPECT_EQ(back.size(), 23u * 23u);
  const auto tint = rig.S.StageTint;
  EXPECT_EQ(back.front().color, OmegaColor(tint[0], tint[1], tint[2], 255));
  EXPECT_FLOAT_EQ(back.front().scaleX, 0.25f);

  // Walls of environment 0 are image 3 with pattern offset 0.
  const auto first = rig.WallsAt(3, Origin, Origin);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].pattern, 3);
  const auto last = rig.WallsAt(3, Origin + 20 * 22, Origin + 20 * 22);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].pattern, 1);
  EXPECT_TRUE(rig.WallsAt(3, Origin + 20 * 23, Origin + 20 * 4).empty());
  EXPECT_TRUE(rig.WallsAt(3, Origin + 20 * 4, Origin + 20 * 23).empty());
  // The floor of row 10, columns 1..20.
  int floor = 0;
  for (const TDrawCall& c : rig.Draws("Imagelistwall", 3)) floor += c.y == Origin + 200;
  EXPECT_EQ(floor, 20);

  const auto rope = rig.WallsAt(12, Origin + 140, Origin + 60);
  ASSERT_EQ(rope.size(), 1u);
  EXPECT_EQ(rope[0].pattern, 2);
  // The start door: its leaf and the start frame, a little larger than a quarter.
  const auto start = rig.WallsAt(1, Origin + 100, Origin + 180);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].pattern, 3);
  EXPECT_FLOAT_EQ(start[0].scaleX, 0.26f);
  EXPECT_EQ(rig.WallsAt(17, Origin + 100, Origin + 180).size(), 1u);
}

TEST(OverviewMap, TheExitFrameBlinks) {
  TOverview rig;
  int on = 0, off = 0;
  for (int i = 0; i < 40; ++i) {
    rig.Tick();
    const bool shown = !rig.WallsAt(1, Origin + 160, Origin + 60).empty();
    EXPECT_EQ(shown, rig.S.FrameCounter % 40 < 25);
    (shown ? on : off) += 1;
  }
  EXPECT_EQ(on, 25);
  EXPECT_EQ(off, 15);
}

TEST(OverviewMap, ShowsThePlayerInItsCellWhileBlinking) {
  TOverview rig;
  int seen = 0;
  for (int i = 0; i < 40; ++i) {
    rig.Tick();
    const auto figure = rig.Draws("ImageListMan", 0);
    if (rig.S.FrameCounter % 40 <= 15) {
      EXPECT_TRUE(figure.empty());
      continue;
    }
    ASSERT_EQ(figure.size(), 1u);
    ++seen;
    // The start cell (5, 9) of a 23-cell map.
    EXPECT_EQ(figure[0].x, 5 * 20 - 230 + 298);
    EXPECT_EQ(figure[0].y, 9 * 20 - 230 + 297);
    EXPECT_FLOAT_EQ(figure[0].scaleX, 0.3f);
    EXPECT_EQ(static_cast<int>(figure[0].color >> 24), rig.S.ScreenTimer % 50 + 200);
  }
  EXPECT_EQ(seen, 24);
}

TEST(OverviewMap, EndsWithItsTimeAndReturnsToTheStateItCameFrom) {
  TOverview rig;
  rig.S.PreviousState = gsDemo;
  rig.S.ScreenTimer = 3;
  rig.Tick(2);
  EXPECT_EQ(rig.S.GameState, gsOverviewMap);
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsDemo);
}

TEST(OverviewMap, FireEndsItFromTheKeyboardEvenInJoystickModeAndThePadsA) {
  TOverview rig;
  rig.S.JoystickMode = true;
  TJoystickReading pad;
  pad.present = true;
  pad.buttons = 0x1fffffu & ~(1u << pbA); // every other button
  pad.x = 1000;
  kesh_test::Headless(*rig.form).SetJoystick(pad);
  rig.Tick(5);
  EXPECT_EQ(rig.S.GameState, gsOverviewMap) << "only the pad's A ends the map";
  pad.buttons = 1u << pbA;
  kesh_test::Headless(*rig.form).SetJoystick(pad);
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsPlay);
  EXPECT_EQ(rig.form->KeshInput.Joystick.InputPressed, 0u) << "the press is used up";
}

TEST(OverviewMap, TheKeyboardsFireEndsItInJoystickMode) {
  TOverview rig;
  rig.S.JoystickMode = true;
  rig.Press(inFire);
  EXPECT_EQ(rig.S.GameState, gsPlay);
  // The press is used up: play does not see it as newly pressed.
  EXPECT_EQ(rig.form->KeshInput.Keyboard.InputPressed & inFire, 0u);
}

TEST(OverviewMap, OtherKeysDoNotEndIt) {
  TOverview rig;
  rig.Press(inUp | inLeft | inFire2, 3);
  EXPECT_EQ(rig.S.GameState, gsOverviewMap);
}
