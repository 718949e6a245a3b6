// Drawing from image lists: pattern clamping, missing images, blend-mode state, recorded fields.
#include <gtest/gtest.h>

#include "EngineTestUtil.h"

namespace {
const TColor kRed = OmegaColor(255, 0, 0), kGreen = OmegaColor(0, 255, 0), kBlue = OmegaColor(0, 0, 255);
}

// The tiles are 10 wide and stand 20 apart, so x 5, 25, 45, 65 and 85 each sample the middle of
// one draw.
TEST(ImageListDraw, PatternPastTheLastDrawsTheLast) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "tiles");
  list.Add(SolidPatterns("rgb", 10, 10, {kRed, kGreen, kBlue}));
  list.UploadAll();
  hs.backend->CaptureNextFrame();
  hs.screen.BeginScene();
  hs.screen.Clear(clBlack);
  list[0].Draw(0, 0, 1);    // in range
  list[0].Draw(20, 0, 2);   // the last
  list[0].Draw(40, 0, 3);   // one past
  list[0].Draw(60, 0, 500); // far past
  list[0].Draw(80, 0, -4);  // below the first
  hs.screen.EndScene();
  EXPECT_EQ(PixelAt(*hs.backend, 5, 5), 0xFF00FF00u);
  EXPECT_EQ(PixelAt(*hs.backend, 25, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*hs.backend, 45, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*hs.backend, 65, 5), 0xFF0000FFu);
  // A pattern below zero draws the first one, here red.
  EXPECT_EQ(PixelAt(*hs.backend, 85, 5), 0xFFFF0000u);
  // The record keeps what was asked for.
  const auto& calls = hs.screen.LastFrame().calls;
  // Clear is recorded as call 0, before the five draws, so call 4 is the fourth draw.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[4].pattern, 500);
  // A pattern out of range is clamped and does not count as missing; only an absent image does.
  EXPECT_EQ(hs.screen.MissingDraws(), 0);
}

TEST(ImageListDraw, AbsentImageDrawsNothingAndIsCounted) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "tiles");
  list.Add(SolidPatterns("one", 10, 10, {kRed}));
  list.UploadAll();
  hs.backend->CaptureNextFrame();
  hs.screen.BeginScene();
  hs.screen.Clear(clBlack);
  // Indexing past the end or below zero still gives something that can be drawn, so callers need
  // no check of their own.
  list[7].Draw(0, 0, 0);
  list[-1].DrawSimple(0, 0, 0);
  hs.screen.EndScene();
  EXPECT_EQ(hs.screen.MissingDraws(), 2);
  EXPECT_EQ(PixelAt(*hs.backend, 5, 5), 0xFF000000u);
  const auto& calls = hs.screen.LastFrame().calls;
  // Clear and the two failed draws. The calls are recorded with the index asked for and flagged as
  // missing.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_TRUE(calls[1].missing);
  EXPECT_EQ(calls[1].image, 7);
  EXPECT_EQ(calls[2].image, -1);
}

TEST(ImageListDraw, KeepModeUsesTheLastModeSet) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "tiles");
  // No upload is needed, as only the recorded calls are read.
  list.Add(SolidPatterns("one", 4, 4, {kRed}));
  hs.screen.BeginScene();
  // No mode has been set yet, so keeping it gives bmNormal.
  list[0].Draw(0, 0, 0, bmKeep);
  list[0].Draw(0, 0, 0, bmAlphaAdd);
  // Takes no mode and so draws with the bmAlphaAdd left by the call before.
  list[0].DrawSimple(0, 0, 0);
  list[0].Draw(0, 0, 0, bmNormal);
  list[0].Draw(0, 0, 0, bmKeep);
  const auto& calls = hs.screen.CurrentFrame().calls;
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].blend, bmNormal);
  EXPECT_EQ(calls[1].blend, bmAlphaAdd);
  EXPECT_EQ(calls[2].blend, bmAlphaAdd);
  EXPECT_EQ(calls[3].blend, bmNormal);
  EXPECT_EQ(calls[4].blend, bmNormal);
}

TEST(ImageListDraw, AdditiveAddsTheImageWeightedByAlpha) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "tiles");
  list.Add(SolidPatterns("one", 10, 10, {OmegaColor(0, 200, 0)}));
  list.UploadAll();
  hs.backend->CaptureNextFrame();
  hs.screen.BeginScene();
  hs.screen.Clear(OmegaColor(100, 0, 0));
  // Green adds 200 * 128 / 255, about 100, and the ground's red of 100 stays.
  list[0].Draw(0, 0, 0, bmAdd, false, OmegaColor(255, 255, 255, 128));
  // The additive flag makes even bmNormal add: red 100 stays and green rises by the full 200. The
  // next draw, without the flag, replaces the red.
  list[0].Draw(20, 0, 0, bmNormal, true, OmegaColor(255, 255, 255, 255));
  list[0].Draw(40, 0, 0, bmNormal, false, OmegaColor(255, 255, 255, 255));
  hs.screen.EndScene();
  const std::uint32_t half = PixelAt(*hs.backend, 5, 5);
  EXPECT_EQ(ColorRed(half), 100);
  EXPECT_NEAR(ColorGreen(half), 100, 2);
  EXPECT_EQ(PixelAt(*hs.backend, 25, 5), OmegaColor(100, 200, 0)); // additive flag
  EXPECT_EQ(PixelAt(*hs.backend, 45, 5), OmegaColor(0, 200, 0));   // ordinary: covers
}

TEST(ImageListDraw, ScaleAndMirrorPlaceTheQuad) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "tiles");
  TImageData image = SolidPatterns("half", 10, 10, {kRed});
  // The list holds one pattern, so the sheet is 10 pixels wide and the index can use 10 as the row
  // length.
  for (int y = 0; y < 10; ++y)
    for (int x = 5; x < 10; ++x) image.pixels[static_cast<std::size_t>(y) * 10 + x] = kBlue; // right half blue
  list.Add(image);
  list.UploadAll();
  hs.backend->CaptureNextFrame();
  hs.screen.BeginScene();
  hs.screen.Clear(clBlack);
  // Scaled by 2 and 3, the 10 by 10 image covers x 0 to 19 and y 0 to 29. Mirrored, blue takes x 0
  // to 9 and red x 10 to 19.
  list[0].DrawEx(0, 0, 0, bmNormal, false, clWhite, 2, 3, 0, 0.5f, 0.5f, true, false);
  hs.screen.EndScene();
  EXPECT_EQ(PixelAt(*hs.backend, 2, 2), kBlue); // mirrored: blue now on the left
  EXPECT_EQ(PixelAt(*hs.backend, 18, 28), kRed);
  EXPECT_EQ(PixelAt(*hs.backend, 21, 5), clBlack); // 20 wide
  EXPECT_EQ(PixelAt(*hs.backend, 5, 31), clBlack); // 30 high
}
