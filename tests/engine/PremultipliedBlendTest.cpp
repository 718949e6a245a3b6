// Premultiplied drawing on GPU renderers: one blend mode must give what ordinary and additive blending give.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/PremultipliedAlpha.h"

namespace {
struct TCase {
  const char* what;
  TColor texel; // the image's pixel, straight alpha
  TColor color; // the draw's colour and alpha
  int blend;
  TColor below; // what the frame holds
};

double Channel(TColor c, int shift) { return static_cast<double>((c >> shift) & 255) / 255; }

// The frame after a straight-alpha draw: ordinary blending mixes by alpha, additive adds weighted by alpha.
double Straight(const TCase& c, int shift) {
  const double a = Channel(c.texel, 24) * Channel(c.color, 24);
  const double src = Channel(c.texel, shift) * Channel(c.color, shift) * a;
  const double dst = Channel(c.below, shift);
  return std::min(1.0, c.blend == bmNormal ? src + dst * (1 - a) : src + dst);
}

// The same draw as the GPU does it: premultiplied pixel times modulation, then src + dst * (1 - src alpha).
double Premultiplied(const TCase& c, int shift) {
  const TColor texel = Premultiply(c.texel);
  const TColor mod = PremultipliedModulation(c.color, c.blend);
  const double a = Channel(texel, 24) * Channel(mod, 24);
  return std::min(1.0, Channel(texel, shift) * Channel(mod, shift) + Channel(c.below, shift) * (1 - a));
}

const TCase kCases[] = {
    {"opaque white replaces", OmegaColor(200, 100, 50), clWhite, bmNormal, OmegaColor(10, 20, 30)},
    {"half-transparent pixel mixes", OmegaColor(200, 100, 50, 128), clWhite, bmNormal, OmegaColor(10, 200, 30)},
    {"draw alpha mixes", OmegaColor(255, 255, 255), OmegaColor(255, 255, 255, 64), bmNormal, OmegaColor(90, 0, 250)},
    {"tint and alpha together", OmegaColor(180, 220, 40, 200), OmegaColor(255, 128, 0, 160), bmNormal,
     OmegaColor(60, 60, 60)},
    {"clear pixel leaves the frame", OmegaColor(255, 0, 0, 0), clWhite, bmNormal, OmegaColor(1, 2, 3)},
    {"additive adds", OmegaColor(100, 50, 25), clWhite, bmAdd, OmegaColor(100, 100, 100)},
    {"additive does not dim what lies below", OmegaColor(0, 0, 0, 255), clWhite, bmAdd, OmegaColor(200, 150, 100)},
    {"additive weighted by alpha", OmegaColor(200, 200, 200, 128), OmegaColor(255, 255, 255, 128), bmAlphaAdd,
     OmegaColor(20, 40, 60)},
    {"additive saturates", OmegaColor(250, 250, 250), clWhite, bmAdd, OmegaColor(200, 10, 250)},
};
} // namespace

TEST(PremultipliedBlend, MatchesOrdinaryAndAdditiveBlending) {
  for (const TCase& c : kCases)
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(Premultiplied(c, shift) * 255, Straight(c, shift) * 255, 1.5) << c.what << " channel " << shift;
}
