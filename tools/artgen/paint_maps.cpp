// Imagelistkarten: the overview map of an environment's five stages, the world map and its eight markers.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"
#include "artgen/ArtWorlds.h"

using namespace artkit;

namespace {

// Where the stage map draws each environment's marker (top-left), and the marker's size.
constexpr double kMarkerAt[8][2] = {{130, 336}, {121, 284}, {37, 251}, {196, 104},
                                    {240, 232}, {467, 133}, {636, 208}, {521, 313}};
constexpr double kMarkerSize = 60;
// Label offsets from a place's centre, chosen so the crowded west coast stays readable.
constexpr double kLabelAt[8][2] = {{50, 24}, {44, -18}, {0, 36}, {0, -34}, {52, 6}, {0, -36}, {0, 36}, {0, 36}};
// The land's colour around each place, dark enough for the map to be added over a picture.
constexpr TRgb kBiome[8] = {Rgb(0x2E5A26), Rgb(0x6A4A50), Rgb(0x6A3222), Rgb(0x8A7444),
                            Rgb(0x4A3660), Rgb(0x3A2A26), Rgb(0x1E4A1A), Rgb(0x1E5A50)};
const char* const kPlaceNames[8] = {"MOSSY RUINS",   "ROSE HALLS",  "CLAY CAVES",      "SANDSTONE TOMBS",
                                    "CRYSTAL MINES", "FIRE TEMPLE", "JURASSIC JUNGLE", "TURQUOISE CITADEL"};

void Parchment(cairo_t* cr, int width, int height, std::uint32_t seed) {
  PathRoundRect(cr, 3, 3, width - 6, height - 6, 10);
  FillLit(cr, Rgb(0xD8C090), 3, height - 3, 3);
  NoiseShade(cr, seed, 3, 3, width - 6, height - 6, 20, 0.35);
  // Burnt rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(width / 2.0, height / 2.0, height * 0.3, width / 2.0,
                                                   height / 2.0, width * 0.62);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.15, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.15, 0.05, 0.75);
  PathRoundRect(cr, 3, 3, width - 6, height - 6, 10);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

TTextStyle InkLabel(double size) {
  TTextStyle s;
  s.face = TFace::Condensed;
  s.size = size;
  s.top = s.bottom = Rgb(0x3A2410);
  s.outlineWidth = 0;
  return s;
}

void Arrow(cairo_t* cr, double x, double y, bool down, const TRgb& c) {
  const double d = down ? 1 : -1;
  const double a[] = {x - 5, y - 8 * d, x + 5, y - 8 * d, x + 5, y, x + 10, y, x, y + 10 * d, x - 10, y, x - 5, y};
  PathPolygon(cr, a, 7);
  FillLit(cr, c, std::min(y - 8 * d, y + 10 * d), std::max(y - 8 * d, y + 10 * d), 1.5);
}

} // namespace

ART_PAINTER(PaintOverviewMap) {
  Parchment(cr, width, height, 1301);
  // The places of the stage map's figure, relative to this map: down the left, the treasure at the
  // bottom, up the right.
  const double stage[5][2] = {{60, 62}, {60, 180}, {212, 254}, {307, 176}, {308, 58}};
  // Earth in cross-section: ground line, rock strata.
  cairo_move_to(cr, 14, 34);
  for (int x = 14; x <= width - 14; x += 8) cairo_line_to(cr, x, 34 + std::sin(x * 0.07) * 3);
  SetColor(cr, Rgb(0x5A3A18));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 16, 90 + i * 50);
    cairo_curve_to(cr, 140, 80 + i * 50, 260, 100 + i * 50, width - 16, 88 + i * 50);
    SetColor(cr, Rgb(0x8A6A40), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The road through the five stages.
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, stage[0][0], 30);
  for (const auto& s : stage) cairo_line_to(cr, s[0], s[1]);
  cairo_line_to(cr, stage[4][0], 30);
  SetColor(cr, Rgb(0x8A2010));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 5; ++i) {
    PathEllipse(cr, stage[i][0], stage[i][1], i == 2 ? 30 : 24, i == 2 ? 24 : 20);
    FillLit(cr, i == 2 ? Rgb(0xE8C060) : Rgb(0xB89868), stage[i][1] - 24, stage[i][1] + 24, 2);
    TTextStyle n = InkLabel(15);
    n.face = TFace::Bold;
    DrawTextCentered(cr, std::to_string(i + 1), stage[i][0] + (i < 2 ? 36 : i == 2 ? 44 : -36), stage[i][1], n);
  }
  Arrow(cr, stage[0][0] + 34, 122, true, Rgb(0xC04020));
  Arrow(cr, stage[4][0] - 34, 122, false, Rgb(0x30A040));
  DrawTextCentered(cr, "START", stage[0][0], 20, InkLabel(12));
  DrawTextCentered(cr, "EXIT", stage[4][0], 20, InkLabel(12));
  DrawTextCentered(cr, "TREASURE", stage[2][0], stage[2][1] + 34, InkLabel(12));
}

namespace {

// A small pictogram of each place, centred on (x, y).
void Pictogram(cairo_t* cr, int env, double x, double y) {
  const TArtWorld& w = kArtWorlds[env];
  switch (env) {
  case 0: // broken columns
    for (int i = 0; i < 3; ++i) {
      const double h = i == 1 ? 22 : 14 + i * 2;
      cairo_rectangle(cr, x - 13 + i * 10, y + 10 - h, 6, h);
      FillLit(cr, w.stone, y + 10 - h, y + 10, 1.3);
    }
    cairo_rectangle(cr, x - 16, y + 10, 32, 4);
    FillLit(cr, w.accent, y + 10, y + 14, 1.2);
    break;
  case 1: { // a domed hall
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 14, M_PI, 2 * M_PI);
    cairo_rectangle(cr, x - 16, y, 32, 12);
    FillLit(cr, w.stone, y - 14, y + 12, 1.5);
    cairo_rectangle(cr, x - 3, y + 2, 6, 10);
    FillFlat(cr, Rgb(0x201010), 0);
    break;
  }
  case 2: { // a cave mouth in a hill
    cairo_move_to(cr, x - 18, y + 12);
    cairo_curve_to(cr, x - 12, y - 14, x + 12, y - 14, x + 18, y + 12);
    cairo_close_path(cr);
    FillLit(cr, w.stone, y - 10, y + 12, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 12, 7, M_PI, 2 * M_PI);
    FillFlat(cr, Rgb(0x180808), 0);
    break;
  }
  case 3: { // pyramid
    const double p[] = {x - 18, y + 12, x, y - 14, x + 18, y + 12};
    PathPolygon(cr, p, 3);
    FillLit(cr, w.stone, y - 14, y + 12, 1.5);
    break;
  }
  case 4: // crystals
    for (int i = 0; i < 3; ++i) Crystal(cr, x - 8 + i * 8, y + 12, 16 + (i == 1) * 8, 4, (i - 1) * 0.35, w.accent);
    break;
  case 5: { // volcano with a temple
    const double v[] = {x - 20, y + 12, x - 6, y - 12, x + 6, y - 12, x + 20, y + 12};
    PathPolygon(cr, v, 4);
    FillLit(cr, w.stone, y - 12, y + 12, 1.5);
    Glow(cr, x, y - 14, 10, w.glow, 0.9);
    cairo_rectangle(cr, x - 6, y + 2, 12, 10);
    FillLit(cr, Rgb(0xC08040), y + 2, y + 12, 1.2);
    break;
  }
  case 6: { // palm tree and a fern
    cairo_move_to(cr, x, y + 12);
    cairo_curve_to(cr, x + 2, y, x - 2, y - 6, x + 2, y - 10);
    SetColor(cr, Rgb(0x6A4A28));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
      cairo_save(cr);
      cairo_translate(cr, x + 2, y - 10);
      cairo_rotate(cr, -M_PI / 2 + (i - 2) * 0.65);
      PathEllipse(cr, 9, 0, 9, 3);
      FillLit(cr, w.accent, -3, 3, 1);
      cairo_restore(cr);
    }
    break;
  }
  default: // towers
    for (int i = 0; i < 3; ++i) {
      const double h = i == 1 ? 26 : 16;
      cairo_rectangle(cr, x - 14 + i * 10, y + 12 - h, 8, h);
      FillLit(cr, w.stone, y + 12 - h, y + 12, 1.3);
      const double roof[] = {x - 15 + i * 10, y + 12 - h, x - 10 + i * 10, y + 4 - h, x - 5 + i * 10, y + 12 - h};
      PathPolygon(cr, roof, 3);
      FillLit(cr, w.accent, y + 4 - h, y + 12 - h, 1);
    }
    break;
  }
}

} // namespace

namespace {

// Dark sea and land, so the map also works when screens add it over their picture.
void LandAndSea(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 0, 0, width, height);
  FillVertical(cr, 0, height, {{0, Rgb(0x081A29)}, {1, Rgb(0x050F1C)}});
  // The land: a noise field kept high around the eight places.
  cairo_surface_t* land = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  unsigned char* data = cairo_image_surface_get_data(land);
  const int stride = cairo_image_surface_get_stride(land);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      double h = Fbm(1401, x / 140.0, y / 140.0, 5) - 0.62;
      for (const auto& m : kMarkerAt) {
        const double dx = x - (m[0] + 30), dy = y - (m[1] + 30);
        h += 0.5 * std::exp(-(dx * dx + dy * dy) / (2 * 75.0 * 75.0));
      }
      h -= 0.35 * std::max(0.0, (x - 620.0) / 180.0) * std::max(0.0, (y - 420.0) / 180.0);
      std::uint32_t c = 0;
      if (h > 0.05) {
        // Land takes the colour of the nearest worlds: moss, rose stone, clay, sand, amethyst, ash, jungle, jade.
        TRgb col = Mix(Rgb(0x34482A), Rgb(0x5E5238), std::min(1.0, (h - 0.05) * 2.5));
        double total = 0.7;
        TRgb sum{col.r * 0.7, col.g * 0.7, col.b * 0.7};
        for (int e = 0; e < 8; ++e) {
          const double dx = x - (kMarkerAt[e][0] + 30), dy = y - (kMarkerAt[e][1] + 30);
          const double wgt = std::exp(-(dx * dx + dy * dy) / (2 * 70.0 * 70.0));
          sum.r += kBiome[e].r * wgt;
          sum.g += kBiome[e].g * wgt;
          sum.b += kBiome[e].b * wgt;
          total += wgt;
        }
        col = {sum.r / total, sum.g / total, sum.b / total};
        const double shade = 0.75 + 0.35 * (Fbm(1402, x / 30.0, y / 30.0, 3) - 0.5);
        c = 0xFF000000u | (static_cast<std::uint32_t>(std::clamp(col.r * shade, 0.0, 1.0) * 255) << 16) |
            (static_cast<std::uint32_t>(std::clamp(col.g * shade, 0.0, 1.0) * 255) << 8) |
            static_cast<std::uint32_t>(std::clamp(col.b * shade, 0.0, 1.0) * 255);
      } else if (h > 0.03) {
        c = 0xFF7A6C48u; // beach
      } else if (h > -0.06) {
        c = 0xFF0E2838u; // shallows
      }
      row[x] = c;
    }
  }
  cairo_surface_mark_dirty(land);
  cairo_set_source_surface(cr, land, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(land);
}

// A small compass rose in the south-east corner of the sea, clear of the buttons the table screens
// put along the bottom edge (the rightmost ends at x 700), and the map's gilt frame.
void CompassAndFrame(cairo_t* cr, int width, int height, const TTextStyle& label) {
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 752, 552);
    cairo_rotate(cr, i * M_PI / 2);
    const double n[] = {0, -28, 5, -5, 0, 0, -5, -5};
    PathPolygon(cr, n, 4);
    FillLit(cr, i == 0 ? Rgb(0xC04030) : Rgb(0xA89870), -28, 0, 1.0);
    cairo_restore(cr);
  }
  TTextStyle north = label;
  north.size = 11;
  DrawTextCentered(cr, "N", 752, 514, north);
  cairo_rectangle(cr, 1, 1, width - 2, height - 2);
  SetColor(cr, Rgb(0xC8963C));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

TTextStyle PlaceLabel() {
  TTextStyle label;
  label.face = TFace::Condensed;
  label.size = 12;
  label.top = Rgb(0xCDBD98);
  label.bottom = Rgb(0xA8977A);
  label.outline = Rgb(0x101010);
  label.outlineWidth = 1.0;
  return label;
}

} // namespace

ART_PAINTER(PaintWorldMap) {
  LandAndSea(cr, width, height);
  // Hills and trees drawn where the land is high or green enough.
  TArtRng rng(1403);
  for (int i = 0; i < 260; ++i) {
    const double x = rng.Uniform(20, width - 20), y = rng.Uniform(20, height - 20);
    double h = Fbm(1401, x / 140.0, y / 140.0, 5) - 0.62;
    int nearest = 0;
    double best = 1e9;
    for (int e = 0; e < 8; ++e) {
      const double dx = x - (kMarkerAt[e][0] + 30), dy = y - (kMarkerAt[e][1] + 30), d = dx * dx + dy * dy;
      h += 0.5 * std::exp(-d / (2 * 75.0 * 75.0));
      if (d < best) best = d, nearest = e;
    }
    if (h < 0.18 || best < 40 * 40) continue; // sea, shore, or too close to a place
    if (nearest == 0 || nearest == 6) { // woods
      PathEllipse(cr, x, y, 4, 4);
      FillLit(cr, Shade(kBiome[nearest], 0.25), y - 4, y + 4, 1);
    } else { // hills
      const double m[] = {x - 7, y + 4, x, y - 6, x + 7, y + 4};
      PathPolygon(cr, m, 3);
      FillLit(cr, Shade(kBiome[nearest], 0.3), y - 6, y + 4, 1);
    }
  }
  // The road between the worlds, in their order.
  const double dash[] = {3, 5};
  cairo_set_dash(cr, dash, 2, 0);
  for (int e = 0; e < 8; ++e) {
    const double x = kMarkerAt[e][0] + kMarkerSize / 2, y = kMarkerAt[e][1] + kMarkerSize / 2;
    if (e == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  SetColor(cr, Rgb(0xC8A060), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const TTextStyle label = PlaceLabel();
  for (int e = 0; e < 8; ++e) {
    const double x = kMarkerAt[e][0] + kMarkerSize / 2, y = kMarkerAt[e][1] + kMarkerSize / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.6, 1.6);
    Pictogram(cr, e, 0, 0);
    cairo_restore(cr);
    cairo_push_group(cr);
    DrawTextCentered(cr, kPlaceNames[e], x + kLabelAt[e][0], y + kLabelAt[e][1], label);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
  }
  CompassAndFrame(cr, width, height, label);
}

// The score tables' ground: the same land and sea without places, roads or hills, under a dark veil where
// the rows are written, so that nothing competes with the names, scores and statements.
ART_PAINTER(PaintScoreBackdrop) {
  LandAndSea(cr, width, height);
  cairo_rectangle(cr, -4, 90, width + 8, 392); // no side edges: the row numbers start at the left border
  cairo_pattern_t* veil = cairo_pattern_create_linear(0, 90, 0, 482);
  cairo_pattern_add_color_stop_rgba(veil, 0, 0.02, 0.03, 0.05, 0.72);
  cairo_pattern_add_color_stop_rgba(veil, 1, 0.01, 0.02, 0.04, 0.8);
  cairo_set_source(cr, veil);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(veil);
  SetColor(cr, Rgb(0x8A6A30), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CompassAndFrame(cr, width, height, PlaceLabel());
}

namespace {

// A glowing ring in the colour of the environment; drawn additively and blinking over its place.
void Marker(cairo_t* cr, int env, int size) {
  const TRgb c = Mix(kArtWorlds[env].glow, Rgb(0xFFFFFF), 0.3);
  const double m = size / 2.0;
  Glow(cr, m, m, m, c, 0.7);
  PathEllipse(cr, m, m, m - 8, m - 8);
  SetColor(cr, c);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  PathEllipse(cr, m, m, m - 16, m - 16);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

} // namespace

#define MARKER(env) \
  ART_PAINTER(PaintMapMarker##env) { Marker(cr, env, width); }
MARKER(0)
MARKER(1)
MARKER(2)
MARKER(3)
MARKER(4)
MARKER(5)
MARKER(6)
MARKER(7)
#undef MARKER
