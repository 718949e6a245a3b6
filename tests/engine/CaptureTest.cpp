// Frames rendered by the headless backend: tint and rotation applied as on a monitor; fonts and faders.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "EngineTestUtil.h"
#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaFader.h"

namespace {
const TColor kRed = OmegaColor(255, 0, 0);

// A red bar 400 wide and 40 high across the frame's centre line.
void DrawBar(THeadlessScreen& hs, TOmegaImageList& list) {
  hs.screen.BeginScene();
  hs.screen.Clear(clBlack);
  list[0].Draw(200, 280, 0);
  hs.screen.EndScene();
}
} // namespace

TEST(Capture, TintAndRotationAreVisible) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "bars");
  list.Add(SolidPatterns("bar", 400, 40, {OmegaColor(200, 200, 200)}));
  list.UploadAll();

  hs.backend->CaptureNextFrame();
  DrawBar(hs, list);
  EXPECT_EQ(PixelAt(*hs.backend, 550, 300), OmegaColor(200, 200, 200));
  EXPECT_EQ(PixelAt(*hs.backend, 400, 150), clBlack);

  hs.screen.Red = 255;
  hs.screen.Green = 128;
  hs.screen.Blue = 0;
  hs.screen.Rotation = 90;
  hs.backend->CaptureNextFrame();
  DrawBar(hs, list);
  // Turned about the centre: the bar now stands upright, tinted orange.
  const std::uint32_t upright = PixelAt(*hs.backend, 400, 150);
  EXPECT_EQ(ColorRed(upright), 200);
  EXPECT_NEAR(ColorGreen(upright), 100, 1);
  EXPECT_EQ(ColorBlue(upright), 0);
  EXPECT_EQ(PixelAt(*hs.backend, 550, 300), clBlack);
  EXPECT_EQ(hs.screen.LastFrame().rotation, 90);
  EXPECT_EQ(hs.screen.LastFrame().green, 128);

  const std::string path = ::testing::TempDir() + "capture.png";
  EXPECT_TRUE(hs.backend->SaveCapturePng(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char sig[4] = {};
  EXPECT_EQ(std::fread(sig, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_EQ(sig[1], 'P');
}

TEST(Capture, OnlyRequestedFramesAreRendered) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "bars");
  list.Add(SolidPatterns("bar", 400, 40, {kRed}));
  list.UploadAll();
  DrawBar(hs, list);
  EXPECT_FALSE(hs.backend->HasCapture());
  EXPECT_EQ(hs.screen.LastFrame().calls.size(), 2u); // but recorded all the same
}

TEST(BitmapFont, UpperCasesAndAdvancesOverUnknownCharacters) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "fontlist");
  list.Add(SolidPatterns("glyphs", 10, 12, {kRed, OmegaColor(0, 255, 0), OmegaColor(0, 0, 255)}));
  TOmegaBitmapFont font(&list, 0, "AB1", "TestFont");
  hs.screen.BeginScene();
  font.TextOutEx(100, 50, bmAlphaAdd, "a?b1", OmegaColor(1, 2, 3, 4), 2, 1);
  const auto& calls = hs.screen.CurrentFrame().calls;
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, TDrawCall::Kind::Text);
  EXPECT_EQ(calls[0].text, "a?b1");
  EXPECT_EQ(calls[0].list, "TestFont");
  struct TGlyph {
    int pattern;
    float x;
  };
  const TGlyph glyphs[] = {{0, 100}, {1, 140}, {2, 160}}; // '?' leaves a blank 20-pixel cell
  for (int i = 0; i < 3; ++i) {
    const TDrawCall& g = calls[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(g.pattern, glyphs[i].pattern);
    EXPECT_FLOAT_EQ(g.x, glyphs[i].x);
    EXPECT_FLOAT_EQ(g.y, 50);
    EXPECT_EQ(g.blend, bmAlphaAdd);
    EXPECT_EQ(g.color, OmegaColor(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(g.scaleX, 2);
  }
}

TEST(BitmapFont, RotationTurnsTheLineAndCharRotationEachGlyph) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "fontlist");
  list.Add(SolidPatterns("glyphs", 10, 10, {kRed, kRed}));
  TOmegaBitmapFont font(&list, 0, "AB", "F");
  font.Rotation = 90;
  font.CharRotation = 30;
  hs.screen.BeginScene();
  font.TextOut(100, 100, "AB");
  const auto& calls = hs.screen.CurrentFrame().calls;
  ASSERT_EQ(calls.size(), 3u);
  // The second glyph's centre (15, 5) from the start, turned by 90 degrees, lies at (-5, 15).
  EXPECT_NEAR(calls[2].x + 5, 100 - 5, 1e-3);
  EXPECT_NEAR(calls[2].y + 5, 100 + 15, 1e-3);
  EXPECT_FLOAT_EQ(calls[2].angle, 120);
}

TEST(Fader, RunsFromOneColourToTheOtherInFadeSpeedSteps) {
  THeadlessScreen hs;
  TOmegaFader fader(&hs.screen);
  fader.FromColor = OmegaColor(0, 0, 0, 0);
  fader.ToColor = OmegaColor(0, 0, 0, 255);
  fader.FadeSpeed = 2;
  hs.screen.BeginScene();
  for (int i = 0; i < 50; ++i) fader.Draw();
  EXPECT_EQ(fader.Progress(), 100);
  fader.Draw(); // stays black
  const auto& calls = hs.screen.CurrentFrame().calls;
  EXPECT_EQ(ColorAlpha(calls[0].color), 0);
  EXPECT_EQ(ColorAlpha(calls[25].color), 127);
  EXPECT_EQ(ColorAlpha(calls[50].color), 255);
  EXPECT_EQ(calls[50].rect.w, 800);
  fader.Reset();
  EXPECT_EQ(fader.Progress(), 0);
}

TEST(Capture, ViewportClipsAndOutlivesTheScene) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "bars");
  list.Add(SolidPatterns("bar", 400, 40, {kRed}));
  list.UploadAll();
  hs.screen.SetViewport(TRectI{0, 0, 300, 600}); // set before the scene begins
  hs.backend->CaptureNextFrame();
  DrawBar(hs, list);
  EXPECT_EQ(PixelAt(*hs.backend, 250, 300), kRed);
  EXPECT_EQ(PixelAt(*hs.backend, 350, 300), clBlack);
  hs.screen.ResetViewport();
  hs.backend->CaptureNextFrame();
  DrawBar(hs, list);
  EXPECT_EQ(PixelAt(*hs.backend, 350, 300), kRed);
}

// With the dark underlay, an added glyph covers the ground as a normally blended one would: over white, a
// half-transparent grey glyph shows grey, not white. Without it the added glyph vanishes into the white.
TEST(BitmapFont, DarkUnderlayMakesAddedTextCoverTheGround) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "fontlist");
  list.Add(SolidPatterns("ground", 40, 40, {clWhite}));
  list.Add(SolidPatterns("glyphs", 10, 12, {OmegaColor(100, 100, 100)}));
  list.UploadAll();
  TOmegaBitmapFont font(&list, 1, "A", "TestFont");
  auto drawn = [&](bool underlay) {
    font.DarkUnderlay = underlay;
    hs.backend->CaptureNextFrame();
    hs.screen.BeginScene();
    hs.screen.Clear(clBlack);
    list[0].Draw(0, 0, 0);
    font.TextOutEx(10, 10, bmAlphaAdd, "AA", OmegaColor(255, 255, 255, 128), 1, 1);
    hs.screen.EndScene();
    return std::pair{PixelAt(*hs.backend, 15, 15), hs.screen.LastFrame().calls.size()};
  };
  const auto [plainPixel, plainCalls] = drawn(false);
  const auto [underlaidPixel, underlaidCalls] = drawn(true);
  EXPECT_EQ(plainPixel, clWhite);
  EXPECT_NEAR(ColorRed(underlaidPixel), 255 * 127 / 255 + 100 * 128 / 255, 2); // white * (1 - a) + glyph * a
  EXPECT_EQ(underlaidCalls, plainCalls + 2); // one silhouette under each glyph
  font.DarkUnderlay = true;
  hs.screen.BeginScene();
  font.TextOutEx(0, 0, bmNormal, "A", clWhite, 1, 1);
  EXPECT_EQ(hs.screen.CurrentFrame().calls.size(), 2u); // normal blending needs no underlay
  hs.screen.EndScene();
}
