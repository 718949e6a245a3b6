// Imagelistmonster flyers: the madbat on its rope, the scaphognathus (a flying reptile) and the killerbee.
#include <algorithm>
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {


// ---- madbat ----
// Warm fur and light leather: a dark bat vanishes against the dark bricks, the purple ones most.
const TRgb kBat = Rgb(0x80583C);
const TRgb kWing = Rgb(0xB08668);

// A bat clinging head down at x, wings `spread` 0 (folded) .. 1 (wide open); `near` scales it as it swings round.
void Bat(cairo_t* cr, double x, double spread, double twitch, double near) {
  cairo_save(cr);
  cairo_translate(cr, x, 34);
  const double size = 1.3 * near;
  cairo_scale(cr, size, size);
  TFigure fig;
  for (int side = -1; side <= 1; side += 2) {
    const double s = side, open = 6 + 16 * spread;
    fig.Add(Blob({{0, -12}, {s * open * 0.6, -16 - 6 * spread}, {s * open, -6 + 4 * twitch * s},
                  {s * open * 0.8, 6}, {s * open * 0.45, 2}, {s * 3, 10}}),
            side < 0 ? Shade(kWing, -0.2) : kWing, -20, 10);
  }
  fig.Add(Ellipse({0, -2}, 6, 10), kBat, -12, 8);
  fig.Add(Limb({-2, -11}, {-3, -16}, 1.2, 1.0), kBat, -16, -10);
  fig.Add(Limb({2, -11}, {3, -16}, 1.2, 1.0), kBat, -16, -10);
  // Head at the bottom (it hangs upside down), ears pointing down.
  fig.Add(Ellipse({0, 10}, 5, 4.5), kBat, 5, 15);
  fig.Add(Poly({{-4, 12}, {-5, 19 + twitch}, {-1, 14}}), kBat, 12, 19);
  fig.Add(Poly({{4, 12}, {5, 19 - twitch}, {1, 14}}), kBat, 12, 19);
  fig.AddFlat(Ellipse({-2, 9}, 1.3, 1.1), Rgb(0xFF3030), 1, false);
  fig.AddFlat(Ellipse({2, 9}, 1.3, 1.1), Rgb(0xFF3030), 1, false);
  fig.AddFlat(Poly({{-2, 12.5}, {-1, 14.5}, {0, 12.5}}), Rgb(0xFFFFFF), 1, false);
  fig.Draw(cr, 1.5 / size, 0.7 / size);
  cairo_restore(cr);
}

// ---- scaphognathus ----
const TRgb kReptile = Rgb(0xA0683A);
const TRgb kMembrane = Rgb(0xC89060);

void Scaphognathus(cairo_t* cr, double t, bool cry) {
  TFigure fig;
  const double flap = std::cos(2 * M_PI * t), bob = 3 * std::sin(2 * M_PI * t);
  const TPt shoulder{42, 40 + bob};
  // Seen from the side the wings beat up and down towards and away from the viewer: a broad membrane
  // from the arm's leading edge back to the hip.
  auto wing = [&](bool far) {
    const double lift = far ? flap * 0.85 : flap;
    const TPt root = shoulder + TPt{far ? 3.0 : 0.0, far ? -1.0 : 0.0};
    const TPt elbow = root + TPt{-3, -15 * lift - 1}, tip = root + TPt{6, -33 * lift};
    const TRgb skin = far ? Shade(kMembrane, -0.35) : kMembrane, bone = far ? Shade(kReptile, -0.35) : kReptile;
    fig.Add(Blob({root + TPt{-2, 0}, elbow, tip, root + TPt{18, -16 * lift}, root + TPt{16, 3}, root + TPt{6, 4}}), skin,
            std::min(root.y, tip.y) - 2, std::max(root.y, tip.y) + 4);
    fig.Add(Limb(root, elbow, 2.2, 1.8), bone, std::min(root.y, elbow.y) - 2, std::max(root.y, elbow.y) + 2);
    fig.Add(Limb(elbow, tip, 1.7, 0.7), bone, std::min(tip.y, elbow.y) - 2, std::max(tip.y, elbow.y) + 2);
  };
  wing(true);
  // Tail with a diamond vane.
  fig.Add(Limb(shoulder + TPt{12, 4}, shoulder + TPt{32, 8 - bob * 0.5}, 2.2, 0.8), kReptile, shoulder.y, shoulder.y + 10);
  fig.Add(Poly({shoulder + TPt{32, 4}, shoulder + TPt{37, 8}, shoulder + TPt{32, 12}, shoulder + TPt{28, 8}}),
          Rgb(0xC04020), shoulder.y + 4, shoulder.y + 12);
  fig.Add(Blob({shoulder + TPt{-8, -2}, shoulder + TPt{2, -5}, shoulder + TPt{16, 0}, shoulder + TPt{8, 7},
                shoulder + TPt{-4, 5}}),
          kReptile, shoulder.y - 5, shoulder.y + 7);
  fig.Add(Limb(shoulder + TPt{6, 6}, shoulder + TPt{10, 14}, 1.4, 1.0), Shade(kReptile, -0.2), shoulder.y + 5,
          shoulder.y + 14);
  // Head on a short neck; the cry lifts it and opens the long beak.
  const double up = cry ? -5 : 0, gape = cry ? 4 + 2 * std::sin(4 * M_PI * t) : 0;
  const TPt head = shoulder + TPt{-12, -5 + up};
  fig.Add(Limb(shoulder + TPt{-6, -1}, head, 3, 2.6), kReptile, head.y - 3, shoulder.y + 2);
  fig.Add(Poly({head + TPt{-2, -2}, head + TPt{-20, 1 - gape * 0.3}, head + TPt{-2, 2}}), Shade(kReptile, 0.15),
          head.y - 3, head.y + 2);
  fig.Add(Poly({head + TPt{-2, 1}, head + TPt{-17, 3 + gape}, head + TPt{-1, 4}}), Shade(kReptile, -0.1), head.y,
          head.y + 4 + gape);
  fig.Add(Ellipse(head, 5, 4), kReptile, head.y - 4, head.y + 4);
  fig.Add(Poly({head + TPt{2, -3}, head + TPt{9, -7}, head + TPt{4, 0}}), Rgb(0xC04020), head.y - 7, head.y);
  fig.AddFlat(Ellipse(head + TPt{-1, -1}, 1.4, 1.4), Rgb(0xFFE040), 1, false);
  wing(false);
  fig.Draw(cr, 1.5, 0.7);
}

} // namespace

ART_PAINTER(PaintMadbat) {
  (void)width, (void)height;
  // Hanging on the right side of the rope, wings twitching.
  const double t = pattern / 8.0;
  Bat(cr, 50, 0.1 + 0.1 * std::max(0.0, Wave(t)), Wave(t * 2), 1);
}

ART_PAINTER(PaintMadbatSwing) {
  (void)width, (void)height;
  // Swinging round the front of the rope to its left side, wings open on the way.
  const double k = pattern / 8.0;
  Bat(cr, 40 + 10 * std::cos(k * M_PI), std::sin(k * M_PI), 0, 1 + 0.15 * std::sin(k * M_PI));
}

ART_PAINTER(PaintScaphognathusFly) {
  (void)width, (void)height;
  Scaphognathus(cr, pattern / 8.0, false);
}

ART_PAINTER(PaintScaphognathusCry) {
  (void)width, (void)height;
  Scaphognathus(cr, pattern / 8.0, true);
}

ART_PAINTER(PaintKillerbee) {
  (void)width, (void)height;
  // A fat bee buzzing along: the wings flicker between two strokes, the sting points back.
  const double t = pattern / 8.0, bob = 2.5 * Wave(t);
  TFigure fig;
  const TRgb yellow = Rgb(0xF0C020), black = Rgb(0x201810);
  const bool up = pattern % 2 == 0;
  TPart wing;
  wing.path = Ellipse({44, up ? 22 + bob : 30 + bob}, 9, up ? 12 : 6);
  wing.color = Rgb(0xE0F0FF);
  wing.alpha = 0.6;
  wing.lit = false;
  fig.Add(wing);
  fig.Add(Poly({{58, 46 + bob}, {70, 56 + bob}, {57, 52 + bob}}), black, 46, 56);
  fig.Add(Ellipse({50, 44 + bob}, 12, 9), yellow, 35, 53);
  for (double x : {46.0, 53.0})
    fig.AddFlat(Blob({{x, 35.5 + bob}, {x + 3.5, 36 + bob}, {x + 3.5, 52.5 + bob}, {x, 52.5 + bob}}), black, 1, false);
  fig.Add(Ellipse({34, 40 + bob}, 7, 6.5), Rgb(0x5A4020), 33, 47);
  for (int i = 0; i < 3; ++i)
    fig.Add(Limb({32.0 + i * 4, 45 + bob}, {30.0 + i * 5, 54 + bob + (i % 2) * 2}, 1.1, 0.8), black, 44, 56);
  fig.Add(Ellipse({24, 38 + bob}, 5.5, 5.5), black, 32, 44);
  fig.AddFlat(Ellipse({22, 37 + bob}, 3, 3.4), Rgb(0xC02020), 1, false);
  fig.Add(Limb({22, 33 + bob}, {17, 26 + bob}, 0.8, 0.6), black, 26, 34);
  fig.Add(Limb({25, 33 + bob}, {24, 25 + bob}, 0.8, 0.6), black, 25, 34);
  TPart front = wing;
  front.path = Ellipse({38, up ? 24 + bob : 31 + bob}, 8, up ? 11 : 5);
  front.alpha = 0.75;
  fig.Add(front);
  fig.Draw(cr, 1.5, 0.7);
}
