// Imagelistvorder: what stands in front of the player: pillars, jars, urns, sarcophagi, gates and foliage.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// Paints sprites with cairo vector paths: pillars and statues, breaking pots, a coffin, a gate,
// foliage and treasure. Each ART_PAINTER entry gets a pattern number, and all but PaintPillars
// just pass it to one helper, which reads it as a choice of shape or as a step of an animation. A
// helper builds a path, fills it and goes on to the next part, so later parts cover earlier ones.
// Helpers that move, mirror or clip the drawing do so between cairo_save and cairo_restore. Random
// detail comes from generators seeded with fixed numbers, so a pattern repeats the same picture.
void Column(cairo_t* cr, const TRgb& stone, double x0, double x1, bool fluted) {
  cairo_rectangle(cr, x0 - 6, 0, x1 - x0 + 12, 9);
  FillLit(cr, stone, 0, 9, 1.5);
  cairo_rectangle(cr, x0 - 6, 71, x1 - x0 + 12, 9);
  FillLit(cr, stone, 71, 80, 1.5);
  cairo_rectangle(cr, x0, 9, x1 - x0, 62);
  // The gradient runs across the shaft with its bright stop at 0.35, which makes the flat
  // rectangle look round. For a shaft from 28 to 52 the highlight falls at x = 36.4.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const TRgb hi = Shade(stone, 0.35), lo = Shade(stone, -0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // Preserving the path lets the stroke below outline the same rectangle. The context holds its
  // own reference to the pattern, so ours can be dropped straight after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, OutlineOf(stone));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Grooves start 4 pixels in and stop short of the right edge: a shaft from 28 to 52 gets them at
  // 32, 37, 42 and 47.
  if (fluted)
    for (double x = x0 + 4; x < x1 - 2; x += 5) {
      cairo_move_to(cr, x, 11);
      cairo_line_to(cr, x, 69);
      SetColor(cr, Shade(stone, -0.5), 0.5);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
}

// A seated idol or standing figure on a plinth: a silhouette that reads at a glance.
void Statue(cairo_t* cr, const TRgb& stone, int kind) {
  cairo_rectangle(cr, 20, 64, 40, 16);
  FillLit(cr, Shade(stone, -0.1), 64, 80, 1.5);
  if (kind == 0) { // cat idol
    cairo_move_to(cr, 30, 64);
    cairo_curve_to(cr, 26, 40, 34, 30, 36, 24);
    cairo_line_to(cr, 34, 10);
    cairo_line_to(cr, 40, 18);
    cairo_line_to(cr, 46, 10);
    cairo_line_to(cr, 44, 24);
    cairo_curve_to(cr, 46, 30, 54, 40, 50, 64);
    cairo_close_path(cr);
  } else if (kind == 1) { // bird-headed guard
    // Head, beak and body are gathered into one path for the single fill below. The beak is left
    // open, but its open side lies inside the head, and cairo closes a subpath by itself when
    // filling.
    PathEllipse(cr, 40, 18, 8, 8);
    cairo_move_to(cr, 46, 16);
    cairo_line_to(cr, 58, 20);
    cairo_line_to(cr, 46, 22);
    cairo_rectangle(cr, 31, 26, 18, 38);
  } else { // obelisk
    const double o[] = {32, 64, 35, 12, 40, 4, 45, 12, 48, 64};
    PathPolygon(cr, o, 5);
  }
  // All three figures share this fill. Its span of 4 to 64 runs from the tip of the obelisk, the
  // tallest of them, to the top of the plinth.
  FillLit(cr, stone, 4, 64, 1.8);
  if (kind == 2)
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, 38, 20 + i * 10, 4, 5);
      SetColor(cr, Shade(stone, -0.5), 0.7);
      cairo_fill(cr);
    }
}

} // namespace

ART_PAINTER(PaintPillars) {
  const TRgb stones[] = {Rgb(0xB4AC9C), Rgb(0xA8A8B4), Rgb(0xC8B088), Rgb(0x9CA490)};
  // The four stone colours wrap round, so pattern 5 takes the second one again.
  const TRgb stone = stones[pattern % 4];
  switch (pattern) {
  case 0: case 1: Column(cr, stone, 28, 52, pattern == 0); break;
  case 2: // broken column
    Column(cr, stone, 28, 52, true);
    // CLEAR wipes the top 30 rows, capital included, back to transparent. OVER has to be set again
    // before the next fill, or that fill would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 0, 80, 30);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    {
      const double top[] = {28, 40, 34, 30, 40, 36, 46, 28, 52, 38, 52, 42, 28, 42};
      PathPolygon(cr, top, 7);
      FillLit(cr, stone, 28, 42, 1.5);
    }
    break;
  // Patterns 3, 4 and 5 become kinds 0, 1 and 2: cat, bird-headed guard and obelisk.
  case 3: case 4: case 5: Statue(cr, stone, pattern - 3); break;
  case 6: // a brazier on a stand
    cairo_rectangle(cr, 37, 40, 6, 36);
    FillLit(cr, Rgb(0x6A6A72), 40, 76, 1.3);
    cairo_rectangle(cr, 28, 74, 24, 6);
    FillLit(cr, Rgb(0x6A6A72), 74, 80, 1.3);
    cairo_move_to(cr, 24, 30);
    cairo_line_to(cr, 56, 30);
    cairo_line_to(cr, 48, 42);
    cairo_line_to(cr, 32, 42);
    cairo_close_path(cr);
    FillLit(cr, Rgb(0x8A7050), 30, 42, 1.5);
    Glow(cr, 40, 28, 12, Rgb(0xFF9A30), 0.8);
    break;
  case 7: // twin thin columns
    Column(cr, stone, 18, 30, false);
    Column(cr, Shade(stone, -0.1), 50, 62, false);
    break;
  default: // stacked stones
    for (int i = 0; i < 4; ++i) {
      // The stack is built from the ground up and narrows by 4 each time: the lowest stone is 30
      // wide at y = 64, the top one 18 wide at y = 16.
      const double w = 30 - i * 4, y = 80 - (i + 1) * 16;
      PathRoundRect(cr, 40 - w / 2, y, w, 16, 6);
      FillLit(cr, Shade(stone, (i % 2) * 0.1 - 0.05), y, y + 16, 1.5);
    }
    break;
  }
}

namespace {

// Jars and urns break in steps: shards fly and fall until only the foot remains.
void BreakingPot(cairo_t* cr, int step, int steps, const TRgb& clay, bool urn) {
  // Progress of the break, from 0 to 1. The cast matters, because whole-number division would give
  // 0 until the last step.
  const double t = step / static_cast<double>(steps);
  if (step == 0) {
    if (urn) {
      cairo_move_to(cr, 30, 24);
      cairo_line_to(cr, 50, 24);
      cairo_curve_to(cr, 48, 30, 66, 38, 62, 58);
      cairo_curve_to(cr, 60, 72, 54, 78, 50, 80);
      cairo_line_to(cr, 30, 80);
      cairo_curve_to(cr, 26, 78, 20, 72, 18, 58);
      cairo_curve_to(cr, 14, 38, 32, 30, 30, 24);
      cairo_close_path(cr);
    } else {
      cairo_move_to(cr, 33, 36);
      cairo_line_to(cr, 47, 36);
      cairo_curve_to(cr, 46, 42, 60, 48, 58, 64);
      cairo_curve_to(cr, 57, 74, 52, 80, 46, 80);
      cairo_line_to(cr, 34, 80);
      cairo_curve_to(cr, 28, 80, 23, 74, 22, 64);
      cairo_curve_to(cr, 20, 48, 34, 42, 33, 36);
      cairo_close_path(cr);
    }
    FillLit(cr, clay, urn ? 24 : 36, 80, 1.8);
    const double y = urn ? 50 : 60;
    cairo_rectangle(cr, urn ? 19 : 24, y, urn ? 42 : 32, 4);
    SetColor(cr, urn ? Rgb(0xF0C040) : Shade(clay, -0.4), 0.9);
    cairo_fill(cr);
    if (urn) {
      PathEllipse(cr, 40, 40, 5, 5);
      FillLit(cr, Rgb(0x40C0E0), 35, 45, 1);
    }
    // The whole pot ends here, so no foot or shards are drawn over it.
    return;
  }
  // The foot stays; shards scatter outward and downward as the break goes on.
  cairo_move_to(cr, 28, 80);
  cairo_line_to(cr, 30, 70);
  cairo_line_to(cr, 36, 74);
  cairo_line_to(cr, 42, 68);
  cairo_line_to(cr, 48, 73);
  cairo_line_to(cr, 52, 70);
  cairo_line_to(cr, 53, 80);
  cairo_close_path(cr);
  FillLit(cr, clay, 68, 80, 1.5);
  if (step >= steps) return;
  // The seed depends on the kind of pot and not on the step. Each frame therefore draws the same
  // angles, speeds and sizes, and a shard follows one steady path through the animation. An extra
  // draw inside the loop would change the shards after it.
  TArtRng rng(800 + (urn ? 50 : 0));
  for (int i = 0; i < 7; ++i) {
    // These angles all have a negative sine, and y grows downward, so each shard starts out
    // upward.
    const double a = rng.Uniform(-M_PI * 0.95, -M_PI * 0.05);
    const double speed = rng.Uniform(20, 34);
    // Sideways motion is even, while the 60 * t * t term pulls the shard down. One thrown straight
    // up at speed 30 is at y = 52.25 when t is 0.25, back at 56 when t is 0.5, and falls from
    // there.
    const double x = 40 + std::cos(a) * speed * t * 1.3, y = 56 + std::sin(a) * speed * t + 60 * t * t;
    const double r = rng.Uniform(4, 7) * (1 - 0.4 * t);
    cairo_save(cr);
    // The limit of 76 stops shards near the floor, so one computed at y = 90 lies at 76 instead of
    // leaving the cell.
    cairo_translate(cr, x, std::min(y, 76.0));
    cairo_rotate(cr, a * 3 + t * 6);
    const double s[] = {-r, -r * 0.5, r * 0.8, -r * 0.7, r * 0.4, r * 0.6};
    PathPolygon(cr, s, 3);
    FillLit(cr, clay, -r, r, 1.2);
    cairo_restore(cr);
  }
}

void Sarcophagus(cairo_t* cr, int pattern) {
  // Pale gilded stone, so the red and yellow tints of the dearer ones show.
  const TRgb body = Rgb(0xE8DCC0), gold = Rgb(0xF4E0A0);
  // Patterns 0 and 1 are both shut, 2 gives 1, and 7 or more gives 6.
  const int open = pattern <= 1 ? 0 : std::min(pattern - 1, 6); // 0 shut .. 6 open
  PathRoundRect(cr, 8, 50, 64, 30, 4);
  FillLit(cr, Shade(body, -0.1), 50, 80, 1.8);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, 14 + i * 20, 56, 12, 18);
    SetColor(cr, Shade(body, -0.35), 0.6);
    cairo_fill(cr);
  }
  // Painted before the lid, so the lid hides whatever part of the opening it still covers.
  if (open > 0) { // the treasure glitters inside
    cairo_rectangle(cr, 12, 46, 56, 6);
    SetColor(cr, Rgb(0x201810));
    cairo_fill(cr);
    Glow(cr, 40, 48, 18 + open * 2, Rgb(0xFFD860), 0.25 + open * 0.1);
  }
  // The lid slides off to the right and tips down.
  // It slides right and tips down against the coffin's side, staying inside the cell.
  const double shift = open * 3.5, tilt = open >= 3 ? (open - 2) * 0.14 : 0;
  cairo_save(cr);
  // The lid is drawn around the middle of its lower edge. Moving before turning makes it tip about
  // that point, wherever it has slid to. It only slides in stages 1 and 2; tipping begins at 3,
  // and at 6 it is 21 pixels over and turned by 0.56 radians.
  cairo_translate(cr, 40 + shift, 48);
  cairo_rotate(cr, tilt);
  cairo_move_to(cr, -32, 2);
  cairo_curve_to(cr, -30, -10, -16, -14, 0, -14);
  cairo_curve_to(cr, 16, -14, 30, -10, 32, 2);
  cairo_close_path(cr);
  FillLit(cr, body, -14, 2, 1.8);
  // A face carved on the lid.
  PathEllipse(cr, -18, -5, 6, 6);
  FillLit(cr, gold, -11, 1, 1.2);
  cairo_rectangle(cr, -8, -8, 32, 3);
  SetColor(cr, Shade(gold, -0.3), 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A portcullis that rises into the ceiling; grey iron, because the stage tint colours it.
void Portcullis(cairo_t* cr, int pattern) {
  // Pattern 4 lifts the gate by 35 pixels and 8 or more by 70. At full lift the bars still reach
  // down to y = 10 and their spikes to 16, so the gate stays visible under the ceiling.
  const double lift = std::min(pattern, 8) / 8.0 * 70;
  const TRgb iron = Rgb(0xB8B8C0);
  cairo_save(cr);
  // The clip is needed at both ends: raised bars start above the cell, and the spikes of a closed
  // gate reach y = 86.
  cairo_rectangle(cr, 0, 0, 80, 80);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, 6 + i * 16, -lift, 6, 80);
    FillLit(cr, iron, -lift, 80 - lift, 1.4);
    const double spike[] = {6 + i * 16.0, 80 - lift, 12 + i * 16.0, 80 - lift, 9 + i * 16.0, 86 - lift};
    PathPolygon(cr, spike, 3);
    FillLit(cr, iron, 80 - lift, 86 - lift, 1.2);
  }
  for (int j = 0; j < 3; ++j) {
    cairo_rectangle(cr, 2, 12 + j * 24 - lift, 76, 5);
    FillLit(cr, Shade(iron, -0.15), 12 + j * 24 - lift, 17 + j * 24 - lift, 1.3);
  }
  cairo_restore(cr);
  // The ceiling beam is drawn last and without the lift, so the bars seem to slide up behind it.
  cairo_rectangle(cr, 0, 0, 80, 8);
  FillLit(cr, Shade(iron, -0.3), 0, 8, 1.5);
}

void CrumblingIdol(cairo_t* cr, int pattern) {
  // Patterns 0 and 1 both show the whole idol, and 8 gives step 7, where the head is no longer
  // drawn.
  const int step = std::max(0, pattern - 1); // 0 whole .. 7 rubble
  const TRgb stone = Rgb(0xA89C88);
  TArtRng rng(850);
  const double sink = step * 7.0;
  if (step < 7) {
    cairo_save(cr);
    // The clip is set before the shift, so it stays at y = 72 while the head sinks through it. At
    // step 6 the head would span 52 to 108, and only its upper 20 pixels show.
    cairo_rectangle(cr, 0, 0, 80, 72);
    cairo_clip(cr);
    cairo_translate(cr, 0, sink);
    // A big stone head.
    PathRoundRect(cr, 20, 10, 40, 56, 12);
    FillLit(cr, stone, 10, 66, 1.8);
    cairo_rectangle(cr, 26, 28, 10, 5);
    cairo_rectangle(cr, 44, 28, 10, 5);
    cairo_rectangle(cr, 34, 48, 12, 4);
    SetColor(cr, Shade(stone, -0.6));
    cairo_fill(cr);
    // The generator starts from the same seed at each step, so earlier cracks come back and one
    // more is added.
    for (int i = 0; i < step; ++i) Crack(cr, rng, rng.Uniform(24, 56), rng.Uniform(12, 40), 24, Shade(stone, -0.6), 1.3);
    cairo_restore(cr);
  }
  // Rubble grows at the foot.
  const int heap = 2 + step;
  TArtRng r2(860);
  for (int i = 0; i < heap; ++i) {
    const double x = r2.Uniform(16, 64), rr = r2.Uniform(4, 8);
    // The centre is raised by the stone's own half height, so stones of any size rest exactly on y
    // = 80.
    PathEllipse(cr, x, 80 - rr * 0.7, rr, rr * 0.7);
    FillLit(cr, Shade(stone, r2.Uniform(-0.2, 0.1)), 80 - rr * 1.4, 80, 1.2);
  }
}

// Front decorations are 100 x 100 and hang 10 pixels over each side of their cell.
void HangingVines(cairo_t* cr, int pattern) {
  TArtRng rng(900 + static_cast<std::uint64_t>(pattern));
  const TRgb leaf = pattern == 3 ? Rgb(0x8A6A3A) : Rgb(0x4C8A30);
  // The remainder is taken first, so even patterns get 3 strands and odd ones 5.
  const int strands = 3 + pattern % 2 * 2;
  for (int s = 0; s < strands; ++s) {
    const double x = 15 + s * (70.0 / strands) + rng.Uniform(-4, 4), len = rng.Uniform(40, 90);
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x + rng.Uniform(-10, 10), len * 0.4, x + rng.Uniform(-10, 10), len * 0.7, x, len);
    SetColor(cr, Shade(leaf, -0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y = 6; y < len; y += 9) {
      cairo_save(cr);
      cairo_translate(cr, x + std::sin(y * 0.2) * 3, y);
      // Leaves are 9 pixels apart, so y / 9 gives 0, 1, 2 and so on, and they lean left and right
      // in turn.
      cairo_rotate(cr, ((static_cast<int>(y) / 9) % 2 ? 0.9 : -0.9));
      PathEllipse(cr, 0, 4, 3, 6);
      FillLit(cr, Shade(leaf, rng.Uniform(-0.1, 0.2)), -2, 10, 1);
      cairo_restore(cr);
    }
  }
}

void Cobwebs(cairo_t* cr, int pattern) {
  const bool right = pattern % 2;
  cairo_save(cr);
  if (right) {
    // Together these two calls map x to 100 - x, which moves the web from the left corner to the
    // right one.
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  const double reach = 50 + pattern * 8;
  SetColor(cr, Rgb(0xE8E8E8), 0.75);
  cairo_set_line_width(cr, 1);
  // Six spokes, 18 degrees apart, cover the quarter circle from the top edge to the side edge.
  for (int i = 0; i <= 5; ++i) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, reach * std::cos(i * M_PI / 10), reach * std::sin(i * M_PI / 10));
  }
  for (double r = 10; r < reach; r += 9) {
    cairo_move_to(cr, r, 0);
    for (int i = 1; i <= 5; ++i)
      cairo_line_to(cr, r * std::cos(i * M_PI / 10) * 0.96, r * std::sin(i * M_PI / 10) * 0.96);
  }
  // One stroke draws spokes and threads together. It has to come before the restore, which would
  // bring back the old colour and line width.
  cairo_stroke(cr);
  cairo_restore(cr);
}

void SideFoliage(cairo_t* cr, int pattern) {
  // 0 and 2 are a left and a right bush (mirrored twins); 1 and 3 are ferns.
  cairo_save(cr);
  if (pattern == 2) {
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  // Patterns 0 and 2 share a seed, which makes them exact mirror images. Patterns 1 and 3 share
  // the other one and, with no mirroring, come out alike.
  TArtRng rng(920 + static_cast<std::uint64_t>(pattern % 2));
  const TRgb leaf = pattern % 2 ? Rgb(0x5A9A3A) : Rgb(0x3E7A2E);
  for (int i = 0; i < 14; ++i) {
    const double bx = pattern % 2 ? 50 : 18, a = rng.Uniform(pattern % 2 ? -1.4 : -0.9, pattern % 2 ? 1.4 : 1.0);
    const double len = rng.Uniform(36, 66);
    cairo_save(cr);
    cairo_translate(cr, bx, 98);
    // A blade is drawn straight up from its root, so the turn is its lean: 0 stands upright,
    // positive leans right. The ferns fan evenly to both sides from the middle.
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -6, -len * 0.4, -4, -len * 0.8, 0, -len);
    cairo_curve_to(cr, 4, -len * 0.8, 6, -len * 0.4, 0, 0);
    FillLit(cr, Shade(leaf, rng.Uniform(-0.15, 0.2)), -len, 0, 1.2);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void Stalactites(cairo_t* cr, int pattern) {
  TArtRng rng(940 + static_cast<std::uint64_t>(pattern));
  const TRgb rock = pattern < 2 ? Rgb(0x9A9284) : Rgb(0x8C8C98);
  const int n = 3 + pattern;
  for (int i = 0; i < n; ++i) {
    // Spacing shrinks as the count grows, so the row keeps its width: pattern 1 has four at about
    // 12, 31, 50 and 69, each shifted by up to 3.
    const double x = 12 + i * (76.0 / n) + rng.Uniform(-3, 3), w = rng.Uniform(5, 10), len = rng.Uniform(20, 56);
    const double s[] = {x - w, 0, x + w, 0, x + 1, len, x - 1, len};
    PathPolygon(cr, s, 4);
    FillLit(cr, Shade(rock, rng.Uniform(-0.15, 0.1)), 0, len, 1.3);
  }
  // The strip of ceiling comes last, to cover the flat tops of the spikes.
  cairo_rectangle(cr, 0, 0, 100, 6);
  FillLit(cr, rock, 0, 6, 1.2);
}

void FloorPlants(cairo_t* cr, int pattern) {
  TArtRng rng(960 + static_cast<std::uint64_t>(pattern));
  // The pattern indexes this table directly, without wrapping, so it must be 0 to 3.
  const TRgb greens[] = {Rgb(0x4E8A34), Rgb(0x6A9A3A), Rgb(0x3A7A4A), Rgb(0x7A8A3A)};
  for (int i = 0; i < 22; ++i) {
    const double x = rng.Uniform(10, 90), h = rng.Uniform(12, 34);
    const double tip = x + rng.Uniform(-12, 12);
    // Each blade is 6 wide at the floor and both its curves meet at the tip, which leans up to 12
    // pixels to either side.
    cairo_move_to(cr, x - 3, 100);
    cairo_curve_to(cr, x - 1, 100 - h * 0.5, tip - 1, 100 - h * 0.8, tip, 100 - h);
    cairo_curve_to(cr, tip + 1, 100 - h * 0.8, x + 1, 100 - h * 0.5, x + 3, 100);
    cairo_close_path(cr);
    FillLit(cr, Shade(greens[pattern], rng.Uniform(-0.15, 0.2)), 100 - h, 100, 1);
  }
  // Only patterns 1 and 3 flower, and the blossoms go on after the grass so that no blade covers
  // them.
  if (pattern == 1 || pattern == 3)
    for (int i = 0; i < 3; ++i) {
      const double x = rng.Uniform(20, 80), y = rng.Uniform(74, 86);
      PathEllipse(cr, x, y, 3, 3);
      FillLit(cr, pattern == 1 ? Rgb(0xF0E050) : Rgb(0xE05070), y - 3, y + 3, 0.8);
    }
}

void TreasureDecor(cairo_t* cr, int pattern) {
  const TRgb gold = Rgb(0xF0C050);
  TArtRng rng(980 + static_cast<std::uint64_t>(pattern));
  // Shapes repeat after five patterns, but the seed above uses the full number, so the coin heaps
  // of 0 and 5 are scattered differently.
  switch (pattern % 5) {
  case 0: // coin heap
    for (int i = 0; i < 26; ++i) {
      // The allowed height falls off from the middle, which gives a mound: up to 18 pixels at x =
      // 40, but only 2.4 at x = 14 or 66.
      const double x = rng.Uniform(14, 66), y = 80 - rng.Uniform(0, 18) * (1 - std::fabs(x - 40) / 30);
      PathEllipse(cr, x, y - 2, 5, 2.5);
      FillLit(cr, Shade(gold, rng.Uniform(-0.2, 0.15)), y - 4, y, 0.9);
    }
    break;
  case 1: // golden column
    cairo_rectangle(cr, 30, 6, 20, 70);
    FillLit(cr, gold, 6, 76, 1.5);
    cairo_rectangle(cr, 24, 0, 32, 8);
    cairo_rectangle(cr, 24, 72, 32, 8);
    FillLit(cr, Shade(gold, -0.1), 0, 80, 1.5);
    break;
  case 2: // chest
    PathRoundRect(cr, 16, 46, 48, 34, 3);
    FillLit(cr, Rgb(0x8A5A30), 46, 80, 1.6);
    cairo_rectangle(cr, 16, 56, 48, 5);
    cairo_rectangle(cr, 36, 46, 8, 34);
    FillLit(cr, gold, 46, 80, 1.2);
    break;
  case 3: // candelabrum
    cairo_rectangle(cr, 38, 30, 4, 46);
    cairo_rectangle(cr, 30, 74, 20, 6);
    cairo_rectangle(cr, 22, 30, 36, 4);
    FillLit(cr, gold, 30, 80, 1.2);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, 22 + i * 16, 20, 4, 10);
      FillLit(cr, Rgb(0xF0E8D0), 20, 30, 1);
      Glow(cr, 24 + i * 16, 16, 7, Rgb(0xFFC040), 0.9);
    }
    break;
  default: // gilded vase with a gem
    PathEllipse(cr, 40, 60, 16, 20);
    FillLit(cr, gold, 40, 80, 1.6);
    PathEllipse(cr, 40, 58, 5, 5);
    // The vase is reached by patterns such as 4 and 9, and this test tells them apart: 4 gets a
    // blue gem, 9 a red one.
    FillLit(cr, pattern >= 5 ? Rgb(0xE03050) : Rgb(0x30C0E0), 53, 63, 1);
    break;
  }
}

} // namespace

ART_PAINTER(PaintFrontVines) { HangingVines(cr, pattern); }
ART_PAINTER(PaintFrontCobwebs) { Cobwebs(cr, pattern); }
ART_PAINTER(PaintJar) {
  // Pattern 0 is the whole jar, 1 to 7 show flying shards, and from 8 on only the foot is left.
  BreakingPot(cr, pattern, 8, Rgb(0xC07848), false);
}
ART_PAINTER(PaintCrumblingIdol) { CrumblingIdol(cr, pattern); }
ART_PAINTER(PaintSarcophagus) { Sarcophagus(cr, pattern); }
ART_PAINTER(PaintFrontFoliage) { SideFoliage(cr, pattern); }
ART_PAINTER(PaintFrontStalactites) { Stalactites(cr, pattern); }
ART_PAINTER(PaintTreasureDecor) { TreasureDecor(cr, pattern); }
ART_PAINTER(PaintUrn) {
  // The urn breaks in 7 steps, one fewer than the jar, and higher patterns stay on the last one.
  BreakingPot(cr, std::min(pattern, 7), 7, Rgb(0x5A7AB0), true);
}
ART_PAINTER(PaintGate) { Portcullis(cr, pattern); }
ART_PAINTER(PaintFrontPlants) { FloorPlants(cr, pattern); }
