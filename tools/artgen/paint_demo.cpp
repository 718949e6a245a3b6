// ImagelistDemo: the professor who meets the adventurer, the intro's title letters and the backdrop strip.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// An outlined limb from one joint to the next.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const TRgb& c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, OutlineOf(c));
  cairo_set_line_width(cr, width + 2.5);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// How a hand is shown: gripping (the cane, or a fist), pointing with the index finger, or open.
enum class THand { Grip, Point, Open };

struct TPose {
  double legFront = 0.22, legBack = -0.1; // swing of the legs from the hip (radians, + forward); standing apart
  double armFrontX = -5, armFrontY = 14; // front hand relative to the shoulder
  bool elbowSet = false;                 // a raised arm bends at this elbow, relative to the shoulder
  double elbowX = 0, elbowY = 0;
  THand hand = THand::Grip;
  double armBackX = -14, armBackY = 14;  // the back hand holds the cane in front of him, in every picture
  double bob = 0;                        // body raised by this many pixels
  double mouth = 0;                      // 0 shut .. 1 wide open
  double tilt = 0;                       // head tilt (radians, + back)
  bool blink = false;
};

const TRgb kCoat = Rgb(0x7A6A42), kTrousers = Rgb(0x4A4A52), kSkin = Rgb(0xF0C8A0), kBeard = Rgb(0xECECE4),
           kHelmet = Rgb(0xE8DEC0), kShoe = Rgb(0x3A2418), kCane = Rgb(0x5A3A1E);

// A hand at (x, y); dx, dy is the direction the forearm points in (unit length).
void Hand(cairo_t* cr, double x, double y, double dx, double dy, THand kind) {
  if (kind == THand::Point) {
    // One long index finger straight on from a closed hand: reads as pointing even at this size.
    Limb(cr, x, y, x + dx * 7.5, y + dy * 7.5, 1.9, kSkin);
    PathEllipse(cr, x, y, 2.7, 2.5);
  } else if (kind == THand::Open) {
    // Spread fingers and thumb fanning out from the palm: outlined all together, then filled, so that
    // they read as one open hand rather than a knot of separate strokes.
    const double a0 = std::atan2(dy, dx);
    auto fingers = [&] {
      for (int f = -2; f <= 1; ++f) {
        const double a = a0 + (f + 0.5) * 0.34;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 7, y + std::sin(a) * 7);
      }
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a0 - 1.3) * 5, y + std::sin(a0 - 1.3) * 5);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    fingers();
    SetColor(cr, OutlineOf(kSkin));
    cairo_set_line_width(cr, 4.2);
    cairo_stroke(cr);
    PathEllipse(cr, x, y, 3.6, 3.4);
    FillFlat(cr, OutlineOf(kSkin), 0);
    fingers();
    SetColor(cr, kSkin);
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);
    PathEllipse(cr, x, y, 2.6, 2.4);
    FillFlat(cr, kSkin, 0);
    return;
  } else {
    PathEllipse(cr, x, y, 2.8, 2.8);
  }
  FillLit(cr, kSkin, y - 3, y + 3, 1.1);
}

// The professor faces left: his front is towards x = 0.
void Professor(cairo_t* cr, const TPose& p) {
  const double hipY = 56 - p.bob, shoulderY = 33 - p.bob;
  auto leg = [&](double hipX, double swing, const TRgb& c, const TRgb& shoe) {
    const double kneeX = hipX - std::sin(swing) * 10, kneeY = hipY + std::cos(swing) * 10;
    const double footX = kneeX - std::sin(swing * 0.6) * 11, footY = std::min(77.0, kneeY + 11);
    Limb(cr, hipX, hipY, kneeX, kneeY, 5.5, c);
    Limb(cr, kneeX, kneeY, footX, footY, 5, c);
    PathRoundRect(cr, footX - 7, footY - 1, 10, 4, 2);
    FillLit(cr, shoe, footY - 1, footY + 3, 1.2);
  };
  // Back arm and leg first, a shade darker; the legs start a hand's width apart at the hips.
  const double bsx = 45, bsy = shoulderY + 2, bhx = bsx + p.armBackX, bhy = bsy + p.armBackY;
  Limb(cr, bsx, bsy, bhx, bhy, 5, Shade(kCoat, -0.25));
  leg(44, p.legBack, Shade(kTrousers, -0.2), Shade(kShoe, -0.3));
  // Coat.
  cairo_move_to(cr, 36, shoulderY);
  cairo_curve_to(cr, 44, shoulderY - 3, 50, shoulderY - 1, 52, shoulderY + 4);
  cairo_line_to(cr, 54, hipY + 4);
  cairo_line_to(cr, 33, hipY + 4);
  cairo_curve_to(cr, 32, hipY - 8, 33, shoulderY + 8, 36, shoulderY);
  cairo_close_path(cr);
  FillLit(cr, kCoat, shoulderY - 3, hipY + 4, 1.8);
  cairo_move_to(cr, 40, shoulderY + 2);
  cairo_line_to(cr, 37, hipY + 3);
  SetColor(cr, Shade(kCoat, -0.4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  leg(40, p.legFront, kTrousers, kShoe);
  // The cane, in the back hand out in front of the coat, its tip on the ground.
  Limb(cr, bhx - 1, bhy - 2, bhx - 4, 77, 2.2, kCane);
  Hand(cr, bhx, bhy, 0, 1, THand::Grip);
  // Head: tilted about the neck.
  cairo_save(cr);
  cairo_translate(cr, 40, shoulderY - 2);
  cairo_rotate(cr, p.tilt);
  PathEllipse(cr, -3, -10, 8, 8.5);
  FillLit(cr, kSkin, -19, -1, 1.6);
  // Beard, from ear to chin.
  cairo_move_to(cr, 3, -8);
  cairo_curve_to(cr, 4, 0, -2, 6, -8, 5);
  cairo_curve_to(cr, -12, 3, -11, -4, -9, -6);
  cairo_curve_to(cr, -6, -4, -2, -4, 3, -8);
  cairo_close_path(cr);
  FillLit(cr, kBeard, -8, 6, 1.3);
  if (p.mouth > 0.05) {
    PathEllipse(cr, -7, -4.5, 2.2, 0.6 + p.mouth * 2);
    FillFlat(cr, Rgb(0x5A1818), 0);
  }
  // Spectacles and eye.
  PathEllipse(cr, -8, -11, 2.6, 2.6);
  SetColor(cr, Rgb(0x202020));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (p.blink) {
    cairo_move_to(cr, -9.5, -11);
    cairo_line_to(cr, -6.5, -11);
    cairo_stroke(cr);
  } else {
    PathEllipse(cr, -8.5, -11, 1, 1);
    cairo_fill(cr);
  }
  PathEllipse(cr, -11, -8, 1.6, 1.3); // nose
  FillLit(cr, Shade(kSkin, -0.1), -9.5, -6.5, 0.8);
  // Pith helmet.
  cairo_new_path(cr);
  cairo_arc(cr, -2, -15, 9.5, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillLit(cr, kHelmet, -25, -14, 1.5);
  PathEllipse(cr, -2, -15, 12, 2.2);
  FillLit(cr, Shade(kHelmet, -0.1), -17, -13, 1.3);
  cairo_rectangle(cr, -10, -17.5, 16, 1.8);
  FillFlat(cr, Rgb(0x6A4A28), 0);
  cairo_restore(cr);
  // Front arm, free to rest on the cane or to gesture; a raised arm bends at the elbow.
  const double sx = 38, sy = shoulderY + 2, hx = sx + p.armFrontX, hy = sy + p.armFrontY;
  const double ex = p.elbowSet ? sx + p.elbowX : (sx + hx) / 2, ey = p.elbowSet ? sy + p.elbowY : (sy + hy) / 2;
  Limb(cr, sx, sy, ex, ey, 5.5, kCoat);
  Limb(cr, ex, ey, hx, hy, 5, kCoat);
  const double len = std::max(1e-6, std::hypot(hx - ex, hy - ey));
  Hand(cr, hx, hy, (hx - ex) / len, (hy - ey) / len, p.hand);
}

TPose Pose(int picture, int frame) {
  const double ph = frame / 8.0 * 2 * M_PI;
  TPose p;
  switch (picture) {
  case 0: // talking, the free hand open in a gesture
    p.mouth = frame % 2 ? 0.9 : 0.2;
    p.armFrontX = -11 - 2 * std::sin(ph);
    p.armFrontY = 7 + 2 * std::cos(ph);
    p.hand = THand::Open;
    break;
  case 1: // pointing into the distance while he tells
    p.mouth = (frame % 3 == 0) ? 0.8 : 0.3;
    p.elbowSet = true;
    p.elbowX = -8;
    p.elbowY = 0;
    p.armFrontX = -17;
    p.armFrontY = -7 + std::sin(ph) * 1.5;
    p.hand = THand::Point;
    p.tilt = -0.1;
    break;
  case 2: // walking
    p.legFront = 0.55 * std::sin(ph);
    p.legBack = -0.55 * std::sin(ph);
    p.bob = std::fabs(std::cos(ph)) * 1.5;
    p.armFrontX = -6 - 4 * std::sin(ph);
    p.armBackX = -14 + 4 * std::sin(ph);
    break;
  case 3: // listening, both hands on the cane
    p.tilt = 0.05 * std::sin(ph);
    p.blink = frame == 5;
    break;
  case 4: // laughing
    p.bob = frame % 2 ? 1.5 : 0;
    p.tilt = 0.25;
    p.mouth = 1;
    p.armFrontX = -4;
    p.armFrontY = 12;
    break;
  default: // waving goodbye, the open hand raised beside his face
    p.elbowSet = true;
    p.elbowX = -11;
    p.elbowY = 0;
    p.armFrontX = -18 + 2.5 * std::sin(ph);
    p.armFrontY = -14;
    p.hand = THand::Open;
    p.mouth = 0.3;
    break;
  }
  return p;
}

// Intro letters glow gold on black; the intro adds them to the frame. The big initial leans right,
// towards the letters that follow it.
void Letter(cairo_t* cr, const std::string& text, int width, int height, bool alignRight = false) {
  // One size for all but the initial, so the title reads as one word whatever each box's width.
  TTextStyle s = LogoLettering(alignRight ? 80 : 60);
  s.outlineWidth = 3; // added onto black, a dark rim and a shadow would only be lost
  s.shadow = 0;
  const double cx = alignRight ? width - 4 - TextWidth(cr, text, s) / 2 : width / 2.0;
  cairo_save(cr);
  cairo_scale(cr, 1, 0.8);
  Glow(cr, cx, height / 2.0 / 0.8, s.size * 0.55, Rgb(0xFF9A30), 0.45);
  cairo_restore(cr);
  DrawTextCentered(cr, text, cx, height / 2.0, s);
}

} // namespace

ART_PAINTER(PaintProfessorTalking) { Professor(cr, Pose(0, pattern)); }
ART_PAINTER(PaintProfessorPointing) { Professor(cr, Pose(1, pattern)); }
ART_PAINTER(PaintProfessorWalking) { Professor(cr, Pose(2, pattern)); }
ART_PAINTER(PaintProfessorListening) { Professor(cr, Pose(3, pattern)); }
ART_PAINTER(PaintProfessorLaughing) { Professor(cr, Pose(4, pattern)); }
ART_PAINTER(PaintProfessorWaving) { Professor(cr, Pose(5, pattern)); }

ART_PAINTER(PaintIntroK) { Letter(cr, "K", width, height, true); }
ART_PAINTER(PaintIntroE) { Letter(cr, "E", width, height); }
ART_PAINTER(PaintIntroS) { Letter(cr, "S", width, height); }
ART_PAINTER(PaintIntroH) { Letter(cr, "H", width, height); }
ART_PAINTER(PaintIntroV) { Letter(cr, "V", width, height); }
ART_PAINTER(PaintIntroA) { Letter(cr, "A", width, height); }
ART_PAINTER(PaintIntroL) { Letter(cr, "L", width, height); }

ART_PAINTER(PaintIntroHat) {
  // The adventurer's hat, resting on the top of the H. The intro adds it to the frame like the letters, so
  // it keeps clear of the H's strokes (where the colours would add up and look see-through) and is drawn
  // bright enough to stand on its own against the black.
  const double cx = width / 2.0, brim = height - 2.5;
  Glow(cr, cx, brim - 6, width * 0.55, Rgb(0xFF9A30), 0.25);
  // Crown, pinched at the top, slightly narrower towards it.
  cairo_move_to(cr, cx - 11, brim - 3);
  cairo_curve_to(cr, cx - 12, brim - 11, cx - 11, brim - 19, cx - 7, brim - 22);
  cairo_curve_to(cr, cx - 3, brim - 20.5, cx + 3, brim - 20.5, cx + 7, brim - 22);
  cairo_curve_to(cr, cx + 11, brim - 19, cx + 12, brim - 11, cx + 11, brim - 3);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xF0B060), brim - 22, brim - 3, 1.6);
  // The dent along the crown's top.
  cairo_move_to(cr, cx - 5, brim - 18);
  cairo_curve_to(cr, cx - 1.5, brim - 16.5, cx + 1.5, brim - 16.5, cx + 5, brim - 18);
  SetColor(cr, Rgb(0xA06028));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Band.
  cairo_rectangle(cr, cx - 11.4, brim - 8, 22.8, 4);
  FillFlat(cr, Rgb(0xA85A28), 0);
  // Brim, its ends turned up a little.
  cairo_move_to(cr, 1.5, brim - 5.5);
  cairo_curve_to(cr, 9, brim - 3, width - 9, brim - 3, width - 1.5, brim - 5.5);
  cairo_curve_to(cr, width - 6, brim + 1, 6, brim + 1, 1.5, brim - 5.5);
  cairo_close_path(cr);
  FillLit(cr, Rgb(0xFFD080), brim - 5, brim + 1, 1.2);
}

ART_PAINTER(PaintIntroGem) {
  const double c = width / 2.0, cy = height / 2.0;
  Glow(cr, c, cy, c, Rgb(0x80E0FF), 0.6);
  const double gem[] = {c - 16, cy - 6, c - 8, cy - 16, c + 8, cy - 16, c + 16, cy - 6, c, cy + 18};
  PathPolygon(cr, gem, 5);
  FillLit(cr, Rgb(0x50C8F0), cy - 16, cy + 18, 2);
  const double facet[] = {c - 16, cy - 6, c + 16, cy - 6, c, cy + 18};
  PathPolygon(cr, facet, 3);
  SetColor(cr, Rgb(0x000000), 0.2);
  cairo_fill(cr);
  const double top[] = {c - 8, cy - 16, c + 8, cy - 16, c + 4, cy - 6, c - 4, cy - 6};
  PathPolygon(cr, top, 4);
  SetColor(cr, Rgb(0xFFFFFF), 0.6);
  cairo_fill(cr);
}

ART_PAINTER(PaintBackdropStrip) {
  // Dusk over a jungle ruin: sky, far hills, a temple, palms, and the path the two walk on.
  // The night sky darkens to black at the top, where the strip meets the black of the screen above it.
  cairo_rectangle(cr, 0, 0, width, height);
  FillVertical(cr, 0, height,
               {{0, Rgb(0x000000)}, {0.2, Rgb(0x1E1438)}, {0.35, Rgb(0x291A4C)}, {0.6, Rgb(0xD86B38)},
                {0.8, Rgb(0xFFBF66)}});
  Glow(cr, 300, 112, 40, Rgb(0xFFE8A0), 0.9);
  PathEllipse(cr, 300, 112, 14, 14);
  FillFlat(cr, Rgb(0xFFF0C0), 0);
  auto hills = [&](double base, double amp, std::uint32_t seed, const TRgb& c) {
    cairo_move_to(cr, 0, height);
    for (int x = 0; x <= width; x += 4) cairo_line_to(cr, x, base - amp * Fbm(seed, x / 60.0, 0.5, 3));
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
  };
  hills(130, 60, 1501, Rgb(0x4A2E48));
  // The temple on the far hill.
  const double stepped[] = {60, 110, 60, 96, 70, 96, 70, 84, 80, 84, 80, 72, 110, 72, 110, 84, 120, 84, 120, 96,
                            130, 96, 130, 110};
  PathPolygon(cr, stepped, 12);
  SetColor(cr, Rgb(0x3A2238));
  cairo_fill(cr);
  // A shrine with its dark doorway on the top platform, and the stair up the middle.
  cairo_rectangle(cr, 86, 62, 18, 10);
  SetColor(cr, Rgb(0x3A2238));
  cairo_fill(cr);
  cairo_rectangle(cr, 83, 60, 24, 3);
  cairo_fill(cr);
  cairo_rectangle(cr, 92, 65, 6, 7);
  SetColor(cr, Rgb(0x1A0E1A));
  cairo_fill(cr);
  for (double y = 74; y < 110; y += 3) {
    cairo_rectangle(cr, 89, y, 12, 1.2);
  }
  SetColor(cr, Rgb(0x4C3048));
  cairo_fill(cr);
  hills(160, 40, 1502, Rgb(0x2A2030));
  // Palms.
  for (int i = 0; i < 4; ++i) {
    const double x = 30 + i * 110 + (i % 2) * 25, h = 70 + (i % 3) * 14;
    cairo_move_to(cr, x, height - 14);
    cairo_curve_to(cr, x + 6, height - 14 - h * 0.5, x - 4, height - 14 - h * 0.8, x + 8, height - 14 - h);
    SetColor(cr, Rgb(0x1A1420));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
      cairo_save(cr);
      cairo_translate(cr, x + 8, height - 14 - h);
      cairo_rotate(cr, -M_PI / 2 + (k - 2.5) * 0.55);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, 10, -6, 22, -2, 28, 6);
      cairo_curve_to(cr, 20, 2, 10, 2, 0, 0);
      SetColor(cr, Rgb(0x1A1420));
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  // The path.
  cairo_rectangle(cr, 0, height - 14, width, 14);
  FillLit(cr, Rgb(0x5A4030), height - 14, height, 0);
  TArtRng rng(1503);
  Speckle(cr, rng, 0, height - 13, width, 12, Rgb(0x2A1A10), 60, 1.5, 0.7);
  for (int x = 0; x < width; x += 3) {
    cairo_move_to(cr, x, height - 13);
    cairo_line_to(cr, x + rng.Uniform(-2, 2), height - 13 - rng.Uniform(2, 7));
  }
  SetColor(cr, Rgb(0x2A3A1A));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The path's near edge sinks into shadow, where the strip meets the black below it.
  cairo_pattern_t* shadow = cairo_pattern_create_linear(0, height - 5, 0, height);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0.85);
  cairo_rectangle(cr, 0, height - 5, width, 5);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
}
