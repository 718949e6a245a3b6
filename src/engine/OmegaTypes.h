// Basic value types shared by every engine piece: packed colours and small geometry.
#pragma once
#include <cstdint>

// Colours are packed as alpha x 2^24 + red x 2^16 + green x 2^8 + blue.
using TColor = std::uint32_t;

constexpr TColor OmegaColor(int r, int g, int b, int a = 255) {
  return (static_cast<TColor>(a & 255) << 24) | (static_cast<TColor>(r & 255) << 16) |
         (static_cast<TColor>(g & 255) << 8) | static_cast<TColor>(b & 255);
}
constexpr int ColorAlpha(TColor c) { return static_cast<int>((c >> 24) & 255); }
constexpr int ColorRed(TColor c) { return static_cast<int>((c >> 16) & 255); }
constexpr int ColorGreen(TColor c) { return static_cast<int>((c >> 8) & 255); }
constexpr int ColorBlue(TColor c) { return static_cast<int>(c & 255); }

constexpr TColor clWhite = OmegaColor(255, 255, 255, 255);
constexpr TColor clBlack = OmegaColor(0, 0, 0, 255);

struct TPointF {
  float x = 0, y = 0;
};

struct TRectI {
  int x = 0, y = 0, w = 0, h = 0;
};

// Blend modes: 0 ordinary alpha blending; 1 and 2 add the source, weighted by
// its alpha, to what lies below; -1 keeps the screen's current mode.
enum : int { bmKeep = -1, bmNormal = 0, bmAdd = 1, bmAlphaAdd = 2 };
