// Shared drawing helpers of the art generator: colours, top-lit outlined shapes, a seeded RNG, noise, text.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace artkit {

struct TRgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB.
constexpr TRgb Rgb(std::uint32_t hex) {
  return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}
TRgb Mix(const TRgb& a, const TRgb& b, double t);
// Towards white (amount > 0) or black (amount < 0), amount in -1..1.
TRgb Shade(const TRgb& c, double amount);
void SetColor(cairo_t* cr, const TRgb& c, double alpha = 1.0);

// The outline colour of every figure: the base colour pushed far towards black.
TRgb OutlineOf(const TRgb& base);

// Deterministic generator (splitmix64): the same seed draws the same picture on every build.
class TArtRng {
public:
  explicit TArtRng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next();
  int Int(int n);                      // 0..n-1
  double Uniform(double lo = 0, double hi = 1);
  bool Chance(double p) { return Uniform() < p; }

private:
  std::uint64_t state_;
};

// Seeded value noise in 0..1, smooth between integer lattice points; Fbm sums octaves.
double Noise(std::uint32_t seed, double x, double y);
double Fbm(std::uint32_t seed, double x, double y, int octaves = 4);

// Paths (no fill, no stroke).
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// points: x0, y0, x1, y1, ... (count = number of points)
void PathPolygon(cairo_t* cr, const double* points, int count);

// A vertical gradient for a shape spanning top..bottom: light from above.
cairo_pattern_t* TopLit(const TRgb& base, double top, double bottom, double light = 0.35, double dark = -0.35);
// Fills the current path with a vertical gradient through the (offset, colour) stops; consumes the
// path unless preserve is set.
void FillVertical(cairo_t* cr, double top, double bottom, std::initializer_list<std::pair<double, TRgb>> stops,
                  bool preserve = false);
// Fills the current path top-lit in base colour, then strokes it with the dark outline; consumes the path.
void FillLit(cairo_t* cr, const TRgb& base, double top, double bottom, double outline = 2.0);
// Same with a flat fill.
void FillFlat(cairo_t* cr, const TRgb& base, double outline = 2.0, double alpha = 1.0);

// Speckles and cracks over a rectangle, in the given colour, for stone and earth.
void Speckle(cairo_t* cr, TArtRng& rng, double x, double y, double w, double h, const TRgb& c, int count,
             double maxRadius, double alpha);
// Per-pixel value-noise shading of the rectangle: darkens/lightens by up to `strength`.
void NoiseShade(cairo_t* cr, std::uint32_t seed, double x, double y, double w, double h, double scale,
                double strength);
// A bevelled block of stone: top-lit fill, noise, light top/left and dark bottom/right faces, dark rim.
void StoneBlock(cairo_t* cr, double x, double y, double w, double h, const TRgb& base, std::uint32_t seed,
                double bevel, double noise);
// A wandering crack from (x, y), about len pixels long.
void Crack(cairo_t* cr, TArtRng& rng, double x, double y, double len, const TRgb& c, double width);
// A crystal prism standing on (x, y), leaning by angle (radians).
void Crystal(cairo_t* cr, double x, double y, double len, double width, double angle, const TRgb& c);
// A radial glow of colour c fading to transparent.
void Glow(cairo_t* cr, double cx, double cy, double radius, const TRgb& c, double alpha);

// The adventurer's hat as the emblem shows it, in an 80 x 80 box at (x, y) scaled by scale.
void AdventurerHat(cairo_t* cr, double x, double y, double scale);

// Text in the game's lettering: bold sans capitals, light face with a dark outline, lit from above.
enum class TFace { Bold, Sans, Serif, Condensed };
struct TTextStyle {
  TFace face = TFace::Bold;
  double size = 12;          // pixel size of the font
  TRgb top = Rgb(0xFFFFFF);  // fill colour at the glyphs' top
  TRgb bottom = Rgb(0xC8C8C8);
  TRgb outline = Rgb(0x101010);
  double outlineWidth = 2.0; // 0: no outline
  double shadow = 0;         // drop-shadow offset, 0: none
};
// The game's lettering for titles and button faces: gold, darkly rimmed, lit from above.
TTextStyle GoldLettering(double size);
// The game's name, one logo wherever it stands (intro letters, menu and panel title, credits): gold serif
// capitals, pale at the top, with a dark rim and a short drop shadow.
TTextStyle LogoLettering(double size);
// Letter sizes of the logo pictures: the credits logo's lettering is exactly twice the title strip's, so the
// intro's zoom of the strip can hand over to the credits logo at scale 2 without a jump.
inline constexpr double kTitleLogoLetters = 34;
inline constexpr double kCreditsLogoLetters = 2 * kTitleLogoLetters;
// Sets the face and size on cr (for measuring with cairo_text_extents).
void UseFont(cairo_t* cr, TFace face, double size);
// Width of text in the style.
double TextWidth(cairo_t* cr, const std::string& text, const TTextStyle& style);
// Draws text with its baseline at y; x is the left edge.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TTextStyle& style);
// Centres text (by its ink box) on (cx, cy).
void DrawTextCentered(cairo_t* cr, const std::string& text, double cx, double cy, const TTextStyle& style);

} // namespace artkit
