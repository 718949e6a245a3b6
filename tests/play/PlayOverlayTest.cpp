// What the running stage draws over the world: the pulsing score, and the key slots.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

// Plays a hundred frames and compares the score's place and stretch with the pulse of the same
// frame, then counts the key slots and keys in the last frame drawn. The player holds only the
// golden key, so a silver one must not appear.
TEST(PlayOverlay, TheScoreStretchesWithThePulseOverDimKeySlots) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  p.Score = 123;
  p.HasGoldenKey = true;
  for (int i = 0; i < 100; ++i) { // every pulse value, rising and falling
    h.Tick();
    const auto score = h.Texts("000123");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].x, 603);
    // With a pulse of 24 the text belongs at 419 and its height scale is 1.0. The half pixel
    // leaves room for a rounded position.
    EXPECT_LE(std::abs(score[0].y - (425 - h.S.Pulse / 4.0f)), 0.5f) << "pulse " << h.S.Pulse;
    EXPECT_FLOAT_EQ(score[0].scaleX, 0.8f);
    EXPECT_FLOAT_EQ(score[0].scaleY, 0.8f + h.S.Pulse / 120.0f);
    EXPECT_EQ(score[0].blend, bmAlphaAdd);
  }
  int slots = 0, golden = 0, silver = 0;
  for (const TDrawCall& call : h.LastFrame().calls) {
    if (call.list != h.form->Imagelistmonster.Name() || call.image != 6) continue;
    if (call.color == OmegaColor(55, 55, 55, 110) && call.blend == bmAdd && call.additive && call.pattern == 0) ++slots;
    if (call.color == clWhite && call.blend == bmNormal && !call.additive) {
      if (call.x == 700 && call.pattern == 1) ++golden;
      if (call.x == 620) ++silver;
    }
  }
  EXPECT_EQ(slots, 2);
  EXPECT_EQ(golden, 1);
  EXPECT_EQ(silver, 0);
  EXPECT_TRUE(h.Texts("DEMO-MODE").empty());
}
