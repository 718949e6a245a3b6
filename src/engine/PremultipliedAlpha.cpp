// Premultiplied pixels and draw modulation.
#include "engine/PremultipliedAlpha.h"

namespace {
// Adding 127 before the division rounds to the nearest step instead of down: 100 at alpha 128
// gives (12800 + 127) / 255 = 50, and anything at 255 stays unchanged.
int Scale(int channel, int by) { return (channel * by + 127) / 255; }
} // namespace

TColor Premultiply(TColor argb) {
  const int a = ColorAlpha(argb);
  return OmegaColor(Scale(ColorRed(argb), a), Scale(ColorGreen(argb), a), Scale(ColorBlue(argb), a), a);
}

TColor PremultipliedModulation(TColor color, int blend) {
  const int a = ColorAlpha(color);
  return OmegaColor(Scale(ColorRed(color), a), Scale(ColorGreen(color), a), Scale(ColorBlue(color), a),
                    blend == bmNormal ? a : 0);
}
