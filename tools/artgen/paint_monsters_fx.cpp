// Imagelistmonster shots and particles: bullet, rocket, fireball, spell, fire, blood, shards, debris, smoke,
// sparkles and drink auras. Most particles are drawn additively, so brightness is what shows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// A flat n-pointed star centred on (cx, cy).
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + M_PI * i / points - M_PI / 2, r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Mirrors the drawing for the pattern that travels left.
void FaceLeft(cairo_t* cr, int width, bool left) {
  if (!left) return;
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
}

// A tumbling chip: an irregular polygon turned by `turn`, fading with `fade`.
void Chip(cairo_t* cr, TArtRng& rng, double cx, double cy, double size, double turn, const TRgb& c, double fade) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  std::vector<TPt> pts;
  const int n = 4 + rng.Int(3);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n + rng.Uniform(-0.3, 0.3), r = size * rng.Uniform(0.55, 1.0);
    pts.push_back({r * std::cos(a), r * std::sin(a) * 0.75});
  }
  cairo_new_sub_path(cr);
  for (const TPt& p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_pattern_t* g = TopLit(c, -size, size, 0.45, -0.45);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
  cairo_push_group(cr);
  cairo_fill_preserve(cr);
  SetColor(cr, OutlineOf(c));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, fade);
  cairo_restore(cr);
}

} // namespace

namespace {

// The bullet's collision shape: a brass slug and the streak behind it (it flies right unless mirrored).
void BulletShape(cairo_t* cr, int width, bool left) {
  cairo_save(cr);
  FaceLeft(cr, width, left);
  const auto streak = [cr](double x, double y, double h, const TRgb& c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, 11, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, 11 - x, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  streak(0, 1.5, 3, Rgb(0xFFD060), 0.9);
  streak(3, 2.5, 1, Rgb(0xFFFFF0), 1);
  PathLimb(cr, {9, 3}, {13.5, 3}, 2.2, 1.8);
  FillLit(cr, Rgb(0xF0C850), 0, 6, 1.0);
  cairo_restore(cr);
}

// The bullet as it shows: a tracer, its streak burning hot orange round a white core almost to its tail,
// so so small a shot reads against every wall.
void BulletTracer(cairo_t* cr, int width, bool left) {
  cairo_save(cr);
  FaceLeft(cr, width, left);
  const auto streak = [cr](double y, double h, const TRgb& c, double from, double to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 12, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, from);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, to);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, y, 12, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  streak(0, 6, Rgb(0xFF8A20), 0.55, 1);
  streak(2, 2, Rgb(0xFFFFE8), 0.7, 1);
  PathLimb(cr, {9, 3}, {13.5, 3}, 2.2, 1.8);
  FillLit(cr, Rgb(0xFFE070), 0, 6, 1.0);
  cairo_restore(cr);
}

// Paints `look` inside the pixels `shape` makes opaque and nowhere else, and keeps each of those pixels at
// least faintly opaque: shots collide pixel by pixel, so their art may brighten but their shape must not change.
void WithinShape(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                 const std::function<void(cairo_t*)>& look) {
  auto paint = [&](const std::function<void(cairo_t*)>& f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* c = cairo_create(s);
    f(c);
    cairo_destroy(c);
    cairo_surface_flush(s);
    return s;
  };
  cairo_surface_t* mask = paint(shape);
  cairo_surface_t* art = paint(look);
  const unsigned char* m = cairo_image_surface_get_data(mask);
  unsigned char* a = cairo_image_surface_get_data(art);
  const int stride = cairo_image_surface_get_stride(art);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t inside = *reinterpret_cast<const std::uint32_t*>(m + y * stride + 4 * x) >> 24;
      auto& pixel = *reinterpret_cast<std::uint32_t*>(a + y * stride + 4 * x);
      if (inside == 0) pixel = 0;
      else if ((pixel >> 24) == 0) pixel = 0x01000000u; // a trace of black keeps the pixel in the shape
    }
  cairo_surface_mark_dirty(art);
  cairo_set_source_surface(cr, art, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(mask);
  cairo_surface_destroy(art);
}

} // namespace

ART_PAINTER(PaintBullet) {
  const bool left = pattern == 1;
  WithinShape(cr, width, height, [&](cairo_t* c) { BulletShape(c, width, left); },
              [&](cairo_t* c) { BulletTracer(c, width, left); });
}

ART_PAINTER(PaintRocket) {
  cairo_save(cr);
  FaceLeft(cr, width, pattern == 1);
  const double cy = height / 2.0;
  TFigure fig;
  fig.Add([=](cairo_t* c) {
    const double fin[] = {3, cy - 5.5, 9, cy - 2, 9, cy + 2, 3, cy + 5.5, 1, cy + 5.5, 4, cy, 1, cy - 5.5};
    PathPolygon(c, fin, 7);
  }, Rgb(0x6A7078), cy - 6, cy + 6);
  fig.Add([=](cairo_t* c) { PathRoundRect(c, 5, cy - 3, 19, 6, 2); }, Rgb(0x5E6B2E), cy - 3, cy + 3);
  fig.Add([=](cairo_t* c) {
    cairo_move_to(c, 23, cy - 3);
    cairo_curve_to(c, 28, cy - 3, 31, cy - 1, 31, cy);
    cairo_curve_to(c, 31, cy + 1, 28, cy + 3, 23, cy + 3);
    cairo_close_path(c);
  }, Rgb(0xC0301C), cy - 3, cy + 3);
  fig.Draw(cr, 1.0, 0.6);
  Glow(cr, 3, cy, 5, Rgb(0xFFC040), 0.9);
  cairo_restore(cr);
}

ART_PAINTER(PaintFireball) {
  (void)pattern;
  // Round and flickering on every side: the same picture flies left and right (shots are never mirrored);
  // its trail of fire particles shows where it came from.
  const double cx = width / 2.0, cy = height / 2.0;
  Glow(cr, cx, cy, width * 0.5, Rgb(0xFF5010), 0.8);
  // Ragged tongues of flame round a white-hot core.
  TArtRng rng(27);
  for (int layer = 0; layer < 2; ++layer) {
    const double outer = layer ? 9.5 : 13.5, inner = layer ? 5.5 : 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 22; ++i) {
      const double a = M_PI * i / 11 + rng.Uniform(-0.1, 0.1), r = (i % 2 ? inner : outer) * rng.Uniform(0.8, 1.1);
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    SetColor(cr, layer ? Rgb(0xFFB030) : Rgb(0xFF6818), layer ? 0.9 : 0.7);
    cairo_fill(cr);
  }
  Glow(cr, cx, cy, 10, Rgb(0xFFD040), 1.0);
  PathEllipse(cr, cx, cy, 5.5, 5.5);
  SetColor(cr, Rgb(0xFFF8D0));
  cairo_fill(cr);
}

ART_PAINTER(PaintSpell) {
  // 0..7 the spell forms (a spark grows into an orb), 8..15 the orb pulses with orbiting motes.
  const double cx = width / 2.0, cy = height / 2.0;
  const double grow = pattern < 8 ? (pattern + 1) / 8.0 : 1.0;
  const double t = pattern < 8 ? 0 : (pattern - 8) / 8.0;
  const double r = (4 + 8 * grow) * (1 + 0.08 * Wave(t));
  Glow(cr, cx, cy, r * 1.35, Rgb(0xB040FF), 0.9);
  Glow(cr, cx, cy, r * 0.8, Rgb(0x60C0FF), 0.9);
  PathStar(cr, cx, cy, r * 0.9, r * 0.3, 4, t * M_PI / 2 + pattern * 0.2);
  SetColor(cr, Rgb(0xF0E0FF), 0.9);
  cairo_fill(cr);
  PathEllipse(cr, cx, cy, r * 0.3, r * 0.3);
  SetColor(cr, Rgb(0xFFFFFF));
  cairo_fill(cr);
  if (pattern >= 8)
    for (int i = 0; i < 3; ++i) {
      const double a = 2 * M_PI * (t + i / 3.0);
      PathEllipse(cr, cx + std::cos(a) * r * 1.1, cy + std::sin(a) * r * 0.6, 1.8, 1.8);
      SetColor(cr, Rgb(0xFFC0FF));
      cairo_fill(cr);
    }
}

ART_PAINTER(PaintFireParticle) {
  // A flame tongue over its life: it catches at once, then shrinks, reddens and is gone within the
  // first third of its life. Torch flames leave the cup every 14 frames and rise a pixel a frame, so
  // four overlapping tongues make one flame of about 50 pixels; a longer-lived tongue stacks
  // them into a column that reads as a jet of fire.
  const double k = pattern / 40.0, cx = width / 2.0;
  const double ignite = std::min(1.0, pattern / 2.0);
  const double size = width * 0.30 * (0.6 + 0.4 * ignite) * std::max(0.0, 1 - 1.4 * k);
  const double fade = k < 0.1 ? 1 : std::max(0.0, 1 - (k - 0.1) / 0.3);
  if (fade <= 0 || size <= 0) return;
  const double cy = height * 0.72, sway = 0.25 * Wave(k * 6);
  auto tongue = [&](double s, const TRgb& c, double alpha) {
    cairo_move_to(cr, cx - s * 0.75, cy);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.9, cx + s * sway, cy - s * 1.5, cx + s * sway * 1.5, cy - s * 2.3);
    cairo_curve_to(cr, cx + s * 0.55, cy - s * 1.3, cx + s * 0.9, cy - s * 0.8, cx + s * 0.75, cy);
    cairo_curve_to(cr, cx + s * 0.7, cy + s * 0.8, cx - s * 0.7, cy + s * 0.8, cx - s * 0.75, cy);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
  };
  const double heat = std::min(1.0, k * 3);
  Glow(cr, cx, cy - size * 0.5, size * 2.2, Mix(Rgb(0xFF8020), Rgb(0x802010), heat), 0.45 * fade);
  tongue(size, Mix(Rgb(0xFF9020), Rgb(0xA02010), heat), fade);
  tongue(size * 0.6, Mix(Rgb(0xFFF0B0), Rgb(0xFF6010), heat), fade);
}

ART_PAINTER(PaintBlood) {
  // A drop that splits and fades.
  const double k = pattern / 17.0, cx = width / 2.0, cy = height / 2.0;
  const double r = width * (0.28 - 0.12 * k);
  const double a = 1 - 0.8 * k;
  PathEllipse(cr, cx, cy, r, r * (1 + 0.25 * std::sin(pattern)));
  SetColor(cr, Rgb(0xE01818), a);
  cairo_fill(cr);
  PathEllipse(cr, cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.3);
  SetColor(cr, Rgb(0xFF8080), a);
  cairo_fill(cr);
  if (pattern > 4) {
    PathEllipse(cr, cx + r * 1.3, cy + r * 0.9, r * 0.45, r * 0.45);
    SetColor(cr, Rgb(0xC01010), a);
    cairo_fill(cr);
  }
}

ART_PAINTER(PaintShards) {
  // Pottery fragments of a jar or an urn, tumbling.
  TArtRng rng(26);
  const double k = pattern / 16.0;
  Chip(cr, rng, width / 2.0, height / 2.0, width * 0.36, pattern * 0.7, Rgb(0xC07848), 1 - 0.6 * k);
  Chip(cr, rng, width * 0.75, height * 0.28, width * 0.16, -pattern * 0.9, Rgb(0xD8A070), 1 - 0.7 * k);
}

ART_PAINTER(PaintDebris) {
  // Chunks of a blasted wall, turning as they fly.
  TArtRng rng(31);
  const double k = pattern / 16.0;
  Chip(cr, rng, width / 2.0, height / 2.0, width * 0.38, pattern * 0.5, Rgb(0x8A8074), 1 - 0.5 * k);
  Chip(cr, rng, width * 0.25, height * 0.72, width * 0.15, -pattern * 0.8, Rgb(0x6A6258), 1 - 0.6 * k);
}

ART_PAINTER(PaintSmoke) {
  // A puff that swells to fill its cell and thins out. Its first frames are still burning, white-hot at the
  // core, so a blast flashes before it turns to a thick cloud of dust, a rocket's trail glows behind it like
  // exhaust and the rifle's muzzle flashes.
  const double k = pattern / 16.0, cx = width / 2.0, cy = height / 2.0;
  const double heat = std::max(0.0, 1 - pattern / 7.0);
  const TRgb colour = Mix(Mix(Rgb(0xECE6DA), Rgb(0x8A8074), k), Mix(Rgb(0xFF5A10), Rgb(0xFFC040), heat), std::min(1.0, 1.5 * heat));
  TArtRng rng(46);
  const double a = 0.95 * (1 - k) + 0.05;
  for (int i = 0; i < 6; ++i) {
    const double ang = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(0, 0.22) * width * (0.45 + k);
    const double r = width * (0.2 + 0.2 * k) * rng.Uniform(0.8, 1.1);
    Glow(cr, cx + std::cos(ang) * d, cy + std::sin(ang) * d, std::min(r * 1.6, width / 2.0), colour, a);
  }
  if (heat > 0.5) Glow(cr, cx, cy, width * 0.28, Rgb(0xFFF8D8), (heat - 0.5) * 2); // the white-hot heart
}

ART_PAINTER(PaintSparkles) {
  // 0..3 a gold sparkle turning; 4..7 a heart sparkle turning; 8..11 a twinkle from small to large;
  // 12..29 an ice splinter tumbling and melting away.
  const double cx = width / 2.0, cy = height / 2.0;
  if (pattern < 4) {
    Glow(cr, cx, cy, width * 0.45, Rgb(0xFFFFA0), 0.6);
    PathStar(cr, cx, cy, width * 0.46, width * 0.1, 4, pattern * M_PI / 8);
    SetColor(cr, Rgb(0xFFFFE0));
    cairo_fill(cr);
  } else if (pattern < 8) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::cos((pattern - 4) * M_PI / 4) * 0.8 + (pattern == 6 ? 0.25 : 0.2), 1);
    cairo_move_to(cr, 0, 5);
    cairo_curve_to(cr, -9, -1, -4, -8, 0, -3);
    cairo_curve_to(cr, 4, -8, 9, -1, 0, 5);
    SetColor(cr, Rgb(0xFF6080));
    cairo_fill(cr);
    cairo_restore(cr);
    Glow(cr, cx, cy, width * 0.4, Rgb(0xFFA0B0), 0.5);
  } else if (pattern < 12) {
    const double s = 0.4 + 0.2 * (pattern - 8);
    Glow(cr, cx, cy, width * 0.5 * s, Rgb(0xFFFFFF), 0.7);
    PathStar(cr, cx, cy, width * 0.5 * s, width * 0.08, 4, 0);
    SetColor(cr, Rgb(0xFFFFFF));
    cairo_fill(cr);
  } else {
    const double k = (pattern - 12) / 17.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, (pattern - 12) * 0.6);
    const double l = width * 0.42 * (1 - 0.5 * k), w = width * 0.16 * (1 - 0.4 * k);
    const double shard[] = {-l, 0, -w, -w, l, 0, w * 0.5, w};
    PathPolygon(cr, shard, 4);
    SetColor(cr, Rgb(0xC8F0FF), 1 - 0.7 * k);
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb(0xFFFFFF), 1 - 0.7 * k);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

ART_PAINTER(PaintAuras) {
  // Three ranges of eight, each a wisp that flares and fades: 0..7 the destruction aura (yellow drink),
  // 8..15 the shield aura (orange drink), 16..23 the bonus aura (red drink).
  const int range = pattern / 8;
  const double k = (pattern % 8) / 7.0, cx = width / 2.0, cy = height / 2.0;
  const double a = std::max(0.15, std::sin((k * 0.85 + 0.15) * M_PI));
  if (range == 0) {
    Glow(cr, cx, cy, width * (0.25 + 0.25 * k), Rgb(0xE0FF40), a);
    PathStar(cr, cx, cy, width * (0.2 + 0.25 * k), width * 0.07, 5, k * 1.2);
    SetColor(cr, Rgb(0xFFFFC0), a);
    cairo_fill(cr);
  } else if (range == 1) {
    cairo_arc(cr, cx, cy, width * (0.12 + 0.3 * k), 0, 2 * M_PI);
    SetColor(cr, Rgb(0xFFB040), a);
    cairo_set_line_width(cr, 2.5 * (1 - 0.5 * k));
    cairo_stroke(cr);
    Glow(cr, cx, cy, width * (0.15 + 0.3 * k), Rgb(0xFF8020), 0.5 * a);
  } else {
    // A spinning gold coin in a red glow.
    Glow(cr, cx, cy, width * 0.4, Rgb(0xFF3030), 0.6 * a);
    const double r = width * (0.2 + 0.12 * k), squash = 0.25 + 0.75 * std::fabs(std::cos(k * M_PI));
    cairo_push_group(cr);
    PathEllipse(cr, cx, cy, r * squash, r);
    FillLit(cr, Rgb(0xF0C030), cy - r, cy + r, 1.0);
    PathEllipse(cr, cx, cy, r * squash * 0.6, r * 0.6);
    SetColor(cr, Rgb(0xFFF0A0), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
  }
}
