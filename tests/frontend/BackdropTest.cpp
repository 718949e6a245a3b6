// The menu backdrop: the drifting camera's bounds and turns, and the creatures along the screen edges.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "creatures/Monster.h"
#include "frontend/ShowMonster.h"

using menu_test::TMenuRig;

namespace {
using M = TMonster;

// Finds the creatures by dynamic cast, so other sprites in the list are passed over. The pointers
// are borrowed from the form's sprite list and must not be used once Dead or KillAllSprites has
// removed their sprites.
std::vector<TShowMonster*> ShowMonsters(TKeshForm& form) {
  std::vector<TShowMonster*> found;
  for (const auto& s : form.Keshsprite.Sprites())
    if (auto* m = dynamic_cast<TShowMonster*>(s.get())) found.push_back(m);
  return found;
}
} // namespace

// Each case places the camera, makes one drift step of two pixels and compares the result.
// Directions 0 and 1 lower and raise ScrollY, 3 and 2 lower and raise ScrollX. From 1240 a step
// down still goes to 1242: the bound is passed first and the turn comes after. The last case
// starts at 50, inside the bounds, and just moves to 48.
TEST(Backdrop, TheCameraPassesABoundByOneStepThenTurns) {
  TMenuRig r;
  r.S.MapMaxX = r.S.MapMaxY = 23; // bound 1240
  struct TCase {
    std::uint8_t direction;
    std::int32_t x, y, nextX, nextY;
  };
  const TCase cases[] = {{0, 100, 0, 100, -2},    {1, 100, 1240, 100, 1242},
                         {3, 0, 100, -2, 100},    {2, 1240, 100, 1242, 100},
                         {0, 100, 50, 100, 48}};
  for (const TCase& c : cases) {
    r.form->DriftDirection = c.direction;
    r.S.ScrollX = c.x;
    r.S.ScrollY = c.y;
    r.form->DriftBackdrop();
    EXPECT_EQ(r.S.ScrollX, c.nextX);
    EXPECT_EQ(r.S.ScrollY, c.nextY);
    EXPECT_LE(r.form->DriftDirection, 3) << "a turn is chosen at once";
  }
  // Past the top the camera never keeps going up.
  for (int i = 0; i < 50; ++i) {
    r.form->DriftDirection = 0;
    r.S.ScrollY = 0;
    r.form->DriftBackdrop();
    EXPECT_NE(r.form->DriftDirection, 4);
  }
}

TEST(Backdrop, CreaturesEnterAtTheirCorners) {
  TMenuRig r;
  struct TSeen {
    bool climber = false, walker = false;
  };
  // One entry per edge. The kind of creature varies from run to run, so 200 runs give each edge 50
  // tries to show both a climber and a walker.
  TSeen seen[4];
  for (int run = 0; run < 200; ++run) {
    const int edge = run % 4;
    // Empties the list first, so that the one creature found below is the one this run made.
    r.form->KillAllSprites();
    r.form->SpawnBackdropCreature(edge);
    const auto made = ShowMonsters(*r.form);
    ASSERT_EQ(made.size(), 1u);
    const TShowMonster& m = *made[0];
    EXPECT_EQ(m.Name, "showmonster");
    EXPECT_FALSE(m.Collisioned);
    // A ShowMirror of 2 marks a walker along the top or bottom; climbers at the sides have 0 or 1.
    // Even edges are on the left and odd ones on the right, 0 and 1 at the top, 2 and 3 at the
    // bottom. On edge 3 a walker starts at (800, 520) with direction 3, a climber at (720, 600)
    // with direction 0.
    if (m.ShowMirror == 2) {
      seen[edge].walker = true;
      EXPECT_EQ(m.X, edge % 2 == 0 ? -80 : 800);
      EXPECT_EQ(m.Y, edge < 2 ? 0 : 520);
      EXPECT_EQ(m.ShowDirection, edge % 2 == 0 ? 2 : 3);
      if (edge < 2) {
        EXPECT_TRUE(m.ShowMonsterKind == M::LittleSpider || m.ShowMonsterKind == M::LargeSpider);
      }
    } else {
      seen[edge].climber = true;
      EXPECT_EQ(m.X, edge % 2 == 0 ? 0 : 720);
      EXPECT_EQ(m.ShowMirror, edge % 2 == 0 ? 0 : 1);
      EXPECT_EQ(m.Y, edge < 2 ? -80 : 600);
      EXPECT_EQ(m.ShowDirection, edge < 2 ? 1 : 0);
      EXPECT_TRUE(m.ShowMonsterKind == M::Madbat || m.ShowMonsterKind == M::WormyLeft ||
                  m.ShowMonsterKind == M::SmallScorpion);
    }
  }
  for (int edge = 0; edge < 4; ++edge) EXPECT_TRUE(seen[edge].climber && seen[edge].walker) << edge;
}

TEST(Backdrop, AClimberCrossesTheScreenAndDiesBeyondIt) {
  TMenuRig r;
  // After the kind come X, mirror, direction and Y: this bat starts at X 0, Y 600 and climbs up.
  r.form->CreateShowMonster(M::Madbat, 0, 0, 0, 600); // delay 2: a pixel every other frame
  ASSERT_EQ(ShowMonsters(*r.form).size(), 1u);
  // 680 pixels up to y -80 stay on the list; one more and it is gone.
  for (int frame = 0; frame < 2 * 680; ++frame) {
    // Dead runs after every move, so a creature removed too early would be missed below. The 1360
    // frames make 680 pixels, and 600 - 680 = -80.
    r.form->Keshsprite.Move(1);
    r.form->Keshsprite.Dead();
  }
  ASSERT_EQ(ShowMonsters(*r.form).size(), 1u);
  EXPECT_EQ(ShowMonsters(*r.form)[0]->Y, -80);
  r.form->Keshsprite.Move(1);
  r.form->Keshsprite.Move(1);
  r.form->Keshsprite.Dead();
  EXPECT_TRUE(ShowMonsters(*r.form).empty());
}

TEST(Backdrop, TheWalkCycleRunsEightPatternsAtTheKindsPace) {
  TMenuRig r;
  r.form->CreateShowMonster(M::WormyLeft, 0, 0, 1, 0); // delay 3, climbing down
  TShowMonster& m = *ShowMonsters(*r.form)[0];
  std::vector<int> patterns;
  // With delay 3 the creature steps once in three moves, so each round is one pixel and one
  // animation step. The checked values fit ShowAnim / 3: 1 / 3 = 0 and 21 / 3 = 7, then the count
  // starts over. After 22 rounds Y has gone from 0 to 22.
  for (int step = 0; step < 22; ++step) {
    for (int f = 0; f < 3; ++f) r.form->Keshsprite.Move(1);
    patterns.push_back(m.Pattern());
  }
  EXPECT_EQ(patterns.front(), 0); // ShowAnim 1
  EXPECT_EQ(patterns[20], 7);     // ShowAnim 21
  EXPECT_EQ(patterns[21], 0);     // wrapped
  EXPECT_EQ(m.Y, 22);
  EXPECT_EQ(m.ImageIndex, 35) << "wormy climbing down";
}

TEST(Backdrop, TheGhostGlowsWithoutAShadowAndOthersCastOne) {
  TMenuRig r;
  r.form->CreateShowMonster(M::Ghost, 100, 2, 2, 100);
  r.form->CreateShowMonster(M::Rat, 300, 2, 3, 100);
  r.form->KeshScreen.BeginScene();
  r.form->Keshsprite.Draw();
  std::vector<TDrawCall> draws;
  // The calls are copied while the scene is still open, as they are read from the current frame.
  for (const TDrawCall& c : r.form->KeshScreen.CurrentFrame().calls)
    if (c.list == "Imagelistmonster") draws.push_back(c);
  r.form->KeshScreen.EndScene();
  // One draw for the ghost, and a shadow and a picture for the rat.
  ASSERT_EQ(draws.size(), 3u);
  int ghost = 0, shadows = 0;
  for (const TDrawCall& c : draws) {
    if (c.image == 55) {
      ++ghost;
      EXPECT_TRUE(c.additive);
      EXPECT_EQ(ColorAlpha(c.color), 130);
      EXPECT_TRUE(c.mirrorX) << "moving right";
    }
    // The shadow is black with alpha 110 and lies 8 to the right and 4 above its creature: the rat
    // at (300, 100) casts it at (308, 96).
    if (c.color == OmegaColor(0, 0, 0, 110)) {
      ++shadows;
      EXPECT_EQ(c.image, 7);
      EXPECT_EQ(c.x, 308);
      EXPECT_EQ(c.y, 96);
    }
  }
  EXPECT_EQ(ghost, 1);
  EXPECT_EQ(shadows, 1);
}
