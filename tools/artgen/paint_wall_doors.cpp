// Imagelistwall: the doors (frames, locks, leaves of ordinary, start and exit doors) and the switch.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"

using namespace artkit;

namespace {

// The doorway every door shares: 44 wide, round-arched, standing on the cell's floor.
constexpr double kDoorL = 18, kDoorR = 62, kDoorSpring = 32, kDoorTop = 10;

// Appends the doorway outline to the current path without clearing it, so DoorFrame can combine it
// with a rectangle. The inset narrows the sides and the arch together: at 0 the radius is 22 and
// the crown sits at y 10, which is kDoorTop; at 1 they are 21 and y 11. The foot stays at y 80.
void PathDoorway(cairo_t* cr, double inset) {
  const double l = kDoorL + inset, r = kDoorR - inset, rad = (r - l) / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l, 80);
  cairo_line_to(cr, l, kDoorSpring);
  cairo_arc(cr, (l + r) / 2, kDoorSpring, rad, M_PI, 2 * M_PI);
  cairo_line_to(cr, r, 80);
  cairo_close_path(cr);
}

// Arch and jambs around the doorway, in the given stone.
void DoorFrame(cairo_t* cr, const TRgb& stone) {
  cairo_save(cr);
  // The rectangle and the doorway run in the same direction, so the default winding rule would
  // fill both. Even-odd turns the doorway into a hole, and the clip then keeps the stones out of
  // the opening.
  cairo_rectangle(cr, 8, 0, 64, 80);
  PathDoorway(cr, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // Jamb stones and voussoirs.
  for (int i = 0; i < 5; ++i) {
    // Five courses of 8.4 fill y 38 to 80 exactly. The blocks reach one pixel past the doorway
    // edge and the clip trims them. The two sides alternate their shades in opposite step.
    StoneBlock(cr, 8, 38 + i * 8.4, 11, 8.4, Shade(stone, (i % 2) * 0.08), 301 + i, 1.5, 0.2);
    StoneBlock(cr, 61, 38 + i * 8.4, 11, 8.4, Shade(stone, ((i + 1) % 2) * 0.08), 311 + i, 1.5, 0.2);
  }
  for (int i = 0; i < 7; ++i) {
    // Seven equal wedges span the half circle, and the middle one, i == 3, gets its own shade as
    // the keystone.
    const double a0 = M_PI + i * M_PI / 7, a1 = a0 + M_PI / 7;
    cairo_new_path(cr);
    cairo_arc(cr, 40, kDoorSpring + 6, 32, a0, a1);
    // Running the inner arc backwards closes the wedge as a ring segment instead of crossing over
    // itself.
    cairo_arc_negative(cr, 40, kDoorSpring + 6, 21, a1, a0);
    cairo_close_path(cr);
    FillLit(cr, Shade(stone, i == 3 ? 0.15 : (i % 2) * 0.07), 0, 40, 1.2);
  }
  // The clip must go before the threshold is drawn, because the slab runs from x 12 to 68 straight
  // across the opening.
  cairo_restore(cr);
  // Threshold.
  cairo_rectangle(cr, 12, 76, 56, 4);
  FillLit(cr, Shade(stone, -0.1), 76, 80, 1);
}

void Padlock(cairo_t* cr, const TRgb& metal) {
  // The shackle is one path stroked twice, wide and dark, then narrow and bright, which leaves a
  // rim of 1.15 on each side. The body comes afterwards and covers the shackle's ends.
  cairo_new_path(cr);
  cairo_arc(cr, 40, 48, 6, M_PI, 2 * M_PI);
  SetColor(cr, OutlineOf(metal));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke_preserve(cr);
  SetColor(cr, Shade(metal, 0.2));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  PathRoundRect(cr, 31, 47, 18, 15, 3);
  FillLit(cr, metal, 47, 62, 1.6);
  PathEllipse(cr, 40, 53, 2, 2);
  cairo_rectangle(cr, 39.2, 53, 1.6, 5);
  SetColor(cr, Shade(metal, -0.7));
  cairo_fill(cr);
}

// A plank door swinging inwards on its left hinge: open runs 0 (shut) to 8 (open).
void PlankLeaf(cairo_t* cr, int open, const TRgb& wood) {
  // The cosine foreshortens the leaf: its width is 42 at open 0, about 31 at 4 and about 4 at 8,
  // so a sliver remains when fully open.
  const double f = std::cos(open / 8.0 * M_PI * 0.47);
  const double l = kDoorL + 1, w = (kDoorR - kDoorL - 2) * f;
  // Not reached for open 0 to 8; a value of 9 would already make the width negative.
  if (w < 1) return;
  cairo_save(cr);
  PathDoorway(cr, 1);
  cairo_clip(cr);
  const TRgb c = Shade(wood, -(1 - f) * 0.45);
  cairo_rectangle(cr, l, 0, w, 80);
  FillLit(cr, c, kDoorTop, 80, 0);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, l + w * i / 4, 0);
    cairo_line_to(cr, l + w * i / 4, 80);
  }
  SetColor(cr, OutlineOf(c), 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int b = 0; b < 2; ++b) {
    cairo_rectangle(cr, l, 36 + b * 28, w, 4);
    FillLit(cr, Rgb(0x505058), 36 + b * 28, 40 + b * 28, 0.8);
  }
  if (open < 6) {
    PathEllipse(cr, l + w * 0.8, 58, 3 * f + 0.5, 3);
    SetColor(cr, Rgb(0x202020));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Start and exit: bronze double doors that part in the middle.
void BronzeLeaves(cairo_t* cr, int open) {
  // Width falls linearly from 21 at open 0 to 2.1 at open 8. Each leaf keeps its outer edge in
  // place, so the gap grows from the middle.
  const double half = (kDoorR - kDoorL) / 2 - 1, w = half * (1 - open / 8.0 * 0.9);
  cairo_save(cr);
  PathDoorway(cr, 1);
  cairo_clip(cr);
  const TRgb bronze = Rgb(0xB07A3C);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? kDoorL + 1 : kDoorR - 1 - w;
    cairo_rectangle(cr, x, 0, w, 80);
    FillLit(cr, bronze, kDoorTop, 80, 1.2);
    for (int k = 0; k < 3; ++k) {
      // At open 7 and 8 the leaf is narrower than the 6 pixels of margin, so the panel width is
      // held at zero.
      PathRoundRect(cr, x + 3, 24 + k * 18, std::max(0.0, w - 6), 13, 2);
      SetColor(cr, Shade(bronze, -0.35), 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

} // namespace

ART_PAINTER(PaintDoorFrames) {
  switch (pattern) {
  case 0: DoorFrame(cr, Rgb(0x9C968A)); break;
  case 1: Padlock(cr, Rgb(0xC8D0DC)); break;
  case 2: Padlock(cr, Rgb(0xF0C040)); break;
  case 3: // start: a green-lit frame
    DoorFrame(cr, Rgb(0x8AA07C));
    PathEllipse(cr, 40, 7, 6, 5);
    FillLit(cr, Rgb(0x60FF70), 2, 12, 1.4);
    break;
  case 4: { // exit: red-lit frame with its sign
    DoorFrame(cr, Rgb(0xA88C7C));
    PathRoundRect(cr, 22, 0, 36, 13, 3);
    FillLit(cr, Rgb(0x602018), 0, 13, 1.4);
    TTextStyle s;
    s.face = TFace::Condensed;
    s.size = 10;
    s.top = Rgb(0xFFFF80);
    s.bottom = Rgb(0xFF9030);
    s.outlineWidth = 0;
    DrawTextCentered(cr, "EXIT", 40, 6.5, s);
    break;
  }
  default: { // the dark doorway behind the leaf
    PathDoorway(cr, 0);
    FillVertical(cr, kDoorTop, 80, {{0, Rgb(0x050508)}, {1, Rgb(0x1A1412)}});
    break;
  }
  }
}

ART_PAINTER(PaintDoorLeaf) {
  PlankLeaf(cr, pattern, Rgb(0x8A5A32));
}

ART_PAINTER(PaintGateLeaf) {
  BronzeLeaves(cr, pattern);
}

ART_PAINTER(PaintSwitch) {
  // Pattern 1 is the locked picture; any other value draws the ready one.
  const bool locked = pattern == 1;
  PathRoundRect(cr, 24, 30, 32, 44, 5);
  FillLit(cr, Rgb(0x7A7A86), 30, 74, 1.8);
  PathRoundRect(cr, 36, 40, 8, 26, 3);
  SetColor(cr, Rgb(0x202026));
  cairo_fill(cr);
  // Lever: up and ready, or held down while locked.
  const double tipY = locked ? 70 : 34;
  cairo_move_to(cr, 40, 53);
  cairo_line_to(cr, 50, tipY);
  SetColor(cr, Rgb(0x141414));
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, Rgb(0xB0B0BA));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PathEllipse(cr, 50, tipY, 5, 5);
  FillLit(cr, locked ? Rgb(0xD03020) : Rgb(0x40D050), tipY - 5, tipY + 5, 1.4);
  Glow(cr, 40, 24, 9, locked ? Rgb(0xFF4030) : Rgb(0x60FF70), 0.8);
  PathEllipse(cr, 40, 24, 4, 4);
  FillLit(cr, locked ? Rgb(0xFF5040) : Rgb(0x70FF80), 20, 28, 1.2);
}

