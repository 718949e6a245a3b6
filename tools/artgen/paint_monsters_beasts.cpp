// Imagelistmonster beasts of the floor and the air between: rat, the two frogs, stoney the rock creature, ghost.
#include <algorithm>
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {


// ---- rat ----
const TRgb kRat = Rgb(0x7A6A60);

// Legs, paws and snout are placed in fixed cell coordinates, with small offsets from `t` on top.
// `gnaw` picks between two separate poses that share only the tail and the final Draw, so a change
// to one pose's body does not carry over to the other.
void Rat(cairo_t* cr, double t, bool gnaw) {
  TFigure fig;
  const TRgb pink = Rgb(0xE8A0A0);
  const double w = Wave(t);
  // Tail curling behind.
  fig.Add([=](cairo_t* c) {
    cairo_move_to(c, 54, 70);
    cairo_curve_to(c, 64, 66 + 4 * w, 70, 76, 78, 70 - 3 * w);
    cairo_curve_to(c, 70, 78, 64, 70 + 4 * w, 54, 73);
    cairo_close_path(c);
  }, pink, 66, 78);
  if (gnaw) {
    // Up on its haunches, nibbling a crust held in the front paws.
    const double nib = std::fabs(std::sin(t * 4 * M_PI));
    // At the eighths of a cycle that the painters pass, `nib` is 0 on even patterns and 1 on odd
    // ones: pattern 1 gives |sin(pi / 2)| = 1, pattern 2 gives |sin(pi)| = 0. The head, and with
    // it the crust and the paw's end, jogs by one pixel each frame.
    fig.Add(Ellipse({48, 73}, 8, 5), Shade(kRat, -0.2), 68, 78);
    fig.Add(Blob({{40, 76}, {54, 76}, {54, 62}, {46, 54}, {38, 60}}), kRat, 54, 76);
    fig.Texture(FurTexture(8, kRat, 150, 0.7));
    const TPt head{37, 53 + nib};
    fig.Add(Ellipse(head + TPt{6, -5}, 3.5, 4), pink, head.y - 9, head.y - 1);
    fig.Add(Blob({head + TPt{6, -5}, head + TPt{6, 5}, head + TPt{-4, 4}, head + TPt{-9, 1}}), kRat, head.y - 5,
            head.y + 5);
    fig.Add(Ellipse(head + TPt{-8, 2}, 3, 2.4), Rgb(0xD8B060), head.y, head.y + 5);
    fig.Add(Limb({42, 62}, head + TPt{-5, 5}, 1.6, 1.4), kRat, 58, head.y + 6);
    AddEye(fig, head + TPt{0, -1}, 1.5, Rgb(0x201010));
    fig.Add(Ellipse({44, 76}, 3.5, 1.8), pink, 74, 78);
  } else {
    // The minus sign before the absolute value keeps `bob` at or below zero, so the body only
    // rises from its resting height. The feet stay at y 77 without `bob`, which keeps them on the
    // floor while the body moves.
    const double bob = -std::fabs(Wave(t, 0.25)) * 1.2;
    for (int i = 0; i < 2; ++i) {
      // The two passes are half a cycle apart, and within a pass the front and hind legs take `ph`
      // with opposite signs, so they swing towards and away from each other.
      const double ph = Wave(t, i * 0.5);
      fig.Add(Limb({30 + 1.5 * ph, 70 + bob}, {27 + 5 * ph, 77}, 1.8, 1.4), Shade(kRat, -0.3), 68, 78);
      fig.Add(Limb({50 - 1.5 * ph, 70 + bob}, {52 - 5 * ph, 77}, 2.2, 1.4), Shade(kRat, -0.3), 68, 78);
    }
    fig.Add(Blob({{26, 70 + bob}, {36, 61 + bob}, {50, 61 + bob}, {57, 68 + bob}, {52, 75 + bob}, {32, 75 + bob}}), kRat,
            61 + bob, 75 + bob);
    fig.Texture(FurTexture(7, kRat, 80, 0.7));
    const TPt head{24, 68 + bob};
    fig.Add(Ellipse(head + TPt{5, -6}, 3.5, 4), pink, head.y - 10, head.y - 2);
    fig.Add(Blob({head + TPt{8, -5}, head + TPt{8, 5}, head + TPt{-4, 4}, head + TPt{-11, 2}}), kRat, head.y - 5,
            head.y + 5);
    fig.AddFlat(Ellipse(head + TPt{-11, 2}, 1.6, 1.4), pink, 1, false);
    AddEye(fig, head + TPt{0, -1}, 1.5, Rgb(0x201010));
  }
  fig.Draw(cr, 1.4, 0.7);
}

// ---- frogs ----
struct TFrogLook {
  double scale;
  TRgb skin, belly, spots;
};
const TFrogLook kLargeFrog{1.0, Rgb(0x4A9A30), Rgb(0xD8D070), Rgb(0x2A6A20)};
const TFrogLook kSmallFrog{0.66, Rgb(0xE86018), Rgb(0xF8C040), Rgb(0x201010)};

// A frog facing left; `hop` 0..1 lifts it off the floor with its legs stretched, `sac` inflates the throat.
void Frog(cairo_t* cr, const TFrogLook& look, double hop, double sac, bool blink) {
  // Scaling about (40, 79) keeps the floor point fixed, so a smaller frog still sits on the floor:
  // at scale 0.66 a point at y 50 lands at 79 - 29 * 0.66, about 59.9.
  cairo_save(cr);
  cairo_translate(cr, 40, 79);
  cairo_scale(cr, look.scale, look.scale);
  cairo_translate(cr, -40, -79);
  TFigure fig;
  const double lift = 16 * hop, stretch = hop;
  // Knee and foot move less than the hip as the frog rises, so the leg trails towards the floor.
  // At hop 1 the hip is 16 pixels up at y 52, while the foot has gone back to x 72 and only up to
  // y 76.4.
  const TPt hip{52, 68 - lift}, knee = Lerp(TPt{60, 62 - lift}, TPt{64, 72 - lift * 0.4}, stretch),
            foot = Lerp(TPt{46, 77 - lift}, TPt{72, 78 - lift * 0.1}, stretch);
  fig.Add(Limb(hip, knee, 6, 4), Shade(look.skin, -0.15), knee.y - 6, knee.y + 6);
  fig.Add(Limb(knee, foot, 4, 2.5), Shade(look.skin, -0.15), knee.y - 4, foot.y + 3);
  fig.Add(Ellipse(foot + TPt{-3, 0.5}, 5, 1.8), Shade(look.skin, -0.2), foot.y - 2, foot.y + 2);
  fig.Add(Blob({{18, 62 - lift}, {26, 52 - lift}, {44, 50 - lift}, {58, 58 - lift}, {58, 70 - lift}, {40, 74 - lift},
                {24, 70 - lift}}),
          look.skin, 50 - lift, 74 - lift);
  fig.Add(Blob({{20, 66 - lift}, {34, 72 - lift}, {48, 72 - lift}, {36, 66 - lift}}), look.belly, 66 - lift, 73 - lift);
  // The test matters because the radii do not shrink to nothing: at 0 the ellipse would still be 5
  // by 3. Full inflation gives 11 by 8.
  if (sac > 0) fig.Add(Ellipse({26, 68 - lift}, 5 + 6 * sac, 3 + 5 * sac), Shade(look.belly, 0.2), 62 - lift, 75 - lift);
  for (TPt s : {TPt{40, 56}, TPt{48, 60}, TPt{33, 58}})
    fig.AddFlat(Ellipse(s + TPt{0, -lift}, 2.2, 1.5), look.spots, 0.9, false);
  fig.Add(Ellipse({28, 51 - lift}, 5, 5), look.skin, 46 - lift, 56 - lift);
  if (blink)
    fig.AddFlat(Ellipse({27, 51 - lift}, 3.4, 0.8), Rgb(0x102008), 1, false);
  else
    AddEye(fig, {27, 51 - lift}, 3.2, Rgb(0xF0C020));
  // An open curve has no inside to fill, so this part strokes itself and then empties the path,
  // unlike the rat's tail, which leaves a closed path behind.
  fig.AddFlat([=](cairo_t* c) {
    cairo_move_to(c, 17, 63 - lift);
    cairo_curve_to(c, 24, 66 - lift, 30, 64 - lift, 36, 62 - lift);
    cairo_set_line_width(c, 1);
    cairo_stroke_preserve(c);
    cairo_new_path(c);
  }, Rgb(0x102008), 1, false);
  const TPt arm = Lerp(TPt{26, 78 - lift}, TPt{20, 70 - lift}, stretch);
  fig.Add(Limb({30, 68 - lift}, arm, 2.6, 2), look.skin, 66 - lift, arm.y + 2);
  // Dividing by the scale cancels the scaling still in force: 1.8 / 0.66 is about 2.73, which
  // comes out as 1.8 pixels again, so both frogs get the same line weight.
  fig.Draw(cr, 1.8 / look.scale, 0.9 / look.scale);
  cairo_restore(cr);
}

// ---- stoney ----
const TRgb kRock = Rgb(0x8A8680);

// The rock creature; `sink` 0..1 lowers it into the floor (drawn clipped at the floor line).
void Stoney(cairo_t* cr, double t, double sink) {
  // A full sink moves the figure down 64 pixels, which brings the head's top from y 10 to 74 and
  // leaves about 5 pixels above the floor line at 79.
  const double drop = 64 * sink, w = Wave(t), c = std::fabs(Wave(t, 0.25));
  cairo_save(cr);
  // The clip has to be set before the translation: it then stays at the floor line while the
  // figure slides down behind it.
  cairo_rectangle(cr, 0, 0, 80, 79);
  cairo_clip(cr);
  cairo_translate(cr, 0, drop);
  TFigure fig;
  fig.Add(Blob({{46 - 6 * w, 78}, {52 - 6 * w, 64}, {58 - 4 * w, 66}, {56 - 6 * w, 78}}), Shade(kRock, -0.25), 62, 78);
  fig.Add(Blob({{48, 64}, {55, 50}, {60, 30}, {44, 22}, {28, 26}, {22, 42}, {26, 60}, {36, 66}}), kRock, 22, 66);
  fig.Texture(GrainTexture(36, kRock, 3));
  fig.Add(Blob({{24 + 6 * w, 78}, {28 + 6 * w, 64}, {36 + 4 * w, 64}, {36 + 6 * w, 78}}), kRock, 62, 78);
  fig.Add(Blob({{30, 24 - c}, {34, 12 - c}, {46, 10 - c}, {52, 20 - c}, {46, 28 - c}}), Shade(kRock, 0.1), 10, 28);
  fig.AddFlat(Blob({{32, 18 - c}, {40, 16 - c}, {40, 20 - c}, {33, 21 - c}}), Rgb(0x10181C), 1, false);
  fig.AddFlat(Ellipse({36, 18.5 - c}, 1.8, 1.4), Rgb(0x60F0FF), 1, false);
  // Arms: heavy boulders swinging.
  fig.Add(Blob({{28, 32}, {20 - 4 * w, 48}, {14 - 4 * w, 60}, {24 - 4 * w, 62}, {30, 44}}), Shade(kRock, 0.05), 32, 62);
  fig.Add(Ellipse({19 - 4 * w, 61}, 7, 6), Shade(kRock, -0.05), 55, 67);
  fig.Draw(cr, 1.8, 0.8);
  // Cracks and moss.
  SetColor(cr, Rgb(0x3A3632), 0.8);
  cairo_set_line_width(cr, 1);
  // These strokes come after Draw so that the torso does not cover them, and before the restore so
  // that they sink and are clipped with it. The torso itself has no sway or bob, so fixed
  // coordinates stay on the stone.
  cairo_move_to(cr, 44, 30);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, 46, 48);
  cairo_move_to(cr, 30, 50);
  cairo_line_to(cr, 36, 56);
  cairo_stroke(cr);
  PathEllipse(cr, 50, 27, 5, 2);
  SetColor(cr, Rgb(0x5A8A3A), 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  // The rubble is drawn after the restore, so it stays at the floor and is not lowered with the
  // body. The small threshold leaves it out for the standing figure even if rounding leaves a
  // trace in `sink`.
  if (sink > 0.02) {
    // Rubble heaped where it pushes through the floor.
    TFigure rubble;
    // The fixed seed repeats the same sequence in every frame, so the stones do not flicker.
    // Another draw inside the loop would shift all the values that follow it.
    TArtRng rng(37);
    // The heap is widest halfway: the spread is 18 at either end of the sinking and 28 at sink
    // 0.5.
    const double spread = 18 + 10 * std::sin(sink * M_PI);
    for (int i = 0; i < 7; ++i) {
      const double x = 40 + rng.Uniform(-spread, spread), r = rng.Uniform(2.5, 5);
      rubble.Add(Ellipse({x, 79 - r * 0.6}, r, r * 0.7), Shade(kRock, rng.Uniform(-0.3, 0.1)), 72, 79);
    }
    rubble.Draw(cr, 1.4, 0.7);
  }
}

} // namespace

ART_PAINTER(PaintRatWalk) {
  (void)width, (void)height;
  Rat(cr, pattern / 8.0, false);
}

ART_PAINTER(PaintRatGnaw) {
  (void)width, (void)height;
  Rat(cr, pattern / 8.0, true);
}

namespace {
// The 0.4 delays the take-off and the clamp holds the frog on the floor for the rest of the cycle.
// Patterns 1 to 4 give about 0.38, 0.92, 0.93 and 0.39; patterns 0 and 5 to 7 give 0.
double HopOf(int pattern) { return std::max(0.0, std::sin(pattern / 8.0 * 2 * M_PI - 0.4)); }
// Starts empty at pattern 0, reaches 0.5 at 2, is full at 4 and falls back the same way, so the
// loop closes without a jump.
double SacOf(int pattern) { return 0.5 - 0.5 * std::cos(pattern / 8.0 * 2 * M_PI); }
} // namespace

ART_PAINTER(PaintLargeFrogHop) {
  (void)width, (void)height;
  Frog(cr, kLargeFrog, HopOf(pattern), 0, false);
}

ART_PAINTER(PaintLargeFrogCroak) {
  (void)width, (void)height;
  Frog(cr, kLargeFrog, 0, SacOf(pattern), pattern == 5);
}

ART_PAINTER(PaintSmallFrogHop) {
  (void)width, (void)height;
  Frog(cr, kSmallFrog, HopOf(pattern), 0, false);
}

ART_PAINTER(PaintSmallFrogCroak) {
  (void)width, (void)height;
  Frog(cr, kSmallFrog, 0, SacOf(pattern), pattern == 3);
}

ART_PAINTER(PaintStoneyWalk) {
  (void)width, (void)height;
  Stoney(cr, pattern / 8.0, 0);
}

// Pattern 0 gives sink 1 and pattern 6 about 0.17. The extra 0.03 at pattern 7 brings it to 0;
// without it the standing figure would hang 1.9 pixels low and still have rubble at its feet.
ART_PAINTER(PaintStoneySink) {
  (void)width, (void)height;
  // 0 sunk into the floor up to the crown, 7 standing; played both ways.
  Stoney(cr, 0, 1 - pattern / 7.0 * 0.97 - 0.03 * (pattern == 7));
}

ART_PAINTER(PaintGhost) {
  (void)width, (void)height;
  // A floating sheet with a rippling hem and reaching arms; the game draws it see-through.
  const double t = pattern / 8.0, bob = 3 * Wave(t);
  TFigure fig;
  const TRgb sheet = Rgb(0xE8F0FF);
  std::vector<TPt> pts{{40, 12 + bob}, {54, 18 + bob}, {58, 36 + bob}};
  // The hem runs from right to left, x 60 down to 21, because the outline goes down the right side
  // and back up the left; another order would make it cross itself. Odd points sit 6 pixels above
  // even ones for the scallops, and the phase that grows with `i` sends the ripple along the hem.
  for (int i = 0; i <= 6; ++i) {
    const double x = 60 - i * 6.5, y = 70 + bob + 4 * std::sin(2 * M_PI * t + i * 1.3) + (i % 2 ? -3 : 3);
    pts.push_back({x + 4 * std::sin(2 * M_PI * t + i), y});
  }
  pts.push_back({22, 36 + bob});
  pts.push_back({26, 18 + bob});
  fig.Add(Limb({30, 36 + bob}, {14, 44 + bob + 4 * Wave(t, 0.3)}, 4, 2.5), Shade(sheet, -0.1), 30, 50);
  fig.Add(Blob(pts), sheet, 12, 74);
  fig.Add(Limb({34, 40 + bob}, {18, 50 + bob + 4 * Wave(t, 0.6)}, 4, 2.5), sheet, 36, 56);
  fig.AddFlat(Ellipse({34, 30 + bob}, 3, 4), Rgb(0x102040), 1, false);
  fig.AddFlat(Ellipse({44, 30 + bob}, 3, 4), Rgb(0x102040), 1, false);
  fig.AddFlat(Ellipse({38, 42 + bob}, 3, 3.5 + 1.5 * std::fabs(Wave(t))), Rgb(0x102040), 1, false);
  fig.Draw(cr, 1.4, 0.6);
}
