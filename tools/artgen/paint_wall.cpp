// Imagelistwall: the back walls (tinted per stage), the eight environments' wall blocks and the border rock.
#include <algorithm>
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"
#include "artgen/ArtWorlds.h"

using namespace artkit;

namespace {

// Back wall: four courses of small bricks whose joints meet at the cell edges, so any variant sits
// beside any other. Darker and flatter than the walls in front, and grey, because the stage tint colours it.
void BackWall(cairo_t* cr, int pattern, const TRgb& stone, const TRgb& mortar, std::uint32_t seedBase) {
  TArtRng rng(seedBase + static_cast<std::uint32_t>(pattern));
  SetColor(cr, mortar);
  cairo_paint(cr);
  for (int row = 0; row < 4; ++row) {
    const double y = row * 20 + 1, h = 18.5;
    // Odd courses are offset by half a brick; a few variants merge two bricks into one.
    const double off = (row % 2) ? 20 : 0;
    for (double x = -off; x < 80; x += 40) {
      const bool merged = pattern == 7 && row == 1 && x >= 0 && x < 40;
      const double x0 = std::max(0.0, x) + 1, x1 = std::min(80.0, x + (merged ? 80 : 40)) - 1;
      if (x1 - x0 < 2) continue;
      const TRgb c = Shade(stone, rng.Uniform(-0.10, 0.06));
      StoneBlock(cr, x0, y, x1 - x0, h, c,
                 seedBase * 31u + static_cast<std::uint32_t>(pattern * 16 + row * 4) + static_cast<std::uint32_t>(x + 40),
                 1.0, 0.11);
      if (merged) x += 40;
    }
  }
  switch (pattern) {
  case 1: Crack(cr, rng, 12, 8, 50, Shade(mortar, -0.3), 1.1); break;
  case 2: // a brick fallen out
    cairo_rectangle(cr, 41, 41, 38, 18.5);
    SetColor(cr, Shade(mortar, -0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, 41, 41, 38, 3);
    SetColor(cr, Shade(mortar, -0.5), 0.7);
    cairo_fill(cr);
    break;
  case 3: // a carved ring
    PathEllipse(cr, 40, 40, 15, 15);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, Shade(mortar, -0.1), 0.7);
    cairo_stroke(cr);
    PathEllipse(cr, 40, 41, 15, 15);
    cairo_set_line_width(cr, 1);
    SetColor(cr, Shade(stone, 0.3), 0.4);
    cairo_stroke(cr);
    break;
  case 5: Speckle(cr, rng, 4, 4, 72, 72, Shade(mortar, -0.2), 18, 1.8, 0.5); break;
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
  cairo_rectangle(cr, 0, 0, 80, 4);
  for (int i = 0; i < 7; ++i) { // drips of moss hanging over the face
    const double x = rng.Uniform(4, 76), len = rng.Uniform(6, 16);
    PathRoundRect(cr, x - 2.5, 0, 5, len, 2.5);
  }
  FillLit(cr, w.accent, 0, 16, 1.0);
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
  StoneBlock(cr, 0, 0, 80, 80, w.stone, 121 + static_cast<std::uint32_t>(variant), 3, 0.0);
  // Rough clay: soft lumps shaded from above, with dark hollows between them.
  NoiseShade(cr, 123 + static_cast<std::uint32_t>(variant), 3, 3, 74, 74, 11, 0.55);
  for (int i = 0; i < 3; ++i) { // strata
    const double y = 20 + i * 20 + rng.Uniform(-4, 4);
    cairo_move_to(cr, 3, y);
    cairo_curve_to(cr, 25, y + rng.Uniform(-6, 6), 55, y + rng.Uniform(-6, 6), 77, y);
    SetColor(cr, Shade(w.stone, -0.5), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 3, y + 2);
    cairo_curve_to(cr, 25, y + 2, 55, y + 2, 77, y + 2);
    SetColor(cr, Shade(w.stone, 0.35), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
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
    SetColor(cr, Shade(w.stone, 0.35), 0.55);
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
  BackWall(cr, pattern, Rgb(0x5C5C5C), Rgb(0x363636), 11);
}

ART_PAINTER(PaintWallBonusBackground) {
  // The treasury: gilded panels in raised frames, each with an emblem. Painted at full brightness,
  // because every treasure stage dims its back wall to about 40 per cent.
  const TRgb gold = Rgb(0xFFD050), deep = Rgb(0x8A5A10);
  SetColor(cr, deep);
  cairo_paint(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = (i % 2) * 40, y = (i / 2) * 40;
    StoneBlock(cr, x + 1, y + 1, 38, 38, Shade(gold, (i == 1 || i == 2) ? -0.12 : 0.0), 2301 + static_cast<std::uint32_t>(pattern * 4 + i), 3, 0.15);
    PathRoundRect(cr, x + 8, y + 8, 24, 24, 3);
    SetColor(cr, Shade(deep, -0.2), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // One emblem per panel, the variant deciding which.
    const int emblem = (pattern + i) % 4;
    const double cx = x + 20, cy = y + 20;
    if (emblem == 0) {
      PathEllipse(cr, cx, cy, 6, 6);
      FillLit(cr, Shade(gold, 0.4), cy - 6, cy + 6, 1.2);
    } else if (emblem == 1) {
      const double d[] = {cx, cy - 7, cx + 6, cy, cx, cy + 7, cx - 6, cy};
      PathPolygon(cr, d, 4);
      FillLit(cr, Shade(gold, 0.4), cy - 7, cy + 7, 1.2);
    } else if (emblem == 2) {
      for (int k = 0; k < 8; ++k) {
        const double ang = k * M_PI / 4;
        cairo_move_to(cr, cx + 3 * std::cos(ang), cy + 3 * std::sin(ang));
        cairo_line_to(cr, cx + 7 * std::cos(ang), cy + 7 * std::sin(ang));
      }
      SetColor(cr, Shade(deep, -0.3));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
}

ART_PAINTER(PaintWallsLow) {
  WallOfGroup(cr, 0, pattern);
}

ART_PAINTER(PaintWallsHigh) {
  WallOfGroup(cr, 4, pattern);
}

ART_PAINTER(PaintBorderWall) {
  // Bedrock beyond the stage: dark, quiet, angular chunks, so the playable rooms stand out against it and
  // it reads as rock in every environment. The border is drawn in a yellowish light that takes away
  // nearly all blue, so the rock is painted brown (red above green): grey would turn to olive there.
  const TRgb rock = Rgb(0x4A2B1E), joint = Rgb(0x140C08);
  SetColor(cr, joint);
  cairo_paint(cr);
  // A jittered 4 x 4 lattice whose last row and column repeat the first, so the tile meets itself.
  constexpr int N = 4;
  constexpr double Step = 80.0 / N;
  TArtRng rng(191);
  double px[N + 1][N + 1], py[N + 1][N + 1];
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      px[i][j] = i * Step + rng.Uniform(-7, 7);
      py[i][j] = j * Step + rng.Uniform(-7, 7);
    }
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N; ++j) {
      px[i][j] = px[i % N][j % N] + (i == N ? 80 : 0);
      py[i][j] = py[i % N][j % N] + (j == N ? 80 : 0);
    }
  // Each chunk is drawn with its copies one tile away, so the pieces cut by the edges are whole.
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      const TRgb c = Shade(rock, rng.Uniform(-0.35, 0.0));
      for (int dx = -80; dx <= 80; dx += 80)
        for (int dy = -80; dy <= 80; dy += 80) {
          const double pts[] = {px[i][j] + dx,         py[i][j] + dy,         px[i + 1][j] + dx,
                                py[i + 1][j] + dy,     px[i + 1][j + 1] + dx, py[i + 1][j + 1] + dy,
                                px[i][j + 1] + dx,     py[i][j + 1] + dy};
          PathPolygon(cr, pts, 4);
          const double top = std::min(py[i][j], py[i + 1][j]) + dy, bottom = std::max(py[i][j + 1], py[i + 1][j + 1]) + dy;
          cairo_pattern_t* lit = TopLit(c, top, bottom, 0.12, -0.25);
          cairo_set_source(cr, lit);
          cairo_fill_preserve(cr);
          cairo_pattern_destroy(lit);
          SetColor(cr, joint);
          cairo_set_line_width(cr, 2.2);
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
          cairo_stroke(cr);
        }
    }
}
