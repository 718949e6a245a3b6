// Imagelistmonster traps, shooters and spawners: chainsaws, fire shooters, wall cannon, floor and rope traps,
// dripper, mummy shrine and ant hill. Traps hurt by their pixels, so resting patterns keep clear of the player.
#include <algorithm>
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {

const TRgb kSteel = Rgb(0x9098A4);
const TRgb kIron = Rgb(0x4E545C);
const TRgb kStone = Rgb(0x8A8276);
const TRgb kBronze = Rgb(0xA87838);


// The chainsaw hangs from its housing above: motor block, bar, and the chain's teeth moving by `run`.
void Chainsaw(cairo_t* cr, double run, double shake, bool running) {
  TFigure fig;
  const double dx = shake;
  fig.Add(Box(24 + dx, 0, 32, 15, 3), Rgb(0xD08020), 0, 15);
  fig.Add(Box(30 + dx, 3, 20, 5, 2), Shade(Rgb(0xD08020), -0.3), 3, 8);
  fig.Add(Box(33 + dx, 12, 14, 62, 7), kSteel, 12, 74);
  // Teeth along both edges and round the tip; they travel down one side and up the other.
  const double step = 6, off = std::fmod(run, 1.0) * step;
  for (double y = 16 + off; y < 66; y += step) {
    fig.Add(Poly({{33 + dx, y}, {29 + dx, y + 2}, {33 + dx, y + 4}}), kIron, y, y + 4);
    const double yr = 82 - y;
    fig.Add(Poly({{47 + dx, yr}, {51 + dx, yr - 2}, {47 + dx, yr - 4}}), kIron, yr - 4, yr);
  }
  for (int i = 0; i < 4; ++i) {
    const double a = M_PI * (i + std::fmod(run, 1.0)) / 4;
    const TPt p{40 + dx + 9 * std::cos(a), 67 + 9 * std::sin(a)};
    fig.Add(Ellipse(p.x, p.y, 1.8, 1.8), kIron, p.y - 2, p.y + 2);
  }
  fig.AddFlat(Box(37 + dx, 18, 6, 46, 3), Shade(kSteel, -0.25), 1, false);
  fig.Draw(cr, 1.6, 0.8);
  if (running) {
    Glow(cr, 40 + dx, 72, 8, Rgb(0xFFC040), 0.6);
    TArtRng rng(static_cast<std::uint64_t>(run * 100));
    for (int i = 0; i < 5; ++i) {
      const double x = 40 + dx + rng.Uniform(-8, 8), y = 72 + rng.Uniform(-3, 5);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.Uniform(-6, 6), y + rng.Uniform(2, 7));
      SetColor(cr, Rgb(0xFFE080), 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
}

// A carved dragon head on a column, facing left; `open` 0..1 is the jaw, `fire` 0..1 the flame in the mouth.
void FireShooter(cairo_t* cr, double open, double fire, double glow) {
  TFigure fig;
  fig.Add(Box(44, 56, 24, 22, 2), kStone, 56, 78);
  fig.Add(Box(41, 72, 30, 7, 2), Shade(kStone, -0.15), 72, 79);
  const double jaw = 16 * open;
  // Mouth: dark red inside, the lower jaw hinged at the back of the head, teeth on both jaws.
  if (open > 0.05)
    fig.AddFlat(Poly({{62, 50}, {28, 52}, {27, 55 + jaw}, {62, 60}}), Mix(Rgb(0x401008), Rgb(0xFF6010), fire * 0.6));
  fig.Add(Poly({{64, 54}, {31, 55 + jaw * 0.9}, {27, 59 + jaw}, {36, 64 + jaw * 0.7}, {62, 64}}), Shade(kStone, -0.1),
          54, 64 + jaw);
  for (double x : {33.0, 40.0, 47.0})
    fig.Add(Poly({{x, 56 + jaw * (1 - (x - 27) / 37)}, {x + 2, 51 + jaw * (1 - (x - 27) / 37)},
                  {x + 4, 56 + jaw * (1 - (x - 23) / 37)}}),
            Rgb(0xE8E0D0), 50, 58 + jaw);
  fig.Add(Blob({{70, 26}, {58, 22}, {42, 30}, {26, 42}, {24, 51}, {34, 54}, {64, 56}, {72, 44}}), kStone, 22, 56);
  fig.Add(Poly({{60, 24}, {68, 12}, {66, 26}}), kStone, 12, 26);
  fig.Add(Poly({{52, 27}, {56, 14}, {58, 28}}), kStone, 14, 28);
  for (double x : {31.0, 38.0, 45.0}) fig.Add(Poly({{x, 52}, {x + 2, 56}, {x + 4, 52}}), Rgb(0xE8E0D0), 52, 57);
  fig.AddFlat(Ellipse(46, 35, 4, 2.6), Mix(Rgb(0x201810), Rgb(0xFFB020), glow), 1, false);
  fig.AddFlat(Ellipse(30, 45, 1.6, 1.2), Rgb(0x201810), 1, false);
  fig.Draw(cr, 1.6, 0.8);
  if (glow > 0) Glow(cr, 46, 35, 7, Rgb(0xFFA020), 0.7 * glow);
  if (fire > 0) {
    // A tongue of flame licking out of the mouth to the left.
    const double cy = 54 + jaw * 0.45, len = 8 + 22 * fire, w = 3 + 6 * fire;
    Glow(cr, 30 - len * 0.4, cy, 6 + 12 * fire, Rgb(0xFF6010), 0.85);
    for (int layer = 0; layer < 2; ++layer) {
      const double s = layer ? 0.55 : 1.0;
      cairo_move_to(cr, 34, cy - w * s);
      cairo_curve_to(cr, 26, cy - w * s * 1.2, 30 - len * s * 0.6, cy - w * s * 0.8, 30 - len * s, cy);
      cairo_curve_to(cr, 30 - len * s * 0.6, cy + w * s * 0.8, 26, cy + w * s * 1.2, 34, cy + w * s);
      cairo_close_path(cr);
      SetColor(cr, layer ? Rgb(0xFFF0A0) : Rgb(0xFF8020), 0.95);
      cairo_fill(cr);
    }
  }
}

} // namespace

ART_PAINTER(PaintChainsawStill) {
  (void)width, (void)height;
  // 0 at rest; 1..7 the chain starts to creep.
  Chainsaw(cr, pattern * pattern / 40.0, pattern % 2 ? 0.5 : 0, false);
}

ART_PAINTER(PaintChainsawRunning) {
  (void)width, (void)height;
  Chainsaw(cr, pattern * 0.45, pattern % 2 ? 1.2 : -1.2, true);
}

ART_PAINTER(PaintFireShooterShut) {
  (void)pattern, (void)width, (void)height;
  FireShooter(cr, 0, 0, 0.1);
}

ART_PAINTER(PaintFireShooterFiring) {
  (void)width, (void)height;
  // The flame gathers (0..8), bursts out with the fireball (9) and dies down (10..15).
  const double fire = pattern <= 9 ? 0.3 + 0.7 * pattern / 9.0 : 1 - (pattern - 9) / 7.0;
  FireShooter(cr, 1, fire, 1);
}

ART_PAINTER(PaintFireShooterEmbers) {
  (void)pattern, (void)width, (void)height;
  FireShooter(cr, 0.15, 0.15, 0.5);
}

ART_PAINTER(PaintFireShooterOpening) {
  (void)width, (void)height;
  const double k = pattern / 7.0;
  FireShooter(cr, k, 0.3 * k, k);
}

ART_PAINTER(PaintWallCannon) {
  (void)width, (void)height;
  // A bronze demon plate set into the wall, two barrels out of its side (pattern 1: the right side).
  cairo_save(cr);
  if (pattern == 1) {
    cairo_translate(cr, 80, 0);
    cairo_scale(cr, -1, 1);
  }
  TFigure fig;
  fig.Add(Box(10, 4, 64, 72, 6), kBronze, 4, 76);
  for (double y : {16.0, 66.0}) {
    fig.Add(Box(0, y - 6, 18, 12, 3), kIron, y - 6, y + 6);
    fig.Add(Box(-2, y - 7.5, 5, 15, 2), Shade(kIron, 0.15), y - 8, y + 8);
    fig.AddFlat(Ellipse(1, y, 1.8, 4.5), Rgb(0x100808), 1, false);
  }
  fig.Add(Ellipse(44, 40, 17, 19), Shade(kBronze, -0.1), 21, 59);
  fig.AddFlat(Ellipse(37, 35, 4, 3), Rgb(0xFF5020), 1, false);
  fig.AddFlat(Ellipse(51, 35, 4, 3), Rgb(0xFF5020), 1, false);
  fig.Add(Poly({{33, 47}, {55, 47}, {50, 54}, {38, 54}}), Rgb(0x301810), 47, 54);
  for (TPt p : {TPt{15, 9}, TPt{69, 9}, TPt{15, 71}, TPt{69, 71}}) fig.Add(Ellipse(p.x, p.y, 2, 2), Shade(kBronze, 0.3), 7, 11);
  fig.Draw(cr, 1.6, 0.8);
  cairo_restore(cr);
}

ART_PAINTER(PaintFloorTrap) {
  (void)width, (void)height;
  // 0 the spikes have just shot up; they sink back (1..7) and lie hidden in their slots (8).
  const double up = pattern >= 8 ? 0 : 1 - Ease(pattern / 8.0);
  TFigure fig;
  for (int i = 0; i < 6; ++i) {
    const double x = 14 + i * 10.5, h = 32 * up * (i % 2 ? 0.85 : 1);
    if (h > 1) fig.Add(Poly({{x - 3.5, 79}, {x, 79 - h}, {x + 3.5, 79}}), kSteel, 79 - h, 79);
  }
  fig.Draw(cr, 1.2, 0.6);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 14 + i * 10.5 - 3.5, 79, 7, 1);
    SetColor(cr, Rgb(0x181410));
    cairo_fill(cr);
  }
}

ART_PAINTER(PaintRopeTrap) {
  (void)width, (void)height;
  // Spiked jaws out of the wall on the left that snap across the rope (0) and draw back (1..8).
  const double out = pattern >= 8 ? 0 : 1 - Ease(pattern / 8.0);
  const double reach = 6 + 52 * out;
  TFigure fig;
  for (double y : {28.0, 50.0}) {
    fig.Add(Box(0, y - 3, reach, 6, 2), kIron, y - 3, y + 3);
    for (double x = 8; x < reach - 2; x += 7) {
      const double dir = y < 40 ? 1 : -1;
      fig.Add(Poly({{x - 2.5, y + dir * 2}, {x, y + dir * 9}, {x + 2.5, y + dir * 2}}), kSteel, y - 9, y + 9);
    }
  }
  fig.Add(Box(0, 18, 6, 44, 2), kBronze, 18, 62);
  fig.Draw(cr, 1.4, 0.7);
}

ART_PAINTER(PaintRopeTrapAlt) {
  (void)width, (void)height;
  // A crescent blade on an iron arm hinged at the left wall: swung out across the rope (0), folding back up
  // against the wall (1..8).
  const double swing = pattern >= 8 ? 1 : Ease(pattern / 8.0);
  const double a = M_PI / 2 * swing;  // 0 arm pointing right, pi/2 folded up
  const TPt hinge{4, 46};
  const double len = 44 - 30 * swing;
  const TPt tip{hinge.x + len * std::cos(a), hinge.y - len * std::sin(a)};
  const TPt along{std::cos(a), -std::sin(a)}, down{std::sin(a), std::cos(a)};
  TFigure fig;
  fig.Add(Limb(hinge, tip, 2.6, 2.2), kIron, std::min(hinge.y, tip.y) - 3, hinge.y + 3);
  fig.Add([=](cairo_t* c) {
    // Outer edge round the front, inner edge cut back: a sickle hanging from the arm's end.
    cairo_new_sub_path(c);
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
      const double t = M_PI * i / n;
      const TPt p = tip + along * (std::sin(t) * 13) + down * (-2 + (1 - std::cos(t)) * 9);
      cairo_line_to(c, p.x, p.y);
    }
    for (int i = n; i >= 0; --i) {
      const double t = M_PI * i / n;
      const TPt p = tip + along * (std::sin(t) * 7) + down * (1 + (1 - std::cos(t)) * 6.5);
      cairo_line_to(c, p.x, p.y);
    }
    cairo_close_path(c);
  }, kSteel, tip.y - 14, tip.y + 20);
  fig.Add(Ellipse(hinge, 5, 5), kBronze, hinge.y - 5, hinge.y + 5);
  fig.Add(Ellipse(tip, 2.5, 2.5), kBronze, tip.y - 3, tip.y + 3);
  fig.Draw(cr, 1.4, 0.7);
}

ART_PAINTER(PaintDripper) {
  (void)width, (void)height;
  // A dripping crack in the ceiling: a drop swells (0..2), falls (3..5), splashes (6) and spatters (7).
  TFigure fig;
  const TRgb slime = Rgb(0x70E040);
  fig.Add(Blob({{26, 0}, {54, 0}, {48, 6}, {42, 13}, {38, 13}, {32, 6}}), kStone, 0, 13);
  if (pattern <= 2) {
    const double r = 2.5 + 1.5 * pattern;
    fig.Add(Blob({{40 - r * 0.6, 12}, {40 + r * 0.6, 12}, {40 + r, 13 + r}, {40, 13 + r * 2.2}, {40 - r, 13 + r}}), slime,
            12, 13 + 2.2 * r);
  } else if (pattern <= 5) {
    const double y = 22 + (pattern - 3) * 20;
    fig.Add(Blob({{40, y - 7}, {43.5, y + 1}, {40, y + 5}, {36.5, y + 1}}), slime, y - 7, y + 5);
  } else {
    const double k = pattern - 6;
    fig.Add(Ellipse(40, 77, 9 + 6 * k, 2.5 - k), slime, 74, 79);
    for (int i = -1; i <= 1; i += 2)
      fig.Add(Ellipse(40 + i * (8 + 10 * k), 71 + 3 * k, 2, 2), slime, 68, 76);
  }
  fig.Draw(cr, 1.4, 0.7);
  Glow(cr, 40, 10, 6, slime, 0.3);
}

namespace {

// An upright gilded coffin with a painted face; `shake` rattles it, `open` swings the lid aside.
void Shrine(cairo_t* cr, double shake, double open, double crack) {
  TFigure fig;
  const TRgb gold = Rgb(0xD8A838), blue = Rgb(0x2848A0);
  fig.Add(Box(14, 72, 52, 7, 2), kStone, 72, 79);
  fig.Add(Blob({{26, 8}, {54, 8}, {62, 26}, {60, 72}, {20, 72}, {18, 26}}), Rgb(0x3A2A1A), 8, 72);
  if (open > 0) {
    fig.AddFlat(Blob({{28, 12}, {52, 12}, {58, 28}, {56, 70}, {24, 70}, {22, 28}}), Rgb(0x0C0806));
    fig.AddFlat(Ellipse(35, 30, 2.2, 1.5), Rgb(0xFFD040), 1, false);
    fig.AddFlat(Ellipse(45, 30, 2.2, 1.5), Rgb(0xFFD040), 1, false);
  }
  cairo_save(cr);
  // The lid pivots on its left edge as it opens.
  const double lid = open * 0.9;
  auto L = [=](double x, double y) {
    const double dx = x - 18;
    return TPt{18 + dx * std::cos(lid * 1.4) - 0 + shake, y - dx * std::sin(lid * 0.5) * 0.15};
  };
  fig.Add(Blob({L(26, 8), L(54, 8), L(62, 26), L(60, 72), L(20, 72), L(18, 26)}), gold, 8, 72);
  fig.Add(Blob({L(30, 14), L(50, 14), L(54, 30), L(40, 42), L(26, 30)}), Rgb(0xE8C080), 14, 42);
  for (int i = 0; i < 4; ++i) {
    const double y = 44 + i * 7;
    fig.Add(Poly({L(22, y), L(58, y), L(58, y + 3.5), L(22, y + 3.5)}), blue, y, y + 4);
  }
  fig.Add(Poly({L(26, 14), L(30, 14), L(28, 40), L(22, 40)}), blue, 14, 40);
  fig.Add(Poly({L(54, 14), L(50, 14), L(52, 40), L(58, 40)}), blue, 14, 40);
  fig.AddFlat([=](cairo_t* c) {
    const TPt a = L(34, 26), b = L(46, 26);
    PathEllipse(c, a.x, a.y, 2.4, 1.4);
    PathEllipse(c, b.x, b.y, 2.4, 1.4);
  }, Rgb(0x101010), 1, false);
  fig.Draw(cr, 1.6, 0.8);
  if (crack > 0) {
    SetColor(cr, Rgb(0xFFE070), crack);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 40 + shake, 14);
    cairo_line_to(cr, 37 + shake, 30);
    cairo_line_to(cr, 42 + shake, 44);
    cairo_line_to(cr, 39 + shake, 60);
    cairo_stroke(cr);
    Glow(cr, 40 + shake, 38, 16, Rgb(0xFFD040), 0.35 * crack);
  }
  cairo_restore(cr);
}

// A mound of earth with a hole on top; `gape` widens the hole, `ant` 0..1 lifts an ant out of it.
void AntHill(cairo_t* cr, double gape, double ant, double scurry) {
  TFigure fig;
  const TRgb earth = Rgb(0xA0703C);
  fig.Add(Blob({{4, 79}, {16, 58}, {32, 44}, {48, 44}, {64, 58}, {76, 79}}), earth, 44, 79);
  TArtRng rng(74);
  for (int i = 0; i < 9; ++i) {
    const double x = rng.Uniform(14, 66), y = rng.Uniform(56, 76);
    fig.AddFlat(Ellipse(x, y, rng.Uniform(1.2, 2.4), 1.2), Shade(earth, rng.Chance(0.5) ? 0.25 : -0.3), 1, false);
  }
  fig.AddFlat(Ellipse(40, 47, 6 + 4 * gape, 2.2 + 1.5 * gape), Rgb(0x1A0E06), 1, false);
  if (ant > 0) {
    const double y = 48 - 10 * ant;
    fig.Add(Ellipse(40, y, 3.2, 4), Rgb(0x3A1A10), y - 4, y + 4);
    fig.Add(Ellipse(40, y - 5, 2.4, 2.2), Rgb(0x3A1A10), y - 8, y - 3);
  }
  // A worker ant runs round the mound's foot.
  const double a = 2 * M_PI * scurry;
  const TPt p{40 + 30 * std::cos(a), 70 + 5 * std::sin(a)};
  fig.Add(Ellipse(p.x, p.y, 3, 1.8), Rgb(0x3A1A10), p.y - 2, p.y + 2);
  fig.Add(Ellipse(p.x - 3.5 * (std::sin(a) > 0 ? -1 : 1), p.y - 0.5, 1.8, 1.5), Rgb(0x3A1A10), p.y - 2, p.y + 2);
  fig.Draw(cr, 1.6, 0.8);
}

} // namespace

ART_PAINTER(PaintMummyShrine) {
  (void)width, (void)height;
  // At rest (0), then it rattles and cracks with light before it opens.
  const double k = pattern / 7.0;
  Shrine(cr, pattern > 0 ? (pattern % 2 ? 1.5 : -1.5) * k : 0, 0, k);
}

ART_PAINTER(PaintMummyShrineOpen) {
  (void)width, (void)height;
  // Lid wide open as the mummy steps out (0), then swinging shut (1..7).
  Shrine(cr, 0, 1 - pattern / 7.0, 0);
}

ART_PAINTER(PaintAntHill) {
  (void)width, (void)height;
  AntHill(cr, 0, 0, pattern / 8.0);
}

ART_PAINTER(PaintAntHillOpening) {
  (void)width, (void)height;
  const double k = pattern / 7.0;
  AntHill(cr, k, std::max(0.0, (k - 0.4) / 0.6), k * 0.5);
}
