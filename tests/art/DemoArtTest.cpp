// The intro's title pictures line up where the intro rests them, and the professor keeps his cane.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "artgen/ArtManifest.h"
#include "artgen/ArtRender.h"

namespace {

// An image of a list as the generator paints it, painted once per test run.
const TImageData& Rendered(const std::string& list, int index) {
  static std::map<std::pair<std::string, int>, TImageData> rendered;
  auto it = rendered.find({list, index});
  if (it != rendered.end()) return it->second;
  for (const TArtImage* row : ArtImagesOf(list))
    if (row->index == index) return rendered[{list, index}] = RenderArtImage(*row);
  ADD_FAILURE() << list << " has no image " << index;
  return rendered[{list, index}];
}

const TImageData& Demo(int index) { return Rendered("ImagelistDemo", index); }

std::uint32_t Pixel(const TImageData& image, int pattern, int x, int y) {
  const TRectI r = PatternRect(image, pattern);
  return image.pixels[static_cast<std::size_t>(r.y + y) * image.width + static_cast<std::size_t>(r.x + x)];
}

// Solid strokes, not the soft glow around them.
bool Solid(const TImageData& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.patternWidth || y >= image.patternHeight) return false;
  return (Pixel(image, 0, x, y) >> 24) >= 250;
}

struct TRest {
  int image, x, y; // where the intro rests the picture's top left corner
};
constexpr TRest kE{7, 150, 250}, kS{8, 200, 250}, kH{9, 260, 230}, kHat{10, 290, 250}, kV{11, 460, 240},
    kA{12, 515, 240}, kLastE{14, 620, 250};

// Top and bottom rows of solid ink, on the screen.
std::pair<int, int> InkRows(const TRest& rest) {
  const TImageData& image = Demo(rest.image);
  int top = 1 << 20, bottom = -1;
  for (int y = 0; y < image.patternHeight; ++y)
    for (int x = 0; x < image.patternWidth; ++x)
      if (Solid(image, x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return {rest.y + top, rest.y + bottom};
}

TEST(IntroTitleArt, LettersRestOnOneLine) {
  const auto [top, bottom] = InkRows(kE);
  for (const TRest& letter : {kS, kH, kV, kA, kLastE}) {
    SCOPED_TRACE("image " + std::to_string(letter.image));
    const auto [t, b] = InkRows(letter);
    EXPECT_NEAR(t, top, 2);
    EXPECT_NEAR(b, bottom, 2);
  }
}

TEST(IntroTitleArt, HatSitsOnTopOfTheHClearOfItsStrokes) {
  // Drawn additively, any overlap of solid strokes would brighten the H and show through the hat.
  const TImageData& h = Demo(kH.image);
  const TImageData& hat = Demo(kHat.image);
  int overlap = 0, hatLeft = 1 << 20, hatRight = -1;
  for (int y = 0; y < hat.patternHeight; ++y)
    for (int x = 0; x < hat.patternWidth; ++x) {
      if (!Solid(hat, x, y)) continue;
      hatLeft = std::min(hatLeft, kHat.x + x);
      hatRight = std::max(hatRight, kHat.x + x);
      if (Solid(h, kHat.x + x - kH.x, kHat.y + y - kH.y)) ++overlap;
    }
  EXPECT_EQ(overlap, 0);
  EXPECT_LT(InkRows(kHat).second, InkRows(kH).first) << "the hat's brim ends above the H";
  // Over the H, not beside it: its middle lies within the H's width.
  int hLeft = 1 << 20, hRight = -1;
  for (int y = 0; y < h.patternHeight; ++y)
    for (int x = 0; x < h.patternWidth; ++x)
      if (Solid(h, x, y)) {
        hLeft = std::min(hLeft, kH.x + x);
        hRight = std::max(hRight, kH.x + x);
      }
  const int middle = (hatLeft + hatRight) / 2;
  EXPECT_GT(middle, hLeft + (hRight - hLeft) / 4);
  EXPECT_LT(middle, hRight - (hRight - hLeft) / 4);
}

TEST(ProfessorArt, KeepsHisCaneInEveryPicture) {
  // The cane's brown, solid, below his hands: present in all six pictures, so that it never pops in or out.
  constexpr std::uint32_t kCane = 0x5A3A1E;
  for (int picture = 0; picture <= 5; ++picture) {
    const TImageData& image = Demo(picture);
    for (int pattern = 0; pattern < image.patternCount; ++pattern) {
      int cane = 0;
      for (int y = image.patternHeight / 2; y < image.patternHeight; ++y)
        for (int x = 0; x < image.patternWidth; ++x) {
          const std::uint32_t p = Pixel(image, pattern, x, y);
          if ((p >> 24) == 255 && (p & 0xFFFFFF) == kCane) ++cane;
        }
      EXPECT_GE(cane, 10) << "picture " << picture << " pattern " << pattern;
    }
  }
}

} // namespace

namespace {

const TImageData& Menu(int index) { return Rendered("Imagelistmenu", index); }

struct TInkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// The box of the solid lettering in rows 0..rows-1 (the credits logo's ornament lies below its letters).
TInkBox Lettering(const TImageData& image, int rows) {
  TInkBox box;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < image.patternWidth; ++x)
      if (Solid(image, x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

} // namespace

// The intro's zoom of the title strip hands over to the credits logo at scale 2 (strip at (80, 260), credits
// logo at (150, 230)): the credits logo's letters must be the strip's, twice as large and in the same place.
TEST(LogoArt, CreditsLettersAreTheTitleStripsAtTwiceItsSize) {
  const TInkBox strip = Lettering(Menu(7), 40), credits = Lettering(Menu(37), 120);
  ASSERT_GE(strip.right, 0);
  ASSERT_GE(credits.right, 0);
  EXPECT_NEAR(150 + credits.left, 80 + 2 * strip.left, 4);
  EXPECT_NEAR(150 + credits.right, 80 + 2 * strip.right, 4);
  EXPECT_NEAR(230 + credits.top, 260 + 2 * strip.top, 4);
  EXPECT_NEAR(230 + credits.bottom, 260 + 2 * strip.bottom, 4);
  EXPECT_LT(credits.bottom, 120) << "the letters stand clear of the ornament";
}
