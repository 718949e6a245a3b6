// Pixel-exact collision on the one-bit alpha masks, with the decoded pictures dropped as the window does,
// finds what the pictures' own alpha finds: the same hits and contact points over a table of the game's
// sprite pairs, shifted, mirrored and scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "engine/ImageListCipher.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaSprite.h"

namespace {

struct THit {
  bool hit = false;
  TPointF contact; // relative to the first sprite
};

struct TRecorder : TSprite {
  THit* hit = nullptr;
  explicit TRecorder(TOmegaSprite* engine) : TSprite(engine) {
    Collisioned = true;
    PixelCheck = true;
  }
  void DoCollision(TSprite&, TPointF contact) override {
    if (hit) *hit = THit{true, contact};
  }
};

struct TPlacing {
  int image, pattern;
  float x, y, scale;
  bool mirrorX, mirrorY;
};

std::unique_ptr<TOmegaImageList> Load(TOmegaScreen& screen, const char* name, const char* file, bool keepPixels) {
  auto list = std::make_unique<TOmegaImageList>(&screen, name);
  list->StreamHook = imagelist_cipher::Descramble;
  list->KeepPixels = keepPixels;
  std::string error;
  EXPECT_TRUE(list->LoadFromFile(std::string(KESH_DATA_DIR) + "/" + file, &error)) << error;
  return list;
}

// Whether the sprite shows an opaque pixel of its pattern at the centre of screen pixel (u, v), read from
// the decoded picture's alpha.
bool Shows(TOmegaImageList& pictures, const TPlacing& p, int u, int v) {
  TImageListItem& item = pictures.Item(p.image);
  const float fx = (static_cast<float>(u) + 0.5f - p.x) / p.scale, fy = (static_cast<float>(v) + 0.5f - p.y) / p.scale;
  if (fx < 0 || fy < 0) return false;
  int px = static_cast<int>(fx), py = static_cast<int>(fy);
  if (p.mirrorX) px = item.PatternWidth() - 1 - px;
  if (p.mirrorY) py = item.PatternHeight() - 1 - py;
  return item.AlphaAt(p.pattern, px, py) != 0;
}

TRectI Box(TOmegaImageList& list, const TPlacing& p) {
  TImageListItem& item = list.Item(p.image);
  return TRectI{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
                static_cast<int>(static_cast<float>(item.PatternWidth()) * p.scale),
                static_cast<int>(static_cast<float>(item.PatternHeight()) * p.scale)};
}

// The full pictures' answer, pixel by pixel over the boxes' overlap: the centre of the shared pixels.
THit FromPictures(TOmegaImageList& la, const TPlacing& a, TOmegaImageList& lb, const TPlacing& b) {
  const TRectI ra = Box(la, a), rb = Box(lb, b);
  const int x0 = std::max(ra.x, rb.x), x1 = std::min(ra.x + ra.w, rb.x + rb.w);
  const int y0 = std::max(ra.y, rb.y), y1 = std::min(ra.y + ra.h, rb.y + rb.h);
  double n = 0, sx = 0, sy = 0;
  for (int v = y0; v < y1; ++v)
    for (int u = x0; u < x1; ++u)
      if (Shows(la, a, u, v) && Shows(lb, b, u, v)) {
        ++n;
        sx += u + 0.5;
        sy += v + 0.5;
      }
  if (n == 0) return {};
  return THit{true, TPointF{static_cast<float>(sx / n - a.x), static_cast<float>(sy / n - a.y)}};
}

// What the sprite engine answers for the pair on the given lists.
THit FromEngine(TOmegaImageList& la, const TPlacing& a, TOmegaImageList& lb, const TPlacing& b) {
  THit hit;
  TOmegaSprite engine;
  const auto place = [&](TOmegaImageList& list, const TPlacing& p) {
    auto* s = engine.Create<TRecorder>(0);
    s->ImageList = &list;
    s->ImageIndex = p.image;
    s->AnimPos = static_cast<float>(p.pattern);
    s->X = p.x;
    s->Y = p.y;
    s->ScaleX = s->ScaleY = p.scale;
    s->MirrorX = p.mirrorX;
    s->MirrorY = p.mirrorY;
    return s;
  };
  // Created second, a comes first at equal Z and its handler runs first.
  TRecorder* sb = place(lb, b);
  TRecorder* sa = place(la, a);
  sa->hit = &hit;
  (void)sb;
  engine.Collision();
  return hit;
}

} // namespace

TEST(MaskCollision, MasksFindWhatThePicturesShow) {
  TOmegaScreen screen(std::make_unique<THeadlessBackend>());
  const auto manPictures = Load(screen, "ImageListMan", "grafix/imagelistman.oil", true);
  const auto monsterPictures = Load(screen, "Imagelistmonster", "grafix/imagelistmonster.oil", true);
  const auto manMasks = Load(screen, "ImageListMan", "grafix/imagelistman.oil", false);
  const auto monsterMasks = Load(screen, "Imagelistmonster", "grafix/imagelistmonster.oil", false);
  ASSERT_GT(manMasks->Count(), 0);
  ASSERT_GT(monsterMasks->Count(), 0);
  EXPECT_TRUE(manMasks->Item(0).Data().pixels.empty()) << "the mask lists must hold no pictures";

  struct TPair {
    int manImage, manPattern, monsterImage, monsterPattern;
  };
  std::vector<TPair> pairs;
  for (int m = 0; m < monsterMasks->Count(); m += 3)
    pairs.push_back({m % manMasks->Count(), m % 5, m, m % 3});
  const float scales[] = {1.0f, 0.75f, 1.5f};
  const float shifts[] = {-31.5f, -17, -6.25f, 0, 5, 12.5f, 26};
  int hits = 0, misses = 0;
  for (const TPair& pair : pairs)
    for (float scale : scales)
      for (float dx : shifts)
        for (float dy : {-12.0f, 0.0f, 9.5f})
          for (int mirror = 0; mirror < 4; ++mirror) {
            const TPlacing man{pair.manImage, pair.manPattern, 100 + dx, 100 + dy, scale, (mirror & 1) != 0,
                               false};
            const TPlacing monster{pair.monsterImage, pair.monsterPattern, 100, 100, 1, false, (mirror & 2) != 0};
            const THit expected = FromPictures(*manPictures, man, *monsterPictures, monster);
            const THit got = FromEngine(*manMasks, man, *monsterMasks, monster);
            const std::string what = "monster " + std::to_string(pair.monsterImage) + " dx " + std::to_string(dx) +
                                     " dy " + std::to_string(dy) + " scale " + std::to_string(scale) +
                                     " mirror " + std::to_string(mirror);
            ASSERT_EQ(got.hit, expected.hit) << what;
            if (expected.hit) {
              EXPECT_NEAR(got.contact.x, expected.contact.x, 1e-3) << what;
              EXPECT_NEAR(got.contact.y, expected.contact.y, 1e-3) << what;
            }
            (expected.hit ? hits : misses) += 1;
          }
  // The table must hold both answers, or it shows nothing.
  EXPECT_GT(hits, 50);
  EXPECT_GT(misses, 50);
}
