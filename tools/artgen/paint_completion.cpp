// The completion screen's picture: the treasure of all eight worlds heaped round an open chest, the
// adventurer's hat resting on it, in the glow of what he found.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

void Coin(cairo_t* cr, double x, double y, double r, double tilt) {
  PathEllipse(cr, x, y, r, r * tilt);
  FillLit(cr, Rgb(0xF2C040), y - r * tilt, y + r * tilt, 1.0);
  PathEllipse(cr, x, y, r * 0.6, r * tilt * 0.6);
  SetColor(cr, Rgb(0xFFF0A0), 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// A mound of coins from left to right, highest at its middle.
void Heap(cairo_t* cr, TArtRng& rng, double left, double right, double base, double height, int coins) {
  for (int i = 0; i < coins; ++i) {
    const double u = rng.Uniform(), x = left + u * (right - left);
    const double top = base - height * std::sin(u * M_PI);
    Coin(cr, x + rng.Uniform(-4, 4), rng.Uniform(top, base), rng.Uniform(5, 8), rng.Uniform(0.35, 0.6));
  }
}

void Crown(cairo_t* cr, double x, double y) {
  const double p[] = {x, y + 24, x - 2, y, x + 9, y + 11, x + 18, y - 4, x + 27, y + 11, x + 38, y, x + 36, y + 24};
  PathPolygon(cr, p, 7);
  FillLit(cr, Rgb(0xF0B838), y - 4, y + 24, 1.5);
  const TRgb gems[] = {Rgb(0xE02840), Rgb(0x30A0F0), Rgb(0x40D070)};
  for (int i = 0; i < 3; ++i) {
    PathEllipse(cr, x + 8 + 11 * i, y + 18, 3, 3);
    FillLit(cr, gems[i], y + 15, y + 21, 0.8);
  }
}

void Goblet(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 12, y);
  cairo_curve_to(cr, x - 12, y + 16, x - 3, y + 20, x - 2, y + 24);
  cairo_line_to(cr, x - 2, y + 34);
  cairo_line_to(cr, x - 10, y + 38);
  cairo_line_to(cr, x + 10, y + 38);
  cairo_line_to(cr, x + 2, y + 34);
  cairo_line_to(cr, x + 2, y + 24);
  cairo_curve_to(cr, x + 3, y + 20, x + 12, y + 16, x + 12, y);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xE8C060), y, y + 38, 1.4);
}

void Chest(cairo_t* cr, double cx, double base) {
  const TRgb wood = Rgb(0x7A4A26), band = Rgb(0xD8A440);
  // The lid thrown back, its inside dark.
  const double lid[] = {cx - 62, base - 66, cx - 54, base - 104, cx + 54, base - 104, cx + 62, base - 66};
  PathPolygon(cr, lid, 4);
  FillLit(cr, Shade(wood, -0.35), base - 104, base - 66, 1.8);
  // What it holds glows out of it.
  Glow(cr, cx, base - 66, 70, Rgb(0xFFD860), 0.8);
  cairo_rectangle(cr, cx - 64, base - 66, 128, 66);
  FillLit(cr, wood, base - 66, base, 2);
  for (double x : {cx - 64, cx - 8, cx + 48}) {
    cairo_rectangle(cr, x, base - 66, 16, 66);
    FillLit(cr, band, base - 66, base, 1.2);
  }
  PathRoundRect(cr, cx - 9, base - 48, 18, 20, 3);
  FillLit(cr, Rgb(0xF0C850), base - 48, base - 28, 1.2);
  // Coins brimming over the rim.
  TArtRng rng(3801);
  Heap(cr, rng, cx - 58, cx + 58, base - 62, 16, 40);
}

} // namespace

ART_PAINTER(PaintCompletionPicture) {
  const double cx = width / 2.0, base = height - 24.0;
  // Rays and a warm glow behind the hoard.
  for (int i = 0; i < 14; ++i) {
    const double a = M_PI + (i + 0.5) * M_PI / 14;
    cairo_move_to(cr, cx, base - 60);
    cairo_line_to(cr, cx + 320 * std::cos(a - 0.05), base - 60 + 320 * std::sin(a - 0.05));
    cairo_line_to(cr, cx + 320 * std::cos(a + 0.05), base - 60 + 320 * std::sin(a + 0.05));
    cairo_close_path(cr);
    cairo_pattern_t* ray = cairo_pattern_create_radial(cx, base - 60, 10, cx, base - 60, 220);
    cairo_pattern_add_color_stop_rgba(ray, 0, 1, 0.85, 0.4, 0.55);
    cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
  }
  Glow(cr, cx, base - 40, 190, Rgb(0xFFB040), 0.55);
  // The floor the hoard rests on, and its shadow.
  PathEllipse(cr, cx, base + 8, width * 0.46, 16);
  SetColor(cr, Rgb(0x000000), 0.45);
  cairo_fill(cr);
  TArtRng rng(3802);
  Heap(cr, rng, 20, width - 20.0, base + 6, 46, 160);
  Chest(cr, cx, base - 4);
  Crown(cr, cx - 150, base - 62);
  Goblet(cr, cx + 128, base - 70);
  const TRgb gems[] = {Rgb(0xE02840), Rgb(0x30A0F0), Rgb(0x40D070), Rgb(0xB050F0), Rgb(0x40E0D0)};
  for (int i = 0; i < 5; ++i) Crystal(cr, 60 + 75 * i + (i > 1 ? 60 : 0), base - 2 - 10 * (i % 2), 20, 9, -0.3 + 0.15 * i, gems[i]);
  // The hat he came with, resting on the lid.
  AdventurerHat(cr, cx - 40, base - 168, 1.0);
}
