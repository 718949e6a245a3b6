// Imagelistwall: the back walls (tinted per stage), the eight environments' wall blocks and the border rock.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"
#include "artgen/ArtWorlds.h"

using namespace artkit;

namespace {

// Back wall: two courses of masonry whose joints meet at the cell edges, so any variant sits
// beside any other. Grey, because the stage tint colours it.
void BackWall(cairo_t* cr, int pattern, const TRgb& stone, const TRgb& mortar, std::uint32_t seedBase) {
  TArtRng rng(seedBase + static_cast<std::uint32_t>(pattern));
  SetColor(cr, mortar);
  cairo_paint(cr);
  const int seams[8][2] = {{40, 20}, {30, 60}, {50, 10}, {20, 45}, {60, 35}, {40, 70}, {15, 55}, {65, 25}};
  for (int row = 0; row < 2; ++row) {
    const double y = row * 40 + 1, h = 38;
    const double s = seams[pattern][row];
    const double xs[] = {1, s + 1, 80};
    for (int k = 0; k < 2; ++k) {
      const TRgb c = Shade(stone, rng.Uniform(-0.12, 0.08));
      StoneBlock(cr, xs[k], y, xs[k + 1] - xs[k] - 2 + (k == 1 ? 1 : 0), h, c,
                 seedBase * 31u + static_cast<std::uint32_t>(pattern * 4 + row * 2 + k), 2, 0.35);
    }
  }
  switch (pattern) {
  case 1: Crack(cr, rng, 12, 8, 50, Shade(mortar, -0.3), 1.2); break;
  case 2: // a small niche
    PathRoundRect(cr, 28, 46, 24, 30, 11);
    SetColor(cr, Shade(mortar, -0.4));
    cairo_fill(cr);
    cairo_rectangle(cr, 26, 74, 28, 3);
    SetColor(cr, Shade(stone, 0.2));
    cairo_fill(cr);
    break;
  case 3: // a carved ring
    PathEllipse(cr, 40, 40, 16, 16);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Shade(mortar, -0.2), 0.8);
    cairo_stroke(cr);
    PathEllipse(cr, 40, 41, 16, 16);
    cairo_set_line_width(cr, 1);
    SetColor(cr, Shade(stone, 0.4), 0.5);
    cairo_stroke(cr);
    break;
  case 5: Speckle(cr, rng, 4, 4, 72, 72, Shade(mortar, -0.3), 18, 2.2, 0.6); break;
  case 6: Crack(cr, rng, 60, 44, 34, Shade(mortar, -0.3), 1.0); break;
  default: break;
  }
}

// Per-environment wall blocks. Each is a whole 80 x 80 block, so walls read as solid masses.
void WallMossy(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[0];
  if (variant == 0) {
    StoneBlock(cr, 0, 0, 80, 40, w.stone, 101, 3, 0.5);
    StoneBlock(cr, 0, 40, 48, 40, Shade(w.stone, -0.06), 102, 3, 0.5);
    StoneBlock(cr, 48, 40, 32, 40, Shade(w.stone, 0.04), 103, 3, 0.5);
  } else {
    StoneBlock(cr, 0, 0, 80, 80, Shade(w.stone, -0.04), 104, 4, 0.55);
    Crack(cr, rng, 20, 30, 40, w.mortar, 1.4);
  }
  // Moss creeps over the top edge and into the joints.
  for (int i = 0; i < 9; ++i) {
    const double x = rng.Uniform(0, 80), r = rng.Uniform(4, 9);
    PathEllipse(cr, x, rng.Uniform(0, 4), r, r * rng.Uniform(0.6, 1.1));
  }
  cairo_rectangle(cr, 0, 0, 80, 3);
  FillLit(cr, w.accent, 0, 10, 0);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.Uniform(4, 76);
    PathEllipse(cr, x, rng.Uniform(6, 12), rng.Uniform(1.5, 3), rng.Uniform(3, 6));
    SetColor(cr, Shade(w.accent, -0.2), 0.9);
    cairo_fill(cr);
  }
  Speckle(cr, rng, 0, 40, 80, 40, Shade(w.accent, -0.1), 8, 2.5, 0.7);
}

void WallGranite(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[1];
  if (variant == 0) {
    StoneBlock(cr, 0, 0, 80, 80, w.stone, 111, 4, 0.25);
  } else {
    for (int i = 0; i < 4; ++i)
      StoneBlock(cr, (i % 2) * 40, (i / 2) * 40, 40, 40, Shade(w.stone, (i % 3) * 0.05 - 0.04), 112 + i, 3, 0.25);
  }
  Speckle(cr, rng, 3, 3, 74, 74, Shade(w.mortar, -0.2), 60, 1.2, 0.7);
  Speckle(cr, rng, 3, 3, 74, 74, w.accent, 40, 1.0, 0.8);
  // Polished sheen.
  cairo_move_to(cr, 8, 60);
  cairo_line_to(cr, 56, 8);
  cairo_line_to(cr, 68, 8);
  cairo_line_to(cr, 20, 60);
  cairo_close_path(cr);
  SetColor(cr, Rgb(0xFFFFFF), 0.16);
  cairo_fill(cr);
}

void WallClay(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[2];
  SetColor(cr, w.mortar);
  cairo_paint(cr);
  // Lumps of clay pressed together, lit from above.
  const int lumps = variant == 0 ? 5 : 7;
  for (int i = 0; i < lumps; ++i) {
    const double cx = rng.Uniform(6, 74), cy = rng.Uniform(8, 72), r = rng.Uniform(18, 30);
    PathEllipse(cr, cx, cy, r, r * rng.Uniform(0.7, 0.95));
    FillLit(cr, Shade(w.stone, rng.Uniform(-0.12, 0.1)), cy - r, cy + r, 1.2);
  }
  cairo_rectangle(cr, 0, 0, 80, 80);
  SetColor(cr, w.mortar);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  NoiseShade(cr, 121 + static_cast<std::uint32_t>(variant), 0, 0, 80, 80, 7, 0.3);
  for (int i = 0; i < 3; ++i) { // strata
    const double y = 18 + i * 22 + rng.Uniform(-4, 4);
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 25, y + rng.Uniform(-6, 6), 55, y + rng.Uniform(-6, 6), 80, y);
    SetColor(cr, Shade(w.stone, -0.45), 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 7; ++i) { // pebbles
    const double x = rng.Uniform(6, 74), y = rng.Uniform(6, 74), r = rng.Uniform(1.8, 3.5);
    PathEllipse(cr, x, y, r * 1.3, r);
    FillLit(cr, w.accent, y - r, y + r, 0.8);
  }
}

void WallSandstone(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[3];
  for (int row = 0; row < 3; ++row) {
    const double y = row * 80.0 / 3, h = 80.0 / 3;
    const double off = (row % 2) ? 40 : 0;
    for (double x = -off; x < 80; x += 80) {
      const double x0 = std::max(0.0, x), x1 = std::min(80.0, x + 80);
      if (x1 - x0 > 1)
        StoneBlock(cr, x0, y, x1 - x0, h, Shade(w.stone, rng.Uniform(-0.08, 0.06)),
                   131 + static_cast<std::uint32_t>(row * 3 + variant), 2.5, 0.3);
    }
  }
  if (variant == 1) { // an engraved eye
    cairo_save(cr);
    SetColor(cr, w.mortar, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 22, 40);
    cairo_curve_to(cr, 32, 28, 48, 28, 58, 40);
    cairo_curve_to(cr, 48, 50, 32, 50, 22, 40);
    cairo_stroke(cr);
    PathEllipse(cr, 40, 40, 5, 5);
    cairo_fill(cr);
    cairo_move_to(cr, 36, 48);
    cairo_curve_to(cr, 34, 56, 30, 60, 26, 58);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Speckle(cr, rng, 0, 0, 80, 80, Shade(w.mortar, 0.1), 30, 1.0, 0.45);
}

void WallCrystalMine(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[4];
  StoneBlock(cr, 0, 0, 80, 80, w.stone, 141 + static_cast<std::uint32_t>(variant), 3, 0.55);
  Crack(cr, rng, 5, 50, 40, w.mortar, 1.5);
  const double cx = variant == 0 ? 48 : 28, cy = variant == 0 ? 56 : 44;
  for (int i = 0; i < 4; ++i)
    Crystal(cr, cx + rng.Uniform(-10, 10), cy + rng.Uniform(0, 8), rng.Uniform(14, 26), rng.Uniform(3, 5),
            rng.Uniform(-0.7, 0.7), Shade(w.accent, rng.Uniform(-0.2, 0.15)));
  Speckle(cr, rng, 4, 4, 72, 72, Shade(w.accent, 0.3), 10, 1.0, 0.9);
}

void WallFire(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[5];
  if (variant == 0) {
    StoneBlock(cr, 0, 0, 80, 80, w.stone, 151, 4, 0.45);
  } else {
    StoneBlock(cr, 0, 0, 40, 80, w.stone, 152, 3, 0.45);
    StoneBlock(cr, 40, 0, 40, 80, Shade(w.stone, -0.08), 153, 3, 0.45);
  }
  // Glowing seams of lava: a wide dim glow under a thin hot core.
  for (int k = 0; k < 2; ++k) {
    TArtRng path(157 + static_cast<std::uint64_t>(variant * 5 + k));
    for (int pass = 0; pass < 2; ++pass) {
      TArtRng again = path;
      Crack(cr, again, path.Uniform(10, 70), 4 + k * 40, 40, pass == 0 ? w.accent : Rgb(0xFFE080), pass == 0 ? 4 : 1.3);
    }
  }
  (void)rng;
}

void WallJungle(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[6];
  StoneBlock(cr, 0, 0, 80, 80, w.stone, 161 + static_cast<std::uint32_t>(variant), 3, 0.5);
  if (variant == 1) { // a fossil
    cairo_save(cr);
    SetColor(cr, Shade(w.stone, 0.45), 0.9);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, 22 + i * 8, 44);
      cairo_curve_to(cr, 20 + i * 8, 36, 24 + i * 8, 32, 26 + i * 8, 30);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, 16, 46);
    cairo_line_to(cr, 64, 44);
    cairo_stroke(cr);
    PathEllipse(cr, 66, 42, 5, 4);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Leaves over the top and a hanging vine.
  for (int i = 0; i < 7; ++i) {
    const double x = i * 13 + rng.Uniform(-3, 3);
    cairo_save(cr);
    cairo_translate(cr, x, 2);
    cairo_rotate(cr, rng.Uniform(-0.8, 0.8));
    PathEllipse(cr, 0, 4, 5, 9);
    FillLit(cr, Shade(w.accent, rng.Uniform(-0.15, 0.15)), -5, 13, 1.1);
    cairo_restore(cr);
  }
  const double vx = variant == 0 ? 58 : 14;
  cairo_move_to(cr, vx, 4);
  cairo_curve_to(cr, vx - 6, 24, vx + 8, 40, vx, 60);
  SetColor(cr, Shade(w.accent, -0.4));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    PathEllipse(cr, vx + (i % 2 ? 5 : -5), 16 + i * 12, 4, 2.5);
    FillFlat(cr, w.accent, 0.8);
  }
}

void WallCitadel(cairo_t* cr, int variant, TArtRng& rng) {
  const TArtWorld& w = kArtWorlds[7];
  if (variant == 0) {
    StoneBlock(cr, 0, 0, 80, 80, w.stone, 171, 4, 0.2);
    const double d[] = {40, 14, 66, 40, 40, 66, 14, 40};
    PathPolygon(cr, d, 4);
    FillLit(cr, w.accent, 14, 66, 1.5);
    const double d2[] = {40, 26, 54, 40, 40, 54, 26, 40};
    PathPolygon(cr, d2, 4);
    FillLit(cr, Shade(w.stone, 0.15), 26, 54, 1.2);
  } else {
    for (int i = 0; i < 4; ++i)
      StoneBlock(cr, (i % 2) * 40, (i / 2) * 40, 40, 40, Shade(w.stone, i == 1 || i == 2 ? -0.08 : 0.04), 172 + i, 3,
                 0.2);
    PathEllipse(cr, 40, 40, 7, 7);
    FillLit(cr, w.accent, 33, 47, 1.2);
  }
  // Gold trim along the top.
  cairo_rectangle(cr, 0, 0, 80, 5);
  FillLit(cr, w.accent, 0, 5, 1);
  Speckle(cr, rng, 4, 8, 72, 68, Rgb(0xFFFFFF), 6, 1.0, 0.5);
}

// A block no rocket breaks: dark iron plates with rivets.
void WallIron(cairo_t* cr) {
  const TRgb iron = Rgb(0x5C6470);
  StoneBlock(cr, 0, 0, 80, 80, iron, 181, 4, 0.2);
  for (int b = 0; b < 2; ++b) {
    cairo_rectangle(cr, 0, 14 + b * 42, 80, 10);
    FillLit(cr, Shade(iron, -0.25), 14 + b * 42, 24 + b * 42, 1.2);
    for (int i = 0; i < 5; ++i) {
      PathEllipse(cr, 8 + i * 16, 19 + b * 42, 2.6, 2.6);
      FillLit(cr, Shade(iron, 0.4), 16 + b * 42, 22 + b * 42, 0.8);
    }
  }
  cairo_move_to(cr, 10, 34);
  cairo_line_to(cr, 70, 50);
  cairo_move_to(cr, 70, 34);
  cairo_line_to(cr, 10, 50);
  SetColor(cr, Shade(iron, -0.5), 0.5);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

using TWallFn = void (*)(cairo_t*, int, TArtRng&);
constexpr TWallFn kWalls[8] = {WallMossy, WallGranite, WallClay, WallSandstone,
                               WallCrystalMine, WallFire, WallJungle, WallCitadel};

// The shared pattern layout: environment g + p div 2 (variant p mod 2) for p 0..7, the iron block at 8,
// and further variants of the same four environments above it.
void WallOfGroup(cairo_t* cr, int group, int pattern) {
  if (pattern == 8) return WallIron(cr);
  const int env = group + (pattern / 2) % 4;
  TArtRng rng(1000 + static_cast<std::uint64_t>(env * 16 + pattern));
  kWalls[env](cr, pattern % 2, rng);
}

} // namespace

ART_PAINTER(PaintWallBackground) {
  BackWall(cr, pattern, Rgb(0x9A9A9A), Rgb(0x3A3A3A), 11);
}

ART_PAINTER(PaintWallBonusBackground) {
  BackWall(cr, pattern, Rgb(0xF0C670), Rgb(0x6A4A20), 23);
  // Gilded studs at the block corners.
  for (int i = 0; i < 2; ++i) {
    PathEllipse(cr, 40, 20 + i * 40, 3, 3);
    FillLit(cr, Rgb(0xFFE9A0), 17 + i * 40, 23 + i * 40, 0.8);
  }
}

ART_PAINTER(PaintWallsLow) {
  WallOfGroup(cr, 0, pattern);
}

ART_PAINTER(PaintWallsHigh) {
  WallOfGroup(cr, 4, pattern);
}

ART_PAINTER(PaintBorderWall) {
  const TRgb rock = Rgb(0x8E887C);
  SetColor(cr, Shade(rock, -0.55));
  cairo_paint(cr);
  TArtRng rng(191);
  for (int i = 0; i < 9; ++i) {
    const double cx = (i % 3) * 30 + 10 + rng.Uniform(-5, 5), cy = (i / 3) * 30 + 10 + rng.Uniform(-5, 5);
    const double r = rng.Uniform(15, 21);
    PathEllipse(cr, cx, cy, r, r * 0.8);
    FillLit(cr, Shade(rock, rng.Uniform(-0.15, 0.05)), cy - r, cy + r, 1.5);
  }
  NoiseShade(cr, 192, 0, 0, 80, 80, 6, 0.35);
}
