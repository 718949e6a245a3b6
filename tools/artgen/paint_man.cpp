// ImageListMan: every picture of the adventurer, one painter per image, each pattern a frame of its action.
#include <algorithm>
#include <cmath>

#include "artgen/ArtPainters.h"
#include "artgen/ManRig.h"

using namespace artkit;
using manrig::TManPose;

namespace {

TManPose Walking(double t) {
  TManPose p;
  manrig::ApplyWalk(p, t);
  p.rifleAt = {37, 57 + p.y};
  p.rifleAngle = 28 + 4 * Wave(t);
  return p;
}

// Scales the picture about a point of the door and sinks it into the dark (depth 0 at the threshold).
void InDoorway(cairo_t* cr, double depth, const std::function<void(cairo_t*)>& draw) {
  const double s = 1 - 0.45 * depth;
  DrawDimmed(cr, 0.9 * depth, 1 - 0.35 * depth, [&](cairo_t* c) {
    cairo_translate(c, 40, 72 - 10 * depth);
    cairo_scale(c, s, s);
    cairo_translate(c, -40, -72);
    draw(c);
  });
}

} // namespace

ART_PAINTER(PaintManWalk) {
  (void)width, (void)height;
  manrig::DrawMan(cr, Walking(pattern / 8.0));
}

ART_PAINTER(PaintManDuck) {
  (void)pattern, (void)width, (void)height;
  // Down on one knee, the rifle held level.
  TManPose p;
  p.y = 9;
  p.lean = 22;
  p.nearHip = 78;
  p.nearKnee = 100;
  p.farHip = 12;
  p.farKnee = 100;
  p.rifleAt = {33, 63};
  p.rifleAngle = 4;
  p.head = 8;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManStand) {
  (void)pattern, (void)width, (void)height;
  TManPose p;
  p.farHip = -5;
  p.nearHip = 5;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManClimb) {
  (void)width, (void)height;
  // On the right of the rope, facing it: hands take turns higher up, knees push.
  const double t = pattern / 8.0, s = Wave(t);
  TManPose p;
  p.x = 13;
  p.y = 1 + 1.5 * Wave(t, 0.25);
  p.lean = 12;
  p.rifle = TManPose::TRifle::Back;
  p.farPlaced = p.nearPlaced = true;
  p.farHand = {41, 26 + 9 * s};
  p.nearHand = {41, 26 - 9 * s};
  p.nearHip = 45 + 25 * s;
  p.nearKnee = 60 + 30 * s;
  p.farHip = 45 - 25 * s;
  p.farKnee = 60 - 30 * s;
  p.head = -10;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManRifleFire) {
  (void)width, (void)height;
  // 0 aimed; 1 the shot; 2 the kick; 3..7 lowering back to the carry.
  TManPose p;
  p.farHip = -14;
  p.nearHip = 14;
  p.lean = 8;
  p.rifleAt = {40, 55.5};
  p.rifleAngle = 0;
  if (pattern == 1) {
    p.flash = 1;
    p.rifleAt = {42, 55};
    p.rifleAngle = -6;
    p.lean = 4;
  } else if (pattern == 2) {
    p.flash = 0.35;
    p.rifleAt = {43, 54.5};
    p.rifleAngle = -12;
    p.lean = 0;
    p.head = -6;
  } else if (pattern > 2) {
    const double k = (pattern - 2) / 5.0;
    p.rifleAt = {42 - 5 * k, 55 + 2 * k};
    p.rifleAngle = -8 + 43 * Ease(k);
    p.lean = 3 + 3 * k;
    p.farHip = -14 + 9 * k;
    p.nearHip = 14 - 9 * k;
  }
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManRifleReload) {
  (void)width, (void)height;
  // Rifle tipped up on the far hand; the near hand opens the breech, takes a cartridge from the belt,
  // pushes it home and shuts the breech; then the rifle comes down.
  TManPose p;
  p.farHip = -6;
  p.nearHip = 6;
  p.lean = 8;
  p.head = 16;
  p.rifleAt = {37, 54};
  p.rifleAngle = -32;
  const TPt breech = manrig::RifleBreech(p), belt{45, 56};
  const TPt hands[8] = {{}, breech + TPt{1, 2}, belt, Lerp(belt, breech, 0.5) + TPt{2, -3}, breech + TPt{1, -2},
                        breech, breech + TPt{1, 2}, {}};
  p.breechOpen = pattern >= 1 && pattern <= 5;
  p.cartridge = pattern >= 2 && pattern <= 4;
  if (pattern >= 1 && pattern <= 6) {
    p.nearPlaced = true;
    p.nearHand = hands[pattern];
  }
  if (pattern == 7) {
    p.rifleAt = {38, 56};
    p.rifleAngle = 30;
    p.head = 4;
  }
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManJump) {
  (void)width, (void)height;
  // Height from the floor: 0 the push-off, 7 the top, knees drawn up.
  const double k = pattern / 7.0;
  TManPose p;
  p.nearHip = -6 + 60 * k;
  p.nearKnee = 10 + 90 * k;
  p.farHip = -14 + 35 * k;
  p.farKnee = 20 + 95 * k;
  p.y = -2 - 3 * k;
  p.lean = 4 + 6 * k;
  p.rifleAt = {36, 52 - 3 * k};
  p.rifleAngle = 10 - 20 * k;
  p.hatOffset = {0, -1.2 * k};
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManRopeLeap) {
  (void)width, (void)height;
  // A leap with both arms reaching out: crouch, spring, flight, catch.
  const double k = std::min(1.0, pattern / 6.0);
  TManPose p;
  p.rifle = TManPose::TRifle::Back;
  p.farPlaced = p.nearPlaced = true;
  const double rise = std::sin(k * M_PI);
  p.y = 4 * (1 - k) * (pattern < 2) - 6 * rise;
  p.lean = 18 - 10 * k;
  p.nearHip = pattern < 2 ? 40 : -20 + 60 * rise;
  p.nearKnee = pattern < 2 ? 70 : 30 + 50 * rise;
  p.farHip = pattern < 2 ? 10 : -30 + 20 * k;
  p.farKnee = pattern < 2 ? 70 : 20 + 60 * rise;
  p.farHand = {34 - 6 * k, 34 - 12 * rise};
  p.nearHand = {30 - 8 * k, 30 - 10 * rise};
  p.head = -6 * rise;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManHurt) {
  (void)pattern, (void)width, (void)height;
  TManPose p;
  p.lean = -14;
  p.head = -18;
  p.x = 3;
  p.farHip = -16;
  p.nearHip = 18;
  p.nearKnee = 12;
  p.rifleAt = {36, 52};
  p.rifleAngle = -35;
  p.hatOffset = {2, -3};
  p.hatAngle = 18;
  p.eyesShut = true;
  p.mouthOpen = true;
  manrig::DrawMan(cr, p);
}

namespace {

// The bazooka drill over 16 frames: rifle slung, tube from the back to the hip, a rocket from the belt,
// tube onto the shoulder. Played backwards it lowers the tube after the shot.
void BazookaFrame(cairo_t* cr, int q) {
  TManPose p;
  p.farHip = -8;
  p.nearHip = 8;
  p.lean = 6;
  if (q == 0) {
    manrig::DrawMan(cr, p);
    return;
  }
  p.rifle = TManPose::TRifle::Back;
  const TPt back{47, 45}, hip{36, 55}, shoulder{33, 42.5};
  if (q <= 2) {
    // Reaching over the shoulder for the tube.
    p.nearPlaced = true;
    p.nearHand = q == 1 ? TPt{44, 36} : TPt{48, 30};
    p.farShoulder = 10;
    p.farElbow = 20;
    manrig::DrawMan(cr, p);
    return;
  }
  p.bazooka = TManPose::TBazooka::Held;
  if (q <= 7) {
    const double k = Ease((q - 3) / 4.0);
    p.bazookaAt = Lerp(back, hip, k);
    p.bazookaAngle = -140 * (1 - k);
  } else if (q <= 12) {
    p.bazookaAt = hip;
    p.bazookaAngle = 0;
    p.head = 10;
    if (q == 8) {
      p.farPlaced = true;
      p.farHand = {45, 56};
    } else {
      p.rocketIn = (q - 9) / 3.5;
    }
  } else {
    const double k = Ease((q - 12) / 3.0);
    p.bazookaAt = Lerp(hip, shoulder, k);
    p.bazookaAngle = 0;
    p.y = 2 * k;
    p.head = 10 * k;
    p.farHip = -8 - 6 * k;
    p.nearHip = 8 + 8 * k;
  }
  manrig::DrawMan(cr, p);
}

} // namespace

ART_PAINTER(PaintManBazookaLoad) {
  (void)width, (void)height;
  BazookaFrame(cr, pattern);
}

ART_PAINTER(PaintManBazookaShoulder) {
  (void)width, (void)height;
  BazookaFrame(cr, 8 + pattern);
}

ART_PAINTER(PaintManBazookaAim) {
  (void)pattern, (void)width, (void)height;
  TManPose p;
  p.rifle = TManPose::TRifle::Back;
  p.bazooka = TManPose::TBazooka::Held;
  p.bazookaAt = {33, 42.5};  // the rocket leaves at the tube's height
  p.y = 3;
  p.lean = 10;
  p.head = 14;
  p.farHip = -18;
  p.nearHip = 22;
  p.nearKnee = 22;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManDeath) {
  (void)width, (void)height;
  // Flat on his back, hat rolled off, stars circling over his head; loops. The game lowers the body
  // by half a pixel a frame for 74 frames while he slumps, so he lies 37 pixels above the cell's
  // floor here and comes to rest on it (painted on the floor, he ended up inside the rock).
  const double t = pattern / 8.0;
  cairo_translate(cr, 0, -37);
  TManPose p;
  p.rifle = TManPose::TRifle::None;
  p.hat = false;
  p.eyesShut = true;
  p.farShoulder = 150;
  p.farElbow = 20;
  p.nearShoulder = 60 + 8 * Wave(t);
  p.nearElbow = 40;
  p.nearHip = 10 + 6 * std::max(0.0, Wave(t, 0.1));
  p.nearKnee = 25;
  p.farHip = -4;
  cairo_save(cr);
  cairo_translate(cr, 12, 71);
  cairo_rotate(cr, M_PI / 2);
  cairo_translate(cr, -40, -74);
  manrig::DrawMan(cr, p);
  cairo_restore(cr);
  // The hat beside him.
  TFigure hat;
  hat.Add([](cairo_t* c) { PathEllipse(c, 71, 76, 8, 2.4); }, Rgb(0x8B5A2B), 72, 78);
  hat.Add([](cairo_t* c) { PathRoundRect(c, 66, 68, 10, 8, 3); }, Rgb(0x8B5A2B), 67, 75);
  hat.Draw(cr, 1.6, 0.8);
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * M_PI * (t + i / 3.0);
    const double x = 54 + 9 * std::cos(a), y = 54 + 3 * std::sin(a);
    const double r = 2.6 + 0.8 * std::sin(a);
    const double star[] = {x, y - r * 1.6, x + r * 0.5, y - r * 0.5, x + r * 1.6, y, x + r * 0.5, y + r * 0.5,
                           x, y + r * 1.6, x - r * 0.5, y + r * 0.5, x - r * 1.6, y, x - r * 0.5, y - r * 0.5};
    PathPolygon(cr, star, 8);
    FillFlat(cr, Rgb(0xFFE040), 0.8);
  }
}

ART_PAINTER(PaintManNoAmmo) {
  (void)width, (void)height;
  // Shrugging over an empty rifle: the free arm rises palm up and falls again; loops.
  const double t = pattern / 8.0, k = (1 - std::cos(2 * M_PI * t)) / 2;
  TManPose p;
  p.farHip = -5;
  p.nearHip = 5;
  p.rifleAt = {40, 54};
  p.rifleAngle = 52;
  p.farPlaced = p.nearPlaced = true;
  p.farHand = {41, 54};
  p.nearHand = {33 - 5 * k, 52 - 12 * k};
  p.head = -10 * k + 6;
  p.x = 0;
  p.mouthOpen = pattern % 4 >= 2;
  manrig::DrawMan(cr, p);
}

ART_PAINTER(PaintManDoorIn) {
  (void)width, (void)height;
  // Turning his back and walking into the dark of the doorway.
  if (pattern == 0) {
    TManPose p;
    p.lean = -4;
    manrig::DrawMan(cr, p);
    return;
  }
  const double depth = (pattern - 1) / 6.0;
  InDoorway(cr, depth, [&](cairo_t* c) { manrig::DrawManFront(c, (pattern % 2 ? 1 : -1) * 0.8, true); });
}

ART_PAINTER(PaintManDoorOut) {
  (void)width, (void)height;
  // Out of the dark of the doorway towards the viewer; the last frame (facing out) is also the turn.
  const double depth = std::max(0.0, 1 - pattern / 6.0);
  const double step = pattern == 7 ? 0 : (pattern % 2 ? 1 : -1) * 0.8;
  InDoorway(cr, depth, [&](cairo_t* c) { manrig::DrawManFront(c, step, false); });
}
