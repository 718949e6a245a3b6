// Letterbox geometry shared by presenting and the mouse, so that both use the one rectangle.
#include "engine/Letterbox.h"

#include <algorithm>

TRectI LetterboxRect(int outputWidth, int outputHeight, int frameWidth, int frameHeight, bool wholeMultiples) {
  if (outputWidth <= 0 || outputHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
    return TRectI{0, 0, frameWidth, frameHeight};
  int w = 0, h = 0;
  const int whole = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
  if (wholeMultiples && whole >= 1) {
    w = frameWidth * whole;
    h = frameHeight * whole;
  } else {
    const double scale = std::min(static_cast<double>(outputWidth) / frameWidth,
                                  static_cast<double>(outputHeight) / frameHeight);
    // Rounded to the nearest pixel, then clamped so that a very thin output still gets a box at
    // least 1 pixel wide and high.
    w = std::clamp(static_cast<int>(frameWidth * scale + 0.5), 1, outputWidth);
    h = std::clamp(static_cast<int>(frameHeight * scale + 0.5), 1, outputHeight);
  }
  return TRectI{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

bool LetterboxScalesByFraction(const TRectI& box, int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return false;
  return box.w % frameWidth != 0 || box.h % frameHeight != 0;
}

TPointF FrameFromOutput(const TRectI& box, int frameWidth, int frameHeight, float ox, float oy) {
  // An empty box would divide by zero, so the point is returned unchanged.
  if (box.w <= 0 || box.h <= 0) return TPointF{ox, oy};
  return TPointF{(ox - box.x) * frameWidth / box.w, (oy - box.y) * frameHeight / box.h};
}

TPointF OutputFromFrame(const TRectI& box, int frameWidth, int frameHeight, int x, int y) {
  if (frameWidth <= 0 || frameHeight <= 0) return TPointF{static_cast<float>(x), static_cast<float>(y)};
  // The half pixel aims at the centre: at scale 1.8 with box.x = 0, x = 0 maps to 0.9, and
  // FrameFromOutput brings that back to 0.5, still inside pixel 0.
  return TPointF{box.x + (x + 0.5f) * box.w / frameWidth, box.y + (y + 0.5f) * box.h / frameHeight};
}
