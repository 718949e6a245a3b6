// The synthetic frame the drawing benchmarks share: 500 pattern draws of 80 x 80, some rotated, some additive.
#pragma once
#include <cstdint>

#include "engine/ImageListFile.h"
#include "engine/OmegaImageList.h"

inline TImageData BenchSheet() {
  TImageData image;
  image.name = "bench";
  image.patternWidth = image.patternHeight = 80;
  image.patternCount = 16;
  SheetSize(80, 80, 16, image.width, image.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // A soft disc per pattern, so blending does real work at the edges.
      const int dx = x % 80 - 40, dy = y % 80 - 40;
      const int a = dx * dx + dy * dy < 1600 ? 255 - (dx * dx + dy * dy) / 8 : 0;
      image.pixels[static_cast<std::size_t>(y) * image.width + x] =
          OmegaColor(x & 255, y & 255, (x ^ y) & 255, a < 0 ? 0 : a);
    }
  return image;
}

// Draws the 500 quads: every tenth rotated, every fifth additive, colour and alpha on all.
inline void DrawSyntheticFrame(TImageListItem& item, int frame) {
  for (int i = 0; i < 500; ++i) {
    const float x = static_cast<float>((i * 37 + frame) % 760);
    const float y = static_cast<float>((i * 53) % 560);
    const TColor color = OmegaColor(255 - i % 100, 200 + i % 55, 128 + i % 127, 160 + i % 96);
    const float angle = i % 10 == 0 ? static_cast<float>((i * 7 + frame) % 360) : 0.0f;
    const int blend = i % 5 == 0 ? bmAlphaAdd : bmNormal;
    item.Draw(x, y, i % 16, blend, false, color, 1, 1, angle);
  }
}
