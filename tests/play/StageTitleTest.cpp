// The stage titles over the first 450 frames, and the map item offered to a player lost in a stage.
#include <gtest/gtest.h>

#include <string>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

TEST(StageTitle, CellsWithoutATitleOfTheirOwnShowFindTheExit) {
  EXPECT_EQ(TKeshForm::StageTitle(2, 0), "FIND THE EXIT");
  EXPECT_EQ(TKeshForm::StageTitle(3, 1), "FIND THE EXIT");
  EXPECT_EQ(TKeshForm::StageTitle(0, 3), "KESH CHAINSAW MASSACRE");
  EXPECT_EQ(TKeshForm::StageTitle(7, 2), "LAST TREASURE ROOM");
}

TEST(StageTitle, LinesAreCentredByTheirLengthAndFadeOverFourHundredFiftyFrames) {
  TPlayHarness h;
  h.Start(FloorStage(), 0, 3);
  h.Tick(10);
  // 22 characters start at x = 70 (a 20-character line would start at 90), the shadow 2 up and left.
  const std::string title = "KESH CHAINSAW MASSACRE";
  const auto bright = h.Texts(title);
  ASSERT_EQ(bright.size(), 2u);
  EXPECT_EQ(bright[0].x, 68);
  EXPECT_EQ(bright[0].y, 338);
  EXPECT_EQ(bright[0].color, OmegaColor(0, 0, 0, 110));
  EXPECT_EQ(bright[1].x, 70);
  EXPECT_EQ(bright[1].y, 340);
  EXPECT_EQ(bright[1].scaleX, 2);
  EXPECT_EQ(ColorAlpha(bright[1].color), 255 - h.S.ScreenTimer / 2);
  const auto world = h.Texts("WORLD 1   STAGE 4");
  ASSERT_EQ(world.size(), 2u);
  EXPECT_EQ(world[1].x, 290 - 10 * 17);
  EXPECT_EQ(world[1].y, 370);

  h.Tick(438); // ScreenTimer 448, 449: still drawn
  EXPECT_EQ(h.Texts(title).size(), 2u);
  h.Tick(2);
  EXPECT_TRUE(h.Texts(title).empty());
}

TEST(StageTitle, TheSecondWorldIsYellowAndTheTreasureStageIsNumberedThree) {
  TPlayHarness h;
  h.Start(FloorStage(), 1, 2);
  h.Tick();
  const auto bright = h.Texts("2ND TREASURE ROOM");
  ASSERT_EQ(bright.size(), 2u);
  EXPECT_EQ(bright[1].color & 0xffffffu, OmegaColor(255, 255, 0, 0));
  EXPECT_EQ(bright[1].x, 290 - 10 * 17);
  EXPECT_EQ(h.Texts("WORLD 2   STAGE 3").size(), 2u);
}

TEST(HelpMap, IsOfferedBesideALostPlayerWithRoomAndAFloor) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  TCellGrid& grid = h.form->TileGrid;
  const int c = p.CellX(), r = p.CellY();
  for (int x = c - 1; x <= c + 1; x += 2) {
    grid.Set(x, r, 0);
    grid.Set(x, r + 1, 100);
  }
  auto& s = h.S;
  s.FrameRandom = 0;

  struct TCase {
    int screenTimer;
    int frameRandom;
    bool offered;
  };
  for (const TCase t : {TCase{30000, 0, false}, TCase{30100, 0, true}, TCase{30150, 0, false},
                        TCase{45000, 0, true}, TCase{45000, 1, false}}) {
    s.ScreenTimer = t.screenTimer;
    s.FrameRandom = t.frameRandom;
    EXPECT_EQ(h.form->HelpMapPlace().has_value(), t.offered) << t.screenTimer << " " << t.frameRandom;
  }
  s.ScreenTimer = 30100;
  s.FrameRandom = 0;
  // Left first, 30 pixels above the floor of the cell.
  auto place = h.form->HelpMapPlace();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->first, (c - 1) * 80);
  EXPECT_EQ(place->second, 80 * r - 30);
  // A value of 10 or more on the left (a decoration), or no plain wall under it: the right.
  grid.Set(c - 1, r, 11);
  place = h.form->HelpMapPlace();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->first, (c + 1) * 80);
  grid.Set(c + 1, r + 1, 200); // a decorated wall is no plain floor
  EXPECT_FALSE(h.form->HelpMapPlace());
}
