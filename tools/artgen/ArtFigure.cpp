// Figure helpers of the art generator (see ArtFigure.h).
#include "artgen/ArtFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artkit {

// Places joints, builds sub-paths and paints figures made of layered parts through cairo. The
// makers in part wrap the path functions in closures, Add and AddFlat queue them in a TFigure, and
// Draw paints them in that order. Draw runs a closure more than once, so it must add the same
// sub-path each time and neither fill nor stroke. Textures are closures too; they seed their own
// generator on every call, so a figure looks the same each time it is drawn.
TPt Lerp(TPt a, TPt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Screen y grows downwards, so the cosine goes to y and the sine to x. Length 10 at 90 degrees
// with forward -1 ends 10 to the left; at 0 degrees it ends 10 below.
TPt Reach(TPt from, double length, double degrees, double forward) {
  const double a = degrees * M_PI / 180.0;
  return {from.x + forward * std::sin(a) * length, from.y + std::cos(a) * length};
}

// Solves the triangle of both bones and the root-target line. With bones of 5 and 5 and a target 8
// straight below, along is 4 and off is 3, so bendSide +1 puts the elbow at (3, 4) from the root.
TPt Elbow(TPt root, TPt target, double upper, double lower, double bendSide) {
  const TPt d = target - root;
  double dist = std::hypot(d.x, d.y);
  // Root and target coincide, so there is no direction to divide by; the upper bone simply hangs
  // down.
  if (dist < 1e-6) return Reach(root, upper, 0);
  const double reach = upper + lower;
  if (dist >= reach) return root + d * (upper / dist);
  // A target nearer than the difference of the bones allows no triangle. Bones of 10 and 4 with a
  // distance of 3 are solved as if it were 6.001, which keeps along within the upper bone.
  dist = std::max(dist, std::fabs(upper - lower) + 1e-3);
  // Law of cosines: distance along the root-target line and height off it.
  const double along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
  const double off = std::sqrt(std::max(0.0, upper * upper - along * along));
  // Divides by the true length again, because dist may have been raised above.
  const TPt u = d * (1.0 / std::hypot(d.x, d.y));
  TPt n{-u.y, u.x};
  if (n.x * bendSide < 0) n = n * -1.0;
  return root + u * along + n * off;
}

void PathLimb(cairo_t* cr, TPt a, TPt b, double ra, double rb) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double ang = std::atan2(dy, dx);
  cairo_new_sub_path(cr);
  // Coinciding centres have no direction, and the division by len below would fail; the larger
  // circle covers both.
  if (len < 1e-6) {
    cairo_arc(cr, a.x, a.y, std::max(ra, rb), 0, 2 * M_PI);
    cairo_close_path(cr);
    return;
  }
  // Tangent lines of two circles: the side angle depends on the radius difference.
  const double s = std::clamp((ra - rb) / len, -0.99, 0.99);
  // Equal radii give s = 0 and a right angle, so each end is a half circle and the sides run
  // parallel. Cairo joins the two arcs with a line, and closing the path adds the other side.
  const double side = std::acos(s);
  cairo_arc(cr, a.x, a.y, ra, ang + side, ang + 2 * M_PI - side);
  cairo_arc(cr, b.x, b.y, rb, ang - side, ang + side);
  cairo_close_path(cr);
}

void PathBlob(cairo_t* cr, const std::vector<TPt>& p) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap round the ring; adding n before subtracting 1 keeps the unsigned index from
    // going below zero.
    const TPt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    const TPt c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void TFigure::Add(std::function<void(cairo_t*)> path, const TRgb& color, double top, double bottom) {
  TPart part;
  part.path = std::move(path);
  part.color = color;
  part.top = top;
  part.bottom = bottom;
  parts_.push_back(std::move(part));
}

void TFigure::AddFlat(std::function<void(cairo_t*)> path, const TRgb& color, double alpha, bool outlined) {
  TPart part;
  part.path = std::move(path);
  part.color = color;
  part.alpha = alpha;
  part.lit = false;
  part.outlined = outlined;
  parts_.push_back(std::move(part));
}

void TFigure::Draw(cairo_t* cr, double outline, double inner) const {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (outline > 0) {
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 0.05, 0.035, 0.03);
    // Half of a stroke falls inside the path, so an outline of 3 needs a width of 6. All outlines
    // are laid down before any fill, which then covers the lines between overlapping parts.
    cairo_set_line_width(cr, outline * 2);
    for (const TPart& part : parts_) {
      if (!part.outlined) continue;
      cairo_new_path(cr);
      part.path(cr);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  for (const TPart& part : parts_) {
    cairo_new_path(cr);
    part.path(cr);
    if (part.lit) {
      cairo_pattern_t* p = TopLit(part.color, part.top, part.bottom);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
    } else {
      SetColor(cr, part.color, part.alpha);
      cairo_fill_preserve(cr);
    }
    if (part.texture) {
      cairo_save(cr);
      // The clip ends with the restore below, but the path is not part of cairo's saved state and
      // has to be built again.
      cairo_clip_preserve(cr);
      part.texture(cr);
      cairo_restore(cr);
      cairo_new_path(cr);
      part.path(cr);  // the texture used the path up
    }
    if (part.outlined && inner > 0) {
      SetColor(cr, OutlineOf(part.color), part.alpha * 0.85);
      cairo_set_line_width(cr, inner);
      cairo_stroke(cr);
    } else {
      cairo_new_path(cr);
    }
  }
  cairo_restore(cr);
}

namespace part {
TPathFn Limb(TPt a, TPt b, double ra, double rb) {
  return [=](cairo_t* c) { PathLimb(c, a, b, ra, rb); };
}
TPathFn Ellipse(TPt centre, double rx, double ry) {
  return [=](cairo_t* c) { PathEllipse(c, centre.x, centre.y, rx, ry); };
}
TPathFn Ellipse(double cx, double cy, double rx, double ry) { return Ellipse(TPt{cx, cy}, rx, ry); }
// The closure owns the points, so it can outlive the caller's vector.
TPathFn Blob(std::vector<TPt> points) {
  return [points = std::move(points)](cairo_t* c) { PathBlob(c, points); };
}
TPathFn Poly(std::vector<TPt> points) {
  return [points = std::move(points)](cairo_t* c) {
    cairo_new_sub_path(c);
    for (const TPt& p : points) cairo_line_to(c, p.x, p.y);
    cairo_close_path(c);
  };
}
TPathFn Box(double x, double y, double w, double h, double radius) {
  return [=](cairo_t* c) { PathRoundRect(c, x, y, w, h, radius); };
}
} // namespace part

std::function<void(cairo_t*)> FurTexture(std::uint32_t seed, const TRgb& base, double lieDegrees, double density) {
  return [=](cairo_t* cr) {
    double x0, y0, x1, y1;
    // The stroke count and positions come from the current clip, which Draw sets to the part's
    // shape. At density 1 an extent of 40 by 35 gets 1400 / 14 = 100 hairs.
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    TArtRng rng(seed);
    const int n = static_cast<int>((x1 - x0) * (y1 - y0) / 14 * density);
    const double a = lieDegrees * M_PI / 180;
    cairo_new_path(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
      const double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1), len = rng.Uniform(2, 4);
      const double b = a + rng.Uniform(-0.35, 0.35);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::sin(b) * len, y + std::cos(b) * len);
      SetColor(cr, Shade(base, rng.Chance(0.6) ? -0.35 : 0.25), 0.55);
      cairo_stroke(cr);
    }
  };
}

std::function<void(cairo_t*)> GrainTexture(std::uint32_t seed, const TRgb& base, double density) {
  return [=](cairo_t* cr) {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    TArtRng rng(seed);
    // An extent of 60 by 50 gets 100 dark specks at density 1, and half as many light ones.
    const int n = static_cast<int>((x1 - x0) * (y1 - y0) / 30 * density);
    Speckle(cr, rng, x0, y0, x1 - x0, y1 - y0, Shade(base, -0.45), n, 1.4, 0.6);
    Speckle(cr, rng, x0, y0, x1 - x0, y1 - y0, Shade(base, 0.35), n / 2, 1.0, 0.5);
  };
}

void AddEye(TFigure& fig, TPt centre, double r, const TRgb& colour) {
  fig.AddFlat(part::Ellipse(centre, r, r * 0.88), colour, 1, false);
  fig.AddFlat(part::Ellipse(centre + TPt{-r * 0.3, -r * 0.3}, r * 0.35, r * 0.35), Rgb(0xFFFFFF), 0.9, false);
}

void DrawDimmed(cairo_t* cr, double dark, double alpha, const std::function<void(cairo_t*)>& draw) {
  cairo_push_group(cr);
  draw(cr);
  if (dark > 0) {
    // ATOP paints only where the group already has colour, so the darkness keeps to the drawing's
    // shape. The group also keeps the operator from reaching the caller's context.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0, 0, 0, std::clamp(dark, 0.0, 1.0));
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
}

double Wave(double t, double phase) { return std::sin(2 * M_PI * (t + phase)); }
double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

} // namespace artkit
