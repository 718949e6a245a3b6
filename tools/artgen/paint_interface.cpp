// ImageListInterface: the three side-panel skins, the HUD icons, the compass and the credits plaque.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

struct TSkin {
  TRgb body, trim, well;
};

// A recessed window in the panel where hearts, ammunition, score and compass sit.
void Well(cairo_t* cr, const TSkin& s, double x, double y, double w, double h) {
  PathRoundRect(cr, x - 3, y - 3, w + 6, h + 6, 8);
  FillLit(cr, s.trim, y - 3, y + h + 3, 1.5);
  PathRoundRect(cr, x, y, w, h, 6);
  FillVertical(cr, y, y + h, {{0, Shade(s.well, -0.5)}, {1, s.well}});
}

// The heart of the HUD in a 40 x 40 box at (x, y).
void HeartPath(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x + 20, y + 35);
  cairo_curve_to(cr, x + 4, y + 24, x + 2, y + 14, x + 6, y + 9);
  cairo_curve_to(cr, x + 10, y + 3, x + 18, y + 4, x + 20, y + 11);
  cairo_curve_to(cr, x + 22, y + 4, x + 30, y + 3, x + 34, y + 9);
  cairo_curve_to(cr, x + 38, y + 14, x + 36, y + 24, x + 20, y + 35);
  cairo_close_path(cr);
}

// A cartridge's outline in a 20 x 40 box at (x, y).
void CartridgePath(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x + 5, y + 38);
  cairo_line_to(cr, x + 5, y + 15);
  cairo_curve_to(cr, x + 5, y + 6, x + 8, y + 2, x + 10, y + 2);
  cairo_curve_to(cr, x + 12, y + 2, x + 15, y + 6, x + 15, y + 15);
  cairo_line_to(cr, x + 15, y + 38);
  cairo_close_path(cr);
}

// An empty socket pressed into a well where a heart or a cartridge sits in play: the panel looks finished
// without them (beside the menus), and in play the icons fill their sockets.
void Socket(cairo_t* cr, const TSkin& s, void (*path)(cairo_t*, double, double), double x, double y) {
  path(cr, x, y + 1);
  SetColor(cr, Shade(s.trim, 0.25), 0.18); // the lower lip catches the light
  cairo_fill(cr);
  path(cr, x, y);
  SetColor(cr, Shade(s.well, -0.6), 0.9);
  cairo_fill_preserve(cr);
  SetColor(cr, Mix(s.well, s.trim, 0.35), 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The compass well's engraved rose, under the compass the stages show.
void EngravedRose(cairo_t* cr, const TSkin& s, double cx, double cy) {
  SetColor(cr, Mix(s.well, s.trim, 0.35), 0.6);
  cairo_set_line_width(cr, 1.2);
  PathEllipse(cr, cx, cy, 30, 30);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    const double p[] = {cx + 26 * std::sin(a), cy - 26 * std::cos(a), cx + 5 * std::cos(a), cy + 5 * std::sin(a),
                        cx - 5 * std::cos(a), cy - 5 * std::sin(a)};
    PathPolygon(cr, p, 3);
    SetColor(cr, Shade(s.well, -0.6), 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(s.well, s.trim, 0.35), 0.55);
    cairo_stroke(cr);
  }
}

void Rivet(cairo_t* cr, const TSkin& s, double x, double y) {
  PathEllipse(cr, x, y, 3.5, 3.5);
  FillLit(cr, Shade(s.trim, 0.2), y - 3.5, y + 3.5, 1);
}

void Panel(cairo_t* cr, const TSkin& s, std::uint32_t seed, int style) {
  cairo_rectangle(cr, 0, 0, 200, 600);
  FillLit(cr, s.body, 0, 600, 0);
  if (style == 1) { // planks: grain stretched along their length, seams between them
    cairo_save(cr);
    cairo_scale(cr, 1, 8);
    NoiseShade(cr, seed, 0, 0, 200, 75, 4, 0.35);
    cairo_restore(cr);
    for (int x = 56; x < 200; x += 48) {
      cairo_move_to(cr, x, 0);
      cairo_line_to(cr, x, 600);
      SetColor(cr, Shade(s.body, -0.55), 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  } else {
    NoiseShade(cr, seed, 0, 0, 200, 600, 30, style == 2 ? 0.1 : 0.18);
  }
  if (style == 0) // carved courses of stone
    for (int i = 1; i < 12; ++i) {
      cairo_move_to(cr, 8, i * 50);
      cairo_line_to(cr, 200, i * 50);
      SetColor(cr, Shade(s.body, -0.45), 0.5);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  // Frame along the play-field edge and around.
  cairo_rectangle(cr, 0, 0, 8, 600);
  FillLit(cr, s.trim, 0, 600, 1.5);
  cairo_rectangle(cr, 1, 1, 198, 598);
  SetColor(cr, OutlineOf(s.body));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Title.
  TTextStyle title = LogoLettering(27);
  while (TextWidth(cr, "KESHVALE", title) > 172) title = LogoLettering(title.size - 0.5);
  DrawTextCentered(cr, "KESHVALE", 104, 40, title);
  cairo_move_to(cr, 24, 70);
  cairo_line_to(cr, 184, 70);
  SetColor(cr, s.trim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PathEllipse(cr, 104, 70, 7, 7);
  FillLit(cr, Rgb(0xD03040), 63, 77, 1.4);
  TTextStyle engraved;
  engraved.face = TFace::Condensed;
  engraved.size = 11;
  engraved.top = engraved.bottom = Shade(s.trim, 0.3);
  engraved.outline = Shade(s.body, -0.6);
  engraved.outlineWidth = 1;
  DrawTextCentered(cr, "ENERGY", 102, 110, engraved);
  DrawTextCentered(cr, "AMMUNITION", 102, 272, engraved);
  Well(cr, s, 14, 124, 176, 94);  // hearts
  Well(cr, s, 14, 286, 176, 96);  // bullets and rockets
  Well(cr, s, 6, 398, 188, 80);   // keys and score (the digits start 3 pixels in)
  Well(cr, s, 10, 498, 80, 84);   // compass, drawn at (10, 500)
  for (int i = 0; i < 8; ++i) Socket(cr, s, HeartPath, 20 + 40 * (i % 4), i < 4 ? 134 : 174);
  for (int i = 0; i < 8; ++i) Socket(cr, s, CartridgePath, 20 + 20 * i, 294);
  EngravedRose(cr, s, 50, 540);
  for (int i = 0; i < 6; ++i) { // the score's six digit windows
    PathRoundRect(cr, 8 + 32 * i, 430, 22, 32, 4);
    SetColor(cr, Shade(s.well, -0.6), 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(s.well, s.trim, 0.35), 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) Rivet(cr, s, 120 + i * 24, 540);
  for (int i = 0; i < 3; ++i) Rivet(cr, s, 64 + i * 40, 250);
  Rivet(cr, s, 20, 12);
  Rivet(cr, s, 188, 12);
  Rivet(cr, s, 20, 588);
  Rivet(cr, s, 188, 588);
}

} // namespace

ART_PAINTER(PaintPanelStone) {
  Panel(cr, {Rgb(0x7A7268), Rgb(0xA89A7C), Rgb(0x24201C)}, 1101, 0);
}

ART_PAINTER(PaintPanelWood) {
  Panel(cr, {Rgb(0x7A4E2C), Rgb(0xC8963C), Rgb(0x2A1A10)}, 1102, 1);
}

ART_PAINTER(PaintPanelMetal) {
  Panel(cr, {Rgb(0x3E4650), Rgb(0x48A8A0), Rgb(0x101820)}, 1103, 2);
}

ART_PAINTER(PaintHudBullet) {
  // A rifle cartridge standing upright.
  cairo_rectangle(cr, 5, 14, 10, 24);
  FillLit(cr, Rgb(0xD8A040), 14, 38, 1.3);
  cairo_move_to(cr, 5, 15);
  cairo_curve_to(cr, 5, 6, 8, 2, 10, 2);
  cairo_curve_to(cr, 12, 2, 15, 6, 15, 15);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xB87850), 2, 15, 1.3);
  cairo_rectangle(cr, 4, 35, 12, 4);
  FillLit(cr, Rgb(0xB08030), 35, 39, 1);
}

ART_PAINTER(PaintHudHeart) {
  HeartPath(cr, 0, 0);
  FillLit(cr, Rgb(0xE02838), 4, 35, 2);
  PathEllipse(cr, 12, 12, 3.5, 2.5);
  SetColor(cr, Rgb(0xFFFFFF), 0.7);
  cairo_fill(cr);
}

ART_PAINTER(PaintHudCompass) {
  // The stage map shows this at 0.4 beside the player figure, so the arrow carries the image and the
  // dial stays faint; red leads down and green up, as the arrows printed on the overview maps.
  const bool up = pattern == 1;
  PathEllipse(cr, 40, 40, 36, 36);
  cairo_set_source_rgba(cr, 0.03, 0.04, 0.05, 0.6);
  cairo_fill_preserve(cr);
  SetColor(cr, Rgb(0xC8A050));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    cairo_move_to(cr, 40 + 29 * std::cos(a), 40 + 29 * std::sin(a));
    cairo_line_to(cr, 40 + 33 * std::cos(a), 40 + 33 * std::sin(a));
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A broad head with a short stem, clear of the row count: rows 20..38 of the dial going down, 36..54 going up.
  const double tipY = up ? 4 : 76, baseY = up ? 31 : 49, stemY = up ? 35 : 41;
  const double arrow[] = {40, tipY, 63, baseY, 47, baseY, 47, stemY, 33, stemY, 33, baseY, 17, baseY};
  PathPolygon(cr, arrow, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Rgb(0x0A0606));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  FillLit(cr, up ? Rgb(0x40D050) : Rgb(0xF04030), std::min(tipY, stemY), std::max(tipY, stemY), 1.5);
}

ART_PAINTER(PaintHudRocket) {
  cairo_move_to(cr, 10, 1);
  cairo_curve_to(cr, 15, 6, 15, 12, 15, 14);
  cairo_line_to(cr, 15, 30);
  cairo_line_to(cr, 5, 30);
  cairo_line_to(cr, 5, 14);
  cairo_curve_to(cr, 5, 12, 5, 6, 10, 1);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0x8A9A6A), 1, 30, 1.3);
  const double fins[] = {5, 26, 1, 38, 19, 38, 15, 26};
  PathPolygon(cr, fins, 4);
  FillLit(cr, Rgb(0x505848), 26, 38, 1.2);
  cairo_rectangle(cr, 5, 14, 10, 3);
  FillFlat(cr, Rgb(0xE04030), 0);
}

ART_PAINTER(PaintTextPlaceholder) {
  // Floating texts draw their letters themselves; this only gives the sprite a size.
  Glow(cr, width / 2.0, height / 2.0, width / 2.0, Rgb(0xFFFFFF), 0.2);
}

ART_PAINTER(PaintCreditsPlaque) {
  for (int i = 0; i < 2; ++i) { // chains
    for (int k = 0; k < 3; ++k) {
      PathRoundRect(cr, 58 + i * 176, k * 9, 6, 12, 3);
      SetColor(cr, Rgb(0x181818));
      cairo_set_line_width(cr, 3);
      cairo_stroke_preserve(cr);
      SetColor(cr, Rgb(0x9A9AA6));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  PathRoundRect(cr, 10, 26, width - 20, height - 32, 10);
  FillLit(cr, Rgb(0x6A5038), 26, height - 6, 2.5);
  PathRoundRect(cr, 18, 33, width - 36, height - 46, 7);
  SetColor(cr, Rgb(0xC8963C));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawTextCentered(cr, "CREDITS", width / 2.0, 26 + (height - 32) / 2.0, GoldLettering(34));
}
