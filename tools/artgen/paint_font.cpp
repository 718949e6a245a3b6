// The three bitmap fonts of ImageListFont: the game's lettering, the score digits and the stage-code digits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// Cells in the order the game binds them.
const std::string kMainCells = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ/0123456789+\"*!?:@.,-&_") + "   ";
const std::string kScoreCells = "0123456789_";

// Light glyphs with a dark rim: the game tints them by colour, so they must be near white.
// Each broad glyph is widened (never more than maxStretch) towards the cell width, so text drawn cell by cell
// reads as words rather than spaced-out letters; a glyph wider than the cell is narrowed to fit.
void Glyph(cairo_t* cr, char c, int width, int height, TFace face, double size, double outline, double baseline,
           double maxStretch = 1.0) {
  if (c == ' ') return;
  TTextStyle style;
  style.face = face;
  style.size = size;
  style.top = Rgb(0xFFFFFF);
  style.bottom = Rgb(0xC4C8D0);
  style.outline = Rgb(0x101018);
  style.outlineWidth = outline;
  if (c == '_') { // the font's own underscore hangs below the cell; draw it as a bar on the cell's floor
    const double bar = std::max(1.5, height / 14.0);
    cairo_rectangle(cr, 1 + outline, height - bar - outline - 0.5, width - 2 - 2 * outline, bar);
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
    SetColor(cr, style.top);
    cairo_fill(cr);
    return;
  }
  const std::string text(1, c);
  UseFont(cr, face, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  const double room = width - 2 * outline - 0.5;
  // Narrow marks (I, 1, punctuation) keep their shape.
  const double scale = ink.width > room ? room / ink.width
                       : ink.width > 0.6 * room ? std::min(maxStretch, room / ink.width) : 1.0;
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, 0);
  cairo_scale(cr, scale, 1);
  DrawText(cr, text, -(ink.x_bearing + ink.width / 2), baseline * height, style);
  cairo_restore(cr);
}

// The small lettering is drawn pixel by pixel, because at 10 x 12 an antialiased outline turns to grey mush:
// the letter's coverage is sharpened and thickened by one column (two-pixel strokes), then ringed by a
// one-pixel black rim and a half-dark shadow below and to the right. The rim is part of every glyph, so the
// text stays legible on bright stone as well as on dark.
constexpr int kInkLeft = 1, kInkWidth = 8; // ink in columns 1..8
constexpr int kCapTop = 1, kBaseline = 10; // capitals fill rows 1..9

std::vector<double> LetterCoverage(char c, int width, int height) {
  std::vector<double> cover(static_cast<std::size_t>(width * height), 0.0);
  if (c == ' ') return cover;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* m = cairo_create(mask);
  const std::string text(1, c);
  if (c == '_') {
    cairo_rectangle(m, kInkLeft, kBaseline - 2, kInkWidth, 2);
    cairo_fill(m);
  } else {
    // Capitals 9 pixels tall: the size that gives the bold face's H that height.
    UseFont(m, TFace::Bold, 10);
    cairo_text_extents_t h;
    cairo_text_extents(m, "H", &h);
    const double size = 10 * (kBaseline - kCapTop) / h.height;
    UseFont(m, TFace::Bold, size);
    cairo_text_extents_t ink;
    cairo_text_extents(m, text.c_str(), &ink);
    const double squeeze = ink.width > kInkWidth ? kInkWidth / ink.width : 1.0;
    cairo_translate(m, kInkLeft + kInkWidth / 2.0 + 0.5, 0);
    cairo_scale(m, squeeze, 1);
    cairo_move_to(m, -(ink.x_bearing + ink.width / 2), kBaseline);
    cairo_show_text(m, text.c_str());
  }
  cairo_destroy(m);
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double a = data[y * stride + x] / 255.0;
      cover[static_cast<std::size_t>(y * width + x)] = std::clamp((a - 0.3) / 0.4, 0.0, 1.0);
    }
  cairo_surface_destroy(mask);
  return cover;
}

void PixelGlyph(cairo_t* cr, char c, int width, int height) {
  const std::vector<double> fill = LetterCoverage(c, width, height);
  auto at = [&](const std::vector<double>& v, int x, int y) {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0 : v[static_cast<std::size_t>(y * width + x)];
  };
  std::vector<double> rim(fill.size(), 0.0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double r = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) r = std::max(r, at(fill, x + dx, y + dy));
      rim[static_cast<std::size_t>(y * width + x)] = r;
    }
  const TRgb top = Rgb(0xFFFFFF), bottom = Rgb(0xE4E8F0), dark = Rgb(0x06060C);
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double f = at(fill, x, y);
      const double shadow = 0.55 * at(rim, x - 1, y - 1);
      const double r = std::max(at(rim, x, y), shadow);
      const TRgb face = Mix(top, bottom, std::clamp((y - kCapTop) / double(kBaseline - kCapTop), 0.0, 1.0));
      // The face over the rim; premultiplied, as cairo keeps its pixels.
      const double a = f + r * (1 - f);
      auto channel = [&](double fc, double rc) {
        return static_cast<std::uint32_t>(std::lround(255 * (fc * f + rc * r * (1 - f))));
      };
      const std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(255 * a)) << 24 |
                                  channel(face.r, dark.r) << 16 | channel(face.g, dark.g) << 8 |
                                  channel(face.b, dark.b);
      *reinterpret_cast<std::uint32_t*>(data + y * stride + 4 * x) = pixel;
    }
  cairo_surface_mark_dirty(target);
}

} // namespace

ART_PAINTER(PaintFontMain) { PixelGlyph(cr, kMainCells[static_cast<std::size_t>(pattern)], width, height); }

ART_PAINTER(PaintFontScore) {
  Glyph(cr, kScoreCells[static_cast<std::size_t>(pattern)], width, height, TFace::Bold, 44, 2.0, 0.84);
}

ART_PAINTER(PaintFontStage) {
  Glyph(cr, static_cast<char>('0' + pattern), width, height, TFace::Bold, 56, 2.5, 0.86);
}
