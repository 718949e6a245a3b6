// Imagelistmonster crawlers: ant and scarab with their wall turns and falls, the two scorpions, the ceiling
// spiders and their threads, and wormy on the wall beside a rope.
#include <algorithm>
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {

void Shine(TFigure& f, TPt c, double r) { f.AddFlat(Ellipse(c, r, r * 0.6), Rgb(0xFFFFFF), 0.6, false); }

// ---- ant and scarab: drawn about the body's centre, facing left, feet down ----
struct TBug {
  bool scarab;
  TRgb shell;
};
const TBug kAnt{false, Rgb(0x9A3018)};
// Lapis blue: a teal shell sank into the teal and green halls the scarabs live in.
const TBug kScarab{true, Rgb(0x3050C0)};

// t: the gait phase; curl 0..1 folds legs and body for letting go.
void Bug(cairo_t* cr, const TBug& bug, double t, double curl) {
  TFigure fig;
  const TRgb leg = Shade(bug.shell, -0.45);
  const double fold = 1 - 0.65 * curl;
  auto legs = [&](bool far) {
    for (int i = 0; i < 3; ++i) {
      const double ph = Wave(t, i * 0.5 + (far ? 0.25 : 0));
      const TPt root{-5.0 + i * 5, 1};
      const TPt knee = root + TPt{(-5 + i * 5 + 2 * ph) * fold, -3 * fold};
      const TPt foot = root + TPt{(-11 + i * 11 + 4 * ph) * fold, 10 * fold - std::max(0.0, -Wave(t, i * 0.5)) * 2};
      fig.Add(Limb(root, knee, 1.1, 0.9), far ? Shade(leg, -0.3) : leg, -6, 4);
      fig.Add(Limb(knee, foot, 0.9, 0.7), far ? Shade(leg, -0.3) : leg, -6, 12);
    }
  };
  legs(true);
  legs(false);  // all legs behind the body keep the silhouette clean
  if (bug.scarab) {
    fig.Add(Blob({{-8, 3}, {-6, -7}, {4, -11}, {14, -7}, {17, 1}, {8, 5}}), bug.shell, -11, 5);
    fig.Add(Ellipse({-11, 0}, 5, 4.5), Shade(bug.shell, -0.3), -5, 5);
    fig.Add(Blob({{-14, -2}, {-20, -7}, {-18, -1}}), Shade(bug.shell, -0.3), -7, 0);
    fig.AddFlat(Limb({4, -10}, {5, 4}, 0.5, 0.5), Shade(bug.shell, -0.5), 1, false);
    Shine(fig, {2, -7}, 3.5);
    fig.AddFlat(Ellipse({-8, -6}, 3, 1.6), Rgb(0xE8C040), 0.5, false);
  } else {
    fig.Add(Ellipse({10, -1}, 8.5, 6.5), bug.shell, -8, 6);
    fig.Add(Ellipse({-2, 0}, 4.5, 3.5), bug.shell, -4, 4);
    fig.Add(Ellipse({-11, -2}, 5.5, 5), bug.shell, -7, 3);
    fig.Add(Limb({-14, -5}, {-20, -13 + 2 * Wave(t)}, 0.9, 0.7), leg, -14, -4);
    fig.Add(Limb({-15, 1}, {-19, 3}, 1.2, 0.8), leg, 0, 4);
    Shine(fig, {8, -5}, 3);
    fig.AddFlat(Ellipse({-13, -3}, 1.3, 1.3), Rgb(0x101010), 1, false);
  }
  fig.Draw(cr, 1.4, 0.7);
}

// Places a bug drawing: centre, rotation (degrees, clockwise) and a flip upside down.
void PlaceBug(cairo_t* cr, TPt at, double degrees, bool flipped, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_scale(cr, 1.35, flipped ? -1.35 : 1.35);
  draw();
  cairo_restore(cr);
}

const TPt kFloorSpot{40, 64};  // a bug's centre on the floor
const TPt kWallSpot{16, 40};   // and on the wall to its left, head up

void BugWalk(cairo_t* cr, const TBug& bug, int pattern) {
  PlaceBug(cr, kFloorSpot, 0, false, [&] { Bug(cr, bug, pattern / 8.0, 0); });
}

void BugTurn(cairo_t* cr, const TBug& bug, int pattern) {
  // From the floor onto the wall on its left: it swings round the corner, head going up.
  const double k = Ease(pattern / 8.0);
  const TPt corner{16, 64};
  const TPt at = kFloorSpot * ((1 - k) * (1 - k)) + corner * (2 * k * (1 - k)) + kWallSpot * (k * k);
  PlaceBug(cr, at, 90 * k, false, [&] { Bug(cr, bug, pattern / 8.0, 0); });
}

void BugFall(cairo_t* cr, const TBug& bug, int pattern) {
  // Curling up (0..6), then tumbling down rolled up with legs drawn in (7).
  const double k = pattern / 7.0;
  PlaceBug(cr, {40, 60 - 10 * k}, 30 * k, pattern == 7, [&] { Bug(cr, bug, 0.1 * pattern, k); });
}

// ---- scorpions ----
const TRgb kScorpion = Rgb(0x6A2A1E);  // dark, but not so dark that the distance light swallows it
const TRgb kScorpionSmall = Rgb(0xC89A40);

void Scorpion(cairo_t* cr, const TRgb& shell, double t) {
  TFigure fig;
  const TRgb leg = Shade(shell, -0.3);
  auto legs = [&](bool far) {
    for (int i = 0; i < 4; ++i) {
      const double ph = Wave(t, i * 0.25 + (far ? 0.5 : 0));
      const TPt root{-4.0 + i * 5, 2};
      const TPt knee = root + TPt{-2 + i * 2.0, -4}, foot = root + TPt{-5 + i * 4 + 3 * ph, 9 - std::max(0.0, ph) * 2};
      fig.Add(Limb(root, knee, 1.3, 1.1), far ? Shade(leg, -0.3) : leg, -4, 4);
      fig.Add(Limb(knee, foot, 1.1, 0.8), far ? Shade(leg, -0.3) : leg, -4, 11);
    }
  };
  legs(true);
  // Tail arches over the back, stinger forward; it sways with the walk.
  TPt p{12, -1};
  double a = -20;
  for (int i = 0; i < 5; ++i) {
    a += 38 + 6 * Wave(t, 0.1 * i);
    const TPt q = p + TPt{std::cos(a * M_PI / 180) * 6.5 * 1, -std::sin(a * M_PI / 180) * 6.5};
    fig.Add(Limb(p, q, 3.2 - i * 0.3, 3.0 - i * 0.3), shell, q.y - 3, p.y + 3);
    p = q;
  }
  fig.Add(Blob({p, p + TPt{-3, 3}, p + TPt{-8, 6}, p + TPt{-4, -1}}), Rgb(0xE8B040), p.y - 2, p.y + 6);
  fig.Add(Blob({{-10, 0}, {-4, -5}, {10, -4}, {15, 1}, {4, 4}, {-8, 4}}), shell, -5, 4);
  // Pincers snapping.
  const double snap = 0.5 + 0.5 * Wave(t * 2);
  for (int side = 0; side < 2; ++side) {
    const TPt base{-9, side ? 1.0 : -1.0}, claw = base + TPt{-9, side ? 3.0 : -2.0};
    fig.Add(Limb(base, claw, 1.8, 2.2), side ? shell : Shade(shell, -0.3), -6, 6);
    fig.Add(Blob({claw + TPt{1, -2.5}, claw + TPt{-6, -2 - 2 * snap}, claw + TPt{-7, 0}, claw + TPt{-6, 2 + 2 * snap},
                  claw + TPt{1, 2.5}}),
            side ? shell : Shade(shell, -0.3), claw.y - 4, claw.y + 4);
  }
  Shine(fig, {2, -3}, 2.5);
  legs(false);
  fig.Draw(cr, 1.4, 0.7);
}

// ---- spiders ----
// Mid-toned and warm, so the dark rim shows the spider against the dark bricks of every world.
const TRgb kSpider = Rgb(0x8A6450);

// A spider seen from the side with its legs reaching up (walking on a ceiling) or spread (on a thread).
void Spider(cairo_t* cr, TPt at, double size, double t, bool ceiling, bool hairy) {
  TFigure fig;
  const TRgb leg = Shade(kSpider, -0.2);
  for (int far = 1; far >= 0; --far)
    for (int i = 0; i < 4; ++i) {
      const double ph = Wave(t, i * 0.25 + far * 0.5);
      const double dx = (-1.5 + i) * 0.9;
      const TPt root = at + TPt{dx * size * 0.25, 0};
      TPt knee, foot;
      if (ceiling) {
        // Knees out and down, feet up on the ceiling; the little one keeps its knees high.
        knee = root + TPt{dx * size * 0.45 + ph * size * 0.06, size * (hairy ? 0.32 : 0.18)};
        foot = TPt{root.x + dx * size * 0.66 + ph * size * 0.1, 0.5 + std::max(0.0, ph) * 2};
      } else {
        knee = root + TPt{dx * size * 0.55, -size * 0.35 + ph * size * 0.06};
        foot = root + TPt{dx * size * 0.85, size * 0.35 + ph * size * 0.08};
      }
      const TRgb c = far ? Shade(leg, -0.35) : leg;
      fig.Add(Limb(root, knee, size * 0.06, size * 0.05), c, knee.y - 2, root.y + 2);
      fig.Add(Limb(knee, foot, size * 0.05, size * 0.035), c, std::min(knee.y, foot.y) - 2, std::max(knee.y, foot.y) + 2);
    }
  // Under a ceiling the body is pressed flat against it.
  const double tall = ceiling ? 0.78 : 1.0;
  fig.Add(Ellipse(at + TPt{size * 0.28, 0}, size * 0.34, size * 0.28 * tall), kSpider, at.y - size * 0.3,
          at.y + size * 0.3);
  if (hairy) fig.Texture(FurTexture(28, kSpider, 20, 1.5));
  fig.Add(Ellipse(at + TPt{-size * 0.16, 0}, size * 0.2, size * 0.18 * tall), Shade(kSpider, 0.1), at.y - size * 0.2,
          at.y + size * 0.2);
  if (hairy) {
    // Yellow bands across the abdomen mark the big one.
    for (int i = -1; i <= 1; ++i)
      fig.AddFlat(Ellipse(at + TPt{size * (0.28 + 0.1 * i), -size * 0.02}, size * 0.025, size * 0.17 * tall),
                  Rgb(0xE0B030), 0.9, false);
  } else {
    fig.AddFlat(Ellipse(at + TPt{size * 0.3, size * 0.05}, size * 0.1, size * 0.12), Rgb(0xC02020), 1, false);
  }
  fig.AddFlat(Ellipse(at + TPt{-size * 0.26, -size * 0.05}, size * 0.05, size * 0.05), Rgb(0xFF4040), 1, false);
  fig.AddFlat(Ellipse(at + TPt{-size * 0.2, -size * 0.09}, size * 0.05, size * 0.05), Rgb(0xFF4040), 1, false);
  fig.Draw(cr, 1.3, 0.6);
}

void Thread(cairo_t* cr, double bottom) {
  cairo_move_to(cr, 40, 0);
  cairo_line_to(cr, 40, bottom);
  SetColor(cr, Rgb(0xE8E8F0), 0.85);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A little spider hanging on its thread with its body centre at y.
void SpiderOnThread(cairo_t* cr, double y, double sway, double t) {
  cairo_save(cr);
  cairo_translate(cr, 40, 0);
  cairo_rotate(cr, sway * 0.12);
  cairo_translate(cr, -40, 0);
  Thread(cr, y - 3);
  Spider(cr, {40, y}, 20, t, false, false);
  cairo_restore(cr);
}

// ---- wormy: a caterpillar on the wall at its left, head up; `peer` turns its head out from the wall ----
void Wormy(cairo_t* cr, double t, bool peer) {
  TFigure fig;
  const TRgb skin = Rgb(0x70B030);
  const int n = 7;
  std::vector<TPt> seg;
  for (int i = 0; i < n; ++i) {
    // A caterpillar's hump runs from its tail up to its head, the way it crawls.
    const double hump = std::max(0.0, std::sin(2 * M_PI * (t + i / 7.0))) * 5;
    seg.push_back({10 + hump + 1.5 * std::sin(i * 0.9), 22 + i * 7.5 - 3 * Wave(t)});
  }
  for (int i = n - 1; i >= 1; --i) {
    fig.Add(Ellipse(seg[i], 6.5, 5), i % 2 ? skin : Shade(skin, -0.08), seg[i].y - 5, seg[i].y + 5);
    fig.Add(Limb(seg[i] + TPt{-4, 2}, TPt{1.5, seg[i].y + 3}, 1.3, 1.0), Shade(skin, -0.4), seg[i].y, seg[i].y + 4);
    fig.AddFlat(Ellipse(seg[i] + TPt{2, -1}, 1.3, 1.3), Rgb(0xF0E040), 1, false);
  }
  const TPt h = seg[0] + TPt{peer ? 4.0 : 0.0, 0};
  fig.Add(Ellipse(h, 7, 6.5), Rgb(0xA06A30), h.y - 6, h.y + 6);
  if (peer) fig.AddFlat(Poly({h + TPt{4, 3}, h + TPt{9, 5}, h + TPt{4, 6}}), Rgb(0x3A2010), 1, true);
  fig.AddFlat(Ellipse(h + TPt{2.5, -2}, 1.8, 1.8), Rgb(0x101010), 1, false);
  fig.Add(Limb(h + TPt{0, -6}, h + TPt{-3 + 2 * Wave(t), -12}, 0.9, 0.7), Shade(skin, -0.4), h.y - 12, h.y - 5);
  fig.Add(Limb(h + TPt{3, -6}, h + TPt{6 + 2 * Wave(t), -12}, 0.9, 0.7), Shade(skin, -0.4), h.y - 12, h.y - 5);
  fig.Draw(cr, 1.4, 0.7);
}

} // namespace

ART_PAINTER(PaintAntWalk) {
  (void)width, (void)height;
  BugWalk(cr, kAnt, pattern);
}
ART_PAINTER(PaintAntTurn) {
  (void)width, (void)height;
  BugTurn(cr, kAnt, pattern);
}
ART_PAINTER(PaintAntFall) {
  (void)width, (void)height;
  BugFall(cr, kAnt, pattern);
}
ART_PAINTER(PaintScarabWalk) {
  (void)width, (void)height;
  BugWalk(cr, kScarab, pattern);
}
ART_PAINTER(PaintScarabTurn) {
  (void)width, (void)height;
  BugTurn(cr, kScarab, pattern);
}
ART_PAINTER(PaintScarabFall) {
  (void)width, (void)height;
  BugFall(cr, kScarab, pattern);
}

ART_PAINTER(PaintLargeScorpion) {
  (void)width, (void)height;
  cairo_save(cr);
  cairo_translate(cr, 44, 64);
  cairo_scale(cr, 1.2, 1.2);
  Scorpion(cr, kScorpion, pattern / 8.0);
  cairo_restore(cr);
}

ART_PAINTER(PaintSmallScorpionClimb) {
  (void)width, (void)height;
  // On the wall to its left, head up.
  cairo_save(cr);
  cairo_translate(cr, 13, 42);
  cairo_rotate(cr, M_PI / 2);
  Scorpion(cr, kScorpionSmall, pattern / 8.0);
  cairo_restore(cr);
}

ART_PAINTER(PaintSmallScorpionCross) {
  (void)width, (void)height;
  // A leap from the left wall to the right one, turning round on the way.
  const double k = Ease(pattern / 7.0);
  cairo_save(cr);
  cairo_translate(cr, 13 + 54 * k, 42 - 14 * std::sin(k * M_PI));
  const double flip = std::cos(k * M_PI);
  cairo_scale(cr, std::fabs(flip) < 0.2 ? (flip < 0 ? -0.2 : 0.2) : flip, 1);
  cairo_rotate(cr, M_PI / 2);
  Scorpion(cr, kScorpionSmall, pattern / 8.0);
  cairo_restore(cr);
}

// The little spider keeps to the top rows of the cell, so the adventurer can walk under it (not jump).
ART_PAINTER(PaintLittleSpiderWalk) {
  (void)width, (void)height;
  Spider(cr, {40, 6}, 20, pattern / 8.0, true, false);
}

ART_PAINTER(PaintLittleSpiderUp) {
  (void)width, (void)height;
  SpiderOnThread(cr, 52 - pattern / 7.0 * 42, 0, pattern / 8.0);
}

ART_PAINTER(PaintLittleSpiderDown) {
  (void)width, (void)height;
  SpiderOnThread(cr, 10 + pattern / 7.0 * 42, 0, pattern / 8.0);
}

ART_PAINTER(PaintLittleSpiderDangle) {
  (void)width, (void)height;
  // Dangling at the end of its thread, swaying: frames 0..8 here, 9..15 in the next image.
  SpiderOnThread(cr, 52 + 2 * Wave(pattern / 16.0, 0.25), Wave(pattern / 16.0), pattern / 4.0);
}

ART_PAINTER(PaintLittleSpiderDangleMore) {
  (void)width, (void)height;
  SpiderOnThread(cr, 52 + 2 * Wave((pattern + 9) / 16.0, 0.25), Wave((pattern + 9) / 16.0), (pattern + 9) / 4.0);
}

ART_PAINTER(PaintLargeSpider) {
  (void)width, (void)height;
  // Big enough to hang down into the adventurer's way: it cannot be shot, only avoided.
  Spider(cr, {40, 12}, 36, pattern / 8.0, true, true);
}

ART_PAINTER(PaintWormyUp) {
  (void)width, (void)height;
  Wormy(cr, pattern / 8.0, false);
}

// Also head up: the menu's creatures flip it when they crawl down, as the game flips image 34.
ART_PAINTER(PaintWormyDown) {
  (void)width, (void)height;
  Wormy(cr, pattern / 8.0, true);
}
