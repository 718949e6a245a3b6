// Small builders for engine tests: a headless screen and images of solid-coloured patterns.
#pragma once
#include <memory>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "engine/ImageListFile.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

// A screen made ready for drawing, with a raw pointer to its backend for feeding input and reading
// captures. The screen is handed ownership of the backend, so the pointer must not be used after
// this object is gone.
struct THeadlessScreen {
  THeadlessBackend* backend;
  TOmegaScreen screen;
  THeadlessScreen() : THeadlessScreen(std::make_unique<THeadlessBackend>()) {}

private:
  // The member order matters: backend is declared first, so b.get() runs before b is moved into
  // screen.
  explicit THeadlessScreen(std::unique_ptr<THeadlessBackend> b) : backend(b.get()), screen(std::move(b)) {
    screen.FullScreen = false;
    screen.Initialize();
  }
};

// An image whose pattern p is filled with colors[p].
inline TImageData SolidPatterns(const std::string& name, int w, int h, const std::vector<TColor>& colors) {
  TImageData image;
  image.name = name;
  image.patternWidth = w;
  image.patternHeight = h;
  image.patternCount = static_cast<int>(colors.size());
  // Fills in width and height, which the buffer size and the pixel index below depend on.
  SheetSize(w, h, image.patternCount, image.width, image.height);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int p = 0; p < image.patternCount; ++p) {
    const TRectI r = PatternRect(image, p);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image.pixels[static_cast<std::size_t>(r.y + y) * image.width + r.x + x] = colors[static_cast<std::size_t>(p)];
  }
  return image;
}

// Needs a captured frame. Rows are 800 pixels long, so (550, 300) is element 300 * 800 + 550 =
// 240550.
inline std::uint32_t PixelAt(const THeadlessBackend& b, int x, int y) {
  return b.Capture()[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)];
}
