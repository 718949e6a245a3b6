// Figure helpers of the art generator: points and joints, limbs, and layered figures whose whole
// silhouette gets one dark outline (the look every sprite shares).
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "artgen/ArtKit.h"

namespace artkit {

struct TPt {
  double x = 0, y = 0;
};
inline TPt operator+(TPt a, TPt b) { return {a.x + b.x, a.y + b.y}; }
inline TPt operator-(TPt a, TPt b) { return {a.x - b.x, a.y - b.y}; }
inline TPt operator*(TPt a, double s) { return {a.x * s, a.y * s}; }
TPt Lerp(TPt a, TPt b, double t);

// The point `length` away from `from` at `degrees` measured from straight down; positive angles
// turn towards `forward` (-1: the figure faces left, +1: right).
TPt Reach(TPt from, double length, double degrees, double forward = -1);
// Two-bone reach (shoulder-elbow-hand, hip-knee-foot): the elbow for a hand at `target`, bending
// the joint towards `bendSide` (+1 or -1 in screen x); an out-of-reach target stretches the limb straight.
TPt Elbow(TPt root, TPt target, double upper, double lower, double bendSide);

// Sub-paths (no fill, no stroke).
// A limb from a to b, radius ra at a and rb at b, with round ends.
void PathLimb(cairo_t* cr, TPt a, TPt b, double ra, double rb);
// A closed smooth blob through the points (Catmull-Rom).
void PathBlob(cairo_t* cr, const std::vector<TPt>& points);

// One layer of a figure: a path and how to fill it.
struct TPart {
  std::function<void(cairo_t*)> path;
  TRgb color;
  double top = 0, bottom = 80; // extent for the top light
  double alpha = 1.0;
  bool lit = true;             // false: flat fill
  bool outlined = true;        // false: no outline pass and no inner line (glints, eyes)
  std::function<void(cairo_t*)> texture;  // optional: painted clipped to the part after its fill (fur, grain)
};

// Parts are painted in order; a first pass strokes every outlined part thickly in near-black so the
// silhouette has one outline, then each part is filled top-lit with a thin inner line.
class TFigure {
public:
  void Add(std::function<void(cairo_t*)> path, const TRgb& color, double top, double bottom);
  void AddFlat(std::function<void(cairo_t*)> path, const TRgb& color, double alpha = 1.0, bool outlined = true);
  void Add(const TPart& part) { parts_.push_back(part); }
  // Gives the last part added a texture.
  void Texture(std::function<void(cairo_t*)> texture) { parts_.back().texture = std::move(texture); }
  void Draw(cairo_t* cr, double outline = 3.0, double inner = 1.0) const;

private:
  std::vector<TPart> parts_;
};

// Path makers for figure parts (each returns a function that adds the sub-path).
namespace part {
using TPathFn = std::function<void(cairo_t*)>;
TPathFn Limb(TPt a, TPt b, double ra, double rb);
TPathFn Ellipse(TPt centre, double rx, double ry);
TPathFn Ellipse(double cx, double cy, double rx, double ry);
TPathFn Blob(std::vector<TPt> points);
TPathFn Poly(std::vector<TPt> points);
TPathFn Box(double x, double y, double w, double h, double radius);
} // namespace part

// Fur: short strokes in the lie of the hair (degrees from straight down), a darker and a lighter set.
std::function<void(cairo_t*)> FurTexture(std::uint32_t seed, const TRgb& base, double lieDegrees, double density = 1.0);
// Grain for stone and earth: specks and pits.
std::function<void(cairo_t*)> GrainTexture(std::uint32_t seed, const TRgb& base, double density = 1.0);

// An eye: a flat iris disc with a white catch-light, not outlined.
void AddEye(TFigure& fig, TPt centre, double r, const TRgb& colour);

// Paints `draw` into a group, then composes it: darkened by `dark` (0..1, towards black) at `alpha`.
void DrawDimmed(cairo_t* cr, double dark, double alpha, const std::function<void(cairo_t*)>& draw);

// Cyclic animation helpers: t = pattern / count in 0..1.
double Wave(double t, double phase = 0); // sin over one cycle
double Ease(double t);                   // smoothstep 0..1

} // namespace artkit
