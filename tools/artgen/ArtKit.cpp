// Shared drawing helpers of the art generator (see ArtKit.h).
#include "artgen/ArtKit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace artkit {

// Supplies the colours, repeatable random numbers, noise, paths, fills, lettering and small
// ornaments that the art is made of. The path functions only add geometry; the fill functions then
// paint the current path and, unless told to preserve it, leave it empty. Textures draw their
// numbers from a seed or from a TArtRng passed by reference, so the order of calls on one
// generator decides the picture. Fonts are loaded on first use and shared afterwards.
TRgb Mix(const TRgb& a, const TRgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The sign picks the direction: 0.45 goes 45% of the way to white, -0.55 goes 55% of the way to
// black. Amounts beyond 1 either way would leave the colour range.
TRgb Shade(const TRgb& c, double amount) {
  return amount >= 0 ? Mix(c, Rgb(0xFFFFFF), amount) : Mix(c, Rgb(0x000000), -amount);
}

void SetColor(cairo_t* cr, const TRgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Keeps a trace of the part's own hue: 18% of the base survives the shading and 60% of that the
// mix, about 11% in all, over a near-black.
TRgb OutlineOf(const TRgb& base) { return Mix(Shade(base, -0.82), Rgb(0x0A0806), 0.4); }

// SplitMix64: the state moves on by a fixed odd step and the mixing works on a copy, so equal
// starting states give equal sequences.
std::uint64_t TArtRng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 0..n-1. For n of 0 or less it returns 0 without taking a number, so the sequence does not
// move on.
int TArtRng::Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

// The top 53 bits fill a double's precision exactly; divided by 2^53 they give a fraction from 0
// up to, but not including, 1.
double TArtRng::Uniform(double lo, double hi) {
  return lo + (hi - lo) * (static_cast<double>(Next() >> 11) / 9007199254740992.0);
}

namespace {
// Hashes a grid point to a fixed value in 0..1, both ends included. The casts to unsigned make
// negative coordinates and overflow wrap in a defined way.
double Lattice(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed * 0x27D4EB2Du ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / 16777215.0;
}
double Smooth(double t) { return t * t * (3 - 2 * t); }
} // namespace

double Noise(std::uint32_t seed, double x, double y) {
  // Floor, not truncation, keeps the cells even across zero: x = -0.25 lies in cell -1 at 0.75 of
  // its width.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // Smoothing the fractions flattens the blend at the cell edges, so the grid does not show as
  // creases.
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double a = Lattice(seed, ix, iy), b = Lattice(seed, ix + 1, iy);
  const double c = Lattice(seed, ix, iy + 1), d = Lattice(seed, ix + 1, iy + 1);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Each octave has twice the detail and half the weight. Dividing by the weights used, 0.875 for
// three octaves, keeps the result in 0..1; octaves must be at least 1, or this divides zero by
// zero.
double Fbm(std::uint32_t seed, double x, double y, int octaves) {
  double sum = 0, amp = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise(seed + static_cast<std::uint32_t>(o) * 977u, x, y);
    total += amp;
    x *= 2;
    y *= 2;
    amp *= 0.5;
  }
  return sum / total;
}

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A corner may take at most half of either side: 10 by 40 with r = 8 is drawn with 5, so
  // opposite arcs never overlap.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A scale of zero would put the cairo context into an error state, so an empty ellipse adds
  // nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The finished path survives the restore, while the scale does not; a later stroke therefore
  // keeps an even width.
  cairo_restore(cr);
}

// count is the number of points, so the array must hold twice as many values, x before y.
void PathPolygon(cairo_t* cr, const double* points, int count) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < count; ++i) cairo_line_to(cr, points[2 * i], points[2 * i + 1]);
  cairo_close_path(cr);
}

// The caller owns the returned pattern and must destroy it. The plain base colour sits at 45% of
// the height, so the shaded part is a little longer than the lit one.
cairo_pattern_t* TopLit(const TRgb& base, double top, double bottom, double light, double dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  const TRgb hi = Shade(base, light), lo = Shade(base, dark);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  return p;
}

void FillVertical(cairo_t* cr, double top, double bottom, std::initializer_list<std::pair<double, TRgb>> stops,
                  bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgb(p, offset, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  if (preserve) cairo_fill_preserve(cr);
  else cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void FillLit(cairo_t* cr, const TRgb& base, double top, double bottom, double outline) {
  cairo_pattern_t* p = TopLit(base, top, bottom);
  cairo_set_source(cr, p);
  // The path is kept for the outline; both branches below then leave it empty for the next shape.
  cairo_fill_preserve(cr);
  // Cairo holds its own reference while the pattern is the source, so ours can go at once.
  cairo_pattern_destroy(p);
  if (outline > 0) {
    SetColor(cr, OutlineOf(base));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void FillFlat(cairo_t* cr, const TRgb& base, double outline, double alpha) {
  SetColor(cr, base, alpha);
  cairo_fill_preserve(cr);
  if (outline > 0) {
    SetColor(cr, OutlineOf(base), alpha);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// Each speck takes five numbers from rng: x, y, radius, flattening and opacity. Changing their
// number or order changes everything drawn later with the same generator.
void Speckle(cairo_t* cr, TArtRng& rng, double x, double y, double w, double h, const TRgb& c, int count,
             double maxRadius, double alpha) {
  for (int i = 0; i < count; ++i) {
    const double px = rng.Uniform(x, x + w), py = rng.Uniform(y, y + h);
    const double r = rng.Uniform(0.4, maxRadius);
    PathEllipse(cr, px, py, r, r * rng.Uniform(0.6, 1.0));
    SetColor(cr, c, alpha * rng.Uniform(0.5, 1.0));
    cairo_fill(cr);
  }
}

void NoiseShade(cairo_t* cr, std::uint32_t seed, double x, double y, double w, double h, double scale,
                double strength) {
  const int iw = std::max(1, static_cast<int>(std::ceil(w))), ih = std::max(1, static_cast<int>(std::ceil(h)));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
  // Cairo must finish its own work before the pixels are written directly, and be told of the
  // change afterwards with mark_dirty.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int j = 0; j < ih; ++j) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
    for (int i = 0; i < iw; ++i) {
      // Sampling at x + i rather than i ties the noise to the drawing's coordinates, so
      // neighbouring areas with one seed and scale join up.
      const double n = Fbm(seed, (x + i) / scale, (y + j) / scale) * 2 - 1; // -1..1
      // With n = 0.5 and strength 0.5 this gives 0.5 * 0.5 * 1.6 = 0.4, an alpha of 102; strong
      // values stop at 1.
      const double a = std::min(1.0, std::fabs(n) * strength * 1.6);
      const auto alpha = static_cast<std::uint32_t>(std::lround(a * 255));
      const std::uint32_t v = n > 0 ? alpha : 0; // premultiplied white or black
      row[i] = (alpha << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_save(cr);
  cairo_set_source_surface(cr, s, x, y);
  // ATOP tints only what is already painted, so the base must be filled before the noise.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, const TRgb& c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  // The glow has fallen to 35% by half the radius and to nothing at the rim, so no edge shows.
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {
// The font files are loaded once and shared by every thread; cairo serialises access to each face.
struct TFonts {
  // Library and faces stay open until the program ends, because the cairo faces go on using them.
  FT_Library library = nullptr;
  std::array<cairo_font_face_t*, 4> faces{};
};

const TFonts& Fonts() {
  static TFonts fonts;
  static std::once_flag once;
  // If loading throws, the flag stays unset and the next caller tries again.
  std::call_once(once, [] {
    if (FT_Init_FreeType(&fonts.library) != 0) throw std::runtime_error("FreeType does not start");
    // UseFont indexes the faces by the value of TFace, so this order must match that enumeration.
    const char* files[4] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSerif-Bold.ttf",
                            "DejaVuSansCondensed-Bold.ttf"};
    for (int i = 0; i < 4; ++i) {
      const std::string path = std::string(KESH_FONT_DIR) + "/" + files[i];
      FT_Face face = nullptr;
      if (FT_New_Face(fonts.library, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + path);
      fonts.faces[static_cast<std::size_t>(i)] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
  });
  return fonts;
}
} // namespace

TTextStyle GoldLettering(double size) {
  TTextStyle s;
  s.face = TFace::Bold;
  s.size = size;
  s.top = Rgb(0xFFF4B0);
  s.bottom = Rgb(0xE0962A);
  s.outline = Rgb(0x2A1606);
  // A twelfth of the size, so 24 gets an outline of 2; below size 12 the minimum of 1 keeps it
  // visible.
  s.outlineWidth = std::max(1.0, size / 12);
  s.shadow = std::max(1.0, size / 14);
  return s;
}

void AdventurerHat(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // All measures below are in the hat's own units, x 14..66 and y 24..56; the outlines scale with
  // them. The brim comes first, then the crown over it, then the band.
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 14, 50);
  cairo_curve_to(cr, 24, 44, 56, 44, 66, 50);
  cairo_curve_to(cr, 56, 56, 24, 56, 14, 50);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xC08848), 44, 56, 1.5);
  cairo_move_to(cr, 26, 49);
  cairo_curve_to(cr, 26, 30, 32, 24, 40, 26);
  cairo_curve_to(cr, 48, 24, 54, 30, 54, 49);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xA87038), 24, 49, 1.5);
  cairo_rectangle(cr, 26, 42, 28, 5);
  FillFlat(cr, Rgb(0x502A18), 0);
  cairo_restore(cr);
}

TTextStyle LogoLettering(double size) {
  TTextStyle s = GoldLettering(size);
  s.face = TFace::Serif;
  s.top = Rgb(0xFFFBE0);
  s.outline = Rgb(0x100800);
  s.outlineWidth = std::max(1.0, size / 11);
  s.shadow = std::max(1.0, size / 14);
  return s;
}

// Drawing and measuring both select the font here, so hinting is the same and measured widths fit
// the drawn text. The choice stays in the context unless the caller saves and restores it.
void UseFont(cairo_t* cr, TFace face, double size) {
  cairo_set_font_face(cr, Fonts().faces[static_cast<std::size_t>(face)]);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text, const TTextStyle& style) {
  UseFont(cr, style.face, style.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The advance includes the space around the glyphs, and trailing blanks count too, unlike the
  // inked width.
  return e.x_advance;
}

// x and y give the start of the baseline. The text becomes a path, so one shape serves the outline
// and then the fill that covers the outline's inner half.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TTextStyle& style) {
  cairo_save(cr);
  UseFont(cr, style.face, style.size);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow > 0) {
    cairo_save(cr);
    cairo_translate(cr, style.shadow, style.shadow);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill_preserve(cr);
    if (style.outlineWidth > 0) {
      cairo_set_line_width(cr, style.outlineWidth * 2);
      cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
  }
  if (style.outlineWidth > 0) {
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2); // half of the stroke lies under the fill
    cairo_stroke_preserve(cr);
  }
  // The gradient runs from three quarters of the ascent above the baseline down to it; parts below
  // the baseline keep the bottom colour.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - fe.ascent * 0.75, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, style.top.r, style.top.g, style.top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, style.bottom.r, style.bottom.g, style.bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void DrawTextCentered(cairo_t* cr, const std::string& text, double cx, double cy, const TTextStyle& style) {
  cairo_save(cr);
  UseFont(cr, style.face, style.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  // Centres the ink, not the advance. With width 40 and bearing 2, cx = 100 gives x = 78, and the
  // ink runs from 80 to 120. Rounding keeps the start on whole units.
  DrawText(cr, text, std::round(cx - e.width / 2 - e.x_bearing), std::round(cy - e.height / 2 - e.y_bearing), style);
}

void StoneBlock(cairo_t* cr, double x, double y, double w, double h, const TRgb& base, std::uint32_t seed,
                double bevel, double noise) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* p = TopLit(base, y, y + h, 0.22, -0.28);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (noise > 0) NoiseShade(cr, seed, x, y, w, h, 9, noise);
  // Bevel: lit top and left faces, shaded bottom and right.
  const TRgb hi = Shade(base, 0.45), lo = Shade(base, -0.55);
  // Six points make an L along the top and left edges, mitred at its ends. The second polygon is
  // its counterpart, and the two meet on the diagonals of the corners.
  const double pts1[] = {x, y, x + w, y, x + w - bevel, y + bevel, x + bevel, y + bevel, x + bevel, y + h - bevel, x, y + h};
  PathPolygon(cr, pts1, 6);
  SetColor(cr, hi, 0.55);
  cairo_fill(cr);
  const double pts2[] = {x + w, y, x + w, y + h, x, y + h, x + bevel, y + h - bevel, x + w - bevel, y + h - bevel,
                         x + w - bevel, y + bevel};
  PathPolygon(cr, pts2, 6);
  SetColor(cr, lo, 0.6);
  cairo_fill(cr);
  // The half-unit inset places the line's centre in the middle of the edge pixels, so a width of 1
  // stays crisp and inside the block.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  SetColor(cr, OutlineOf(base));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Crack(cairo_t* cr, TArtRng& rng, double x, double y, double len, const TRgb& c, double width) {
  cairo_move_to(cr, x, y);
  // Between 0.6 and 2.5 radians the sine is positive, so a crack sets out downwards; each step
  // then turns by up to 0.6 either way.
  double a = rng.Uniform(0.6, 2.5);
  // Steps are always 5 long, so a length of 12 takes three of them and ends up 15 along the line.
  for (double d = 0; d < len; d += 5) {
    a += rng.Uniform(-0.6, 0.6);
    x += std::cos(a) * 5;
    y += std::sin(a) * 5;
    cairo_line_to(cr, x, y);
  }
  SetColor(cr, c, 0.8);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Crystal(cairo_t* cr, double x, double y, double len, double width, double angle, const TRgb& c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The base is centred on the origin and the tip points up to -len; width is half the full
  // breadth. The rotation turns the crystal about the middle of its base.
  const double pts[] = {-width, 0, -width, -len * 0.75, 0, -len, width, -len * 0.75, width, 0};
  PathPolygon(cr, pts, 5);
  FillLit(cr, c, -len, 0, 1.2);
  // Darkens the right half from the middle line outwards, while the glint below lies on the left
  // half, so the light seems to come from the left.
  const double facet[] = {0, 0, 0, -len, width, -len * 0.75, width, 0};
  PathPolygon(cr, facet, 4);
  SetColor(cr, Rgb(0x000000), 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, -width * 0.5, -len * 0.1);
  cairo_line_to(cr, -width * 0.5, -len * 0.7);
  SetColor(cr, Rgb(0xFFFFFF), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

} // namespace artkit
