// Images packed onto shared texture pages: each draws its own pixels, on any page, and freed room is taken again.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestUtil.h"

namespace {
TColor Shade(int i) { return OmegaColor(40 * i, 255 - 20 * i, 90 + 10 * i); }

struct TRow {
  TOmegaImageList list;
  std::vector<TColor> shades;
  TRow(TOmegaScreen& screen, const char* name) : list(&screen, name) {}
  void Add(int w, int h, TColor shade) {
    list.Add(SolidPatterns("image", w, h, {shade}));
    shades.push_back(shade);
  }
  // Every image shrunk to a 40-pixel square, side by side.
  void Draw(int y) {
    for (int i = 0; i < list.Count(); ++i)
      list[i].Draw(static_cast<float>(50 * i), static_cast<float>(y), 0, bmNormal, false, clWhite,
                   40.0f / static_cast<float>(list[i].PatternWidth()),
                   40.0f / static_cast<float>(list[i].PatternHeight()));
  }
  void Expect(const THeadlessBackend& b, int y) const {
    for (std::size_t i = 0; i < shades.size(); ++i)
      EXPECT_EQ(PixelAt(b, 50 * static_cast<int>(i) + 20, y + 20), shades[i]) << list.Name() << " image " << i;
  }
};
} // namespace

TEST(TexturePages, EveryImageDrawsItsOwnPixelsWhereverItIsPlaced) {
  THeadlessScreen hs;
  // Four squares fill most of a page, so the fifth and sixth start another; the wide one fits on none.
  TRow large(hs.screen, "large"), small(hs.screen, "small"), later(hs.screen, "later");
  for (int i = 0; i < 6; ++i) large.Add(1000, 1000, Shade(i));
  large.Add(2100, 10, Shade(6));
  for (int i = 0; i < 3; ++i) small.Add(30, 20, Shade(7 + i));
  // Every pixel of this one differs, so a pixel out of place shows.
  TImageData patterned;
  patterned.patternWidth = patterned.patternHeight = patterned.width = patterned.height = 5;
  patterned.patternCount = 1;
  for (int i = 0; i < 25; ++i) patterned.pixels.push_back(OmegaColor(10 * i, 255 - 10 * i, 7 * i));
  small.list.Add(patterned);
  large.list.UploadAll();
  small.list.UploadAll();

  hs.backend->CaptureNextFrame();
  hs.screen.BeginScene();
  hs.screen.Clear(clBlack);
  large.Draw(100);
  small.Draw(200);
  // Within the same frame the large images go, and newcomers take their room and the spare room left.
  large.list.Clear();
  for (int i = 0; i < 5; ++i) later.Add(900, 900, Shade(11 - i));
  later.Add(30, 20, Shade(12));
  later.list.UploadAll();
  later.Draw(300);
  small.Draw(400);
  small.list[3].Draw(700, 500, 0);
  hs.screen.EndScene();

  large.Expect(*hs.backend, 100);
  small.Expect(*hs.backend, 200);
  later.Expect(*hs.backend, 300);
  small.Expect(*hs.backend, 400);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(PixelAt(*hs.backend, 700 + i % 5, 500 + i / 5), patterned.pixels[static_cast<std::size_t>(i)]) << i;
}
