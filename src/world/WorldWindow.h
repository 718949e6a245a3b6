// The window of cells every world layer visits around the camera, and the light that fades with distance.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "engine/OmegaTypes.h"
#include "world/StageGrid.h"

constexpr int WindowColumns = 13;
constexpr int WindowRows = 11;

struct TWindowCell {
  int x, y;   // cell
  int sx, sy; // screen position of its top-left corner
  int light;  // darkening 0..255 by the distance from screen point (300, 300)
};

// d = |sx - 300| div 4 + |sy - 300| div 4, kept to a byte as the colour arithmetic expects.
constexpr int LightAt(int sx, int sy) {
  return static_cast<std::uint8_t>((sx > 300 ? sx - 300 : 300 - sx) / 4 + (sy > 300 ? sy - 300 : 300 - sy) / 4);
}

constexpr int DarkenChannel(int v, int d) { return v - (v * d) / 255; }

// Red, green and blue each darkened by d, with the given alpha.
constexpr TColor DarkenedColor(int r, int g, int b, int d, int alpha) {
  return OmegaColor(DarkenChannel(r, d), DarkenChannel(g, d), DarkenChannel(b, d), alpha);
}
constexpr TColor GreyLight(int d, int alpha) { return DarkenedColor(255, 255, 255, d, alpha); }

// Columns ScrollX div 80 - 2 .. + 10 and rows ScrollY div 80 - 2 .. + 8 (division truncating
// towards zero), column by column.
template <class F> void ForEachWindowCell(int scrollX, int scrollY, F&& visit) {
  const int firstX = scrollX / CellPixels - 2;
  const int firstY = scrollY / CellPixels - 2;
  for (int x = firstX; x < firstX + WindowColumns; ++x)
    for (int y = firstY; y < firstY + WindowRows; ++y) {
      const int sx = CellPixels * x - scrollX;
      const int sy = CellPixels * y - scrollY;
      visit(TWindowCell{x, y, sx, sy, LightAt(sx, sy)});
    }
}
