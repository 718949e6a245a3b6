// Imagelistwall: torch and halo, glows, ropes, wall overlays and the small decorations.
#include <cmath>

#include "artgen/ArtKit.h"
#include "artgen/ArtPainters.h"
#include "artgen/ArtWorlds.h"

using namespace artkit;

ART_PAINTER(PaintFloorDecor) {
  // Seeding from the pattern gives each variant its own sequence. Adding or removing a draw inside
  // a case shifts the random values that follow it in that picture.
  TArtRng rng(400 + static_cast<std::uint64_t>(pattern));
  const TRgb bone = Rgb(0xE6DCC4), rock = Rgb(0x8A8478);
  switch (pattern) {
  case 0: { // skull and a bone
    // The bone is built level around its own middle and then tilted. The restore brings back
    // upright cell coordinates for the skull.
    cairo_save(cr);
    cairo_translate(cr, 52, 72);
    cairo_rotate(cr, 0.3);
    cairo_rectangle(cr, -12, -2, 24, 4);
    PathEllipse(cr, -12, 0, 3, 3.5);
    PathEllipse(cr, 12, 0, 3, 3.5);
    FillLit(cr, bone, -4, 4, 1.3);
    cairo_restore(cr);
    PathEllipse(cr, 30, 66, 11, 10);
    cairo_rectangle(cr, 23, 68, 14, 10);
    FillLit(cr, bone, 56, 78, 1.5);
    PathEllipse(cr, 26, 67, 3, 3.5);
    PathEllipse(cr, 34, 67, 3, 3.5);
    SetColor(cr, Rgb(0x201810));
    cairo_fill(cr);
    break;
  }
  case 1: // rubble
    for (int i = 0; i < 6; ++i) {
      // The centre lies 0.7 r above the floor and the half height is also 0.7 r, so each stone
      // rests on y 80 whatever its size. With r 10 it spans y 66 to 80.
      const double x = 14 + i * 10 + rng.Uniform(-3, 3), r = rng.Uniform(5, 10);
      PathEllipse(cr, x, 80 - r * 0.7, r, r * 0.7);
      FillLit(cr, Shade(rock, rng.Uniform(-0.2, 0.1)), 80 - r * 1.4, 80, 1.3);
    }
    break;
  case 2: case 7: { // grass tuft or fern
    const TRgb g = pattern == 2 ? Rgb(0x7CA040) : Rgb(0x4E8A3A);
    for (int i = 0; i < 9; ++i) {
      // The base x steps evenly while the tip leans up to 16 pixels either way. Pattern 7 may grow
      // to 34 high, pattern 2 to 26.
      const double x = 26 + i * 3.6, tip = x + rng.Uniform(-16, 16), h = rng.Uniform(14, pattern == 2 ? 26 : 34);
      cairo_move_to(cr, x - 2, 80);
      cairo_curve_to(cr, x, 80 - h * 0.5, tip, 80 - h * 0.8, tip, 80 - h);
      cairo_curve_to(cr, tip + 1, 80 - h * 0.7, x + 2, 80 - h * 0.4, x + 2.5, 80);
      cairo_close_path(cr);
      FillLit(cr, Shade(g, rng.Uniform(-0.15, 0.15)), 80 - h, 80, 1);
    }
    break;
  }
  case 3: // mushrooms
    for (int i = 0; i < 3; ++i) {
      // The middle mushroom stands out: heights are 10, 18, 10 and cap radii 7, 10, 7.
      const double x = 26 + i * 14, h = 10 + (i % 2) * 8, r = 7 + (i == 1) * 3;
      cairo_rectangle(cr, x - 2, 80 - h, 4, h);
      FillLit(cr, Rgb(0xE8E0CC), 80 - h, 80, 1);
      cairo_new_path(cr);
      cairo_arc(cr, x, 80 - h, r, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      FillLit(cr, Rgb(0xC83C30), 80 - h - r, 80 - h, 1.3);
      Speckle(cr, rng, x - r * 0.7, 80 - h - r * 0.8, r * 1.4, r * 0.6, Rgb(0xFFFFFF), 3, 1.3, 0.9);
    }
    break;
  case 4: // candles
    for (int i = 0; i < 3; ++i) {
      // The remainder gives 0, 1, 2 for the three candles, so their heights are 14, 20 and 26.
      const double x = 28 + i * 12, h = 14 + ((i * 7) % 3) * 6;
      cairo_rectangle(cr, x - 3, 80 - h, 6, h);
      FillLit(cr, Rgb(0xF0E8C8), 80 - h, 80, 1);
      Glow(cr, x, 80 - h - 5, 9, Rgb(0xFFC040), 0.5);
      // The flame's half height equals its offset of 4, so its lower end touches the top of the
      // candle. The glow is painted first and lies behind it.
      PathEllipse(cr, x, 80 - h - 4, 2, 4);
      FillFlat(cr, Rgb(0xFFE070), 0);
    }
    break;
  case 5: { // broken pot
    cairo_move_to(cr, 22, 80);
    // The straight lines down to (38, 66) and up again cut the jagged notch in the rim between the
    // two curved sides.
    cairo_curve_to(cr, 16, 66, 24, 56, 34, 58);
    cairo_line_to(cr, 38, 66);
    cairo_line_to(cr, 44, 60);
    cairo_curve_to(cr, 52, 64, 54, 72, 50, 80);
    cairo_close_path(cr);
    FillLit(cr, Rgb(0xB06A40), 56, 80, 1.5);
    const double shard[] = {56, 80, 62, 72, 70, 76, 68, 80};
    PathPolygon(cr, shard, 4);
    FillLit(cr, Rgb(0xB06A40), 72, 80, 1.2);
    break;
  }
  case 6: // crystals
    // Subtracting 1.5 centres the four values around zero: -0.45, -0.15, 0.15 and 0.45, a
    // symmetrical spread across the cluster.
    for (int i = 0; i < 4; ++i)
      Crystal(cr, 32 + i * 6, 80, rng.Uniform(12, 24), 3.5, (i - 1.5) * 0.3, Rgb(0x9AD0E8));
    break;
  default: // ribs and bones
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, 30 + i * 7, 78);
      // The ribs start 7 pixels apart but end 5 apart, so they draw together towards the top.
      // Their feet at y 78 are covered by the bar painted after the loop.
      cairo_curve_to(cr, 26 + i * 7, 66, 34 + i * 7, 62, 40 + i * 5, 62);
      SetColor(cr, OutlineOf(bone));
      cairo_set_line_width(cr, 4.5);
      cairo_stroke_preserve(cr);
      SetColor(cr, bone);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    cairo_rectangle(cr, 20, 75, 40, 4);
    FillLit(cr, bone, 75, 79, 1.2);
    break;
  }
}

ART_PAINTER(PaintTorch) {
  // Wall plate, stick and cup; the flame is a particle that rises from the cup (its 32-pixel
  // picture starts 18 right and 27 down of the cell, so the cup sits under x 34).
  PathRoundRect(cr, 27, 62, 14, 16, 3);
  FillLit(cr, Rgb(0x5A5A62), 62, 78, 1.4);
  // Plate, stick, cup and ember all have x 34 as their middle, which is also the middle of the
  // flame picture: 18 + 32 / 2. Shifting one part means shifting them all.
  const double stick[] = {31, 56, 37, 56, 36, 74, 32, 74};
  PathPolygon(cr, stick, 4);
  FillLit(cr, Rgb(0x7A4C28), 56, 74, 1.3);
  const double cup[] = {23, 46, 45, 46, 40, 57, 28, 57};
  PathPolygon(cr, cup, 4);
  FillLit(cr, Rgb(0x787884), 46, 57, 1.5);
  Glow(cr, 34, 46, 10, Rgb(0xFFA030), 0.8);
  // The ember ellipse is 19 wide against a cup mouth of 22, so a metal rim stays visible on both
  // sides.
  PathEllipse(cr, 34, 46, 9.5, 2.5);
  FillFlat(cr, Rgb(0xFFC050), 0);
}

// Unlike the painters here that work in fixed 80-pixel cell coordinates, this one takes its centre
// and radius from the picture size, so the light reaches the left and right edges at any width.
ART_PAINTER(PaintTorchHalo) {
  Glow(cr, width / 2.0, height / 2.0, width / 2.0, Rgb(0xFFC070), 1.0);
}

ART_PAINTER(PaintBonusGlow) {
  // The pattern is used directly as an index into kArtWorlds, so it must be a valid world number.
  const TRgb c = Mix(Rgb(0xFFD860), kArtWorlds[pattern].glow, 0.25);
  Glow(cr, 40, 40, 38, c, 0.8);
  TArtRng rng(500 + static_cast<std::uint64_t>(pattern));
  for (int i = 0; i < 5; ++i) {
    // Centres stay within 16 to 64 and arms are at most 6 long, so no sparkle comes closer than 10
    // pixels to the cell's edge.
    const double x = rng.Uniform(16, 64), y = rng.Uniform(16, 64), r = rng.Uniform(3, 6);
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x, y + r);
    SetColor(cr, Rgb(0xFFF4C0), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

ART_PAINTER(PaintWorldGlow) {
  Glow(cr, 40, 40, 40, kArtWorlds[pattern].glow, 0.9);
  // The seed base differs from the 500 in PaintBonusGlow, so the same world does not get the same
  // scatter in both pictures.
  TArtRng rng(520 + static_cast<std::uint64_t>(pattern));
  for (int i = 0; i < 6; ++i)
    Glow(cr, rng.Uniform(12, 68), rng.Uniform(12, 68), rng.Uniform(3, 6), Shade(kArtWorlds[pattern].glow, 0.5), 1.0);
}

namespace {

// A twisted rope down the middle of the cell; the twist repeats every 8 pixels so cells stack seamlessly.
void RopeStrand(cairo_t* cr, double top, double bottom, const TRgb& c) {
  cairo_rectangle(cr, 37, top, 6, bottom - top);
  FillFlat(cr, c, 0);
  // The outlines are two separate side lines rather than a stroked rectangle. A line across the
  // top or bottom would show as a seam wherever two rope cells meet. At width 1.5 they lie just
  // outside the 37 to 43 body.
  cairo_move_to(cr, 36.25, top);
  cairo_line_to(cr, 36.25, bottom);
  cairo_move_to(cr, 43.75, top);
  cairo_line_to(cr, 43.75, bottom);
  SetColor(cr, OutlineOf(c));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  // The clip trims the slanted twist lines to the body and to the requested top and bottom.
  cairo_rectangle(cr, 37, top, 6, bottom - top);
  cairo_clip(cr);
  // The twist is counted from the cell and not from top. A strand that starts at 10 or ends at 60
  // therefore still matches its neighbours, since 80 is ten full repeats.
  for (double y = -8; y < 88; y += 8) {
    cairo_move_to(cr, 37, y);
    cairo_line_to(cr, 43, y + 5);
  }
  SetColor(cr, Shade(c, -0.45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The highlight follows each dark groove 2 pixels lower and stops short at x 41, so the right
  // side of the rope stays darker.
  for (double y = -8; y < 88; y += 8) {
    cairo_move_to(cr, 37, y + 2);
    cairo_line_to(cr, 41, y + 5.3);
  }
  SetColor(cr, Shade(c, 0.4), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

} // namespace

ART_PAINTER(PaintRope) {
  const TRgb hemp = Rgb(0xC09A5A), vine = Rgb(0x5C8A34);
  switch (pattern) {
  case 2: case 9: // a knot
    RopeStrand(cr, 0, 80, hemp);
    PathEllipse(cr, 40, pattern == 2 ? 44 : 20, 6, 5);
    FillLit(cr, hemp, 38, 50, 1.4);
    break;
  case 3: // hook and ring at the top
    // The strand starts at 10 while the ring reaches down to 12, so the ring, painted last, covers
    // the rope's cut end.
    RopeStrand(cr, 10, 80, hemp);
    PathEllipse(cr, 40, 6, 6, 6);
    SetColor(cr, Rgb(0x202020));
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb(0x9A9AA6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    break;
  case 4: // frayed end
    RopeStrand(cr, 0, 60, hemp);
    for (int i = 0; i < 5; ++i) {
      // The five fibres leave the rope 1.2 apart and end 2.5 apart, which fans them out. Their
      // ends alternate between y 68 and 71.
      cairo_move_to(cr, 38 + i * 1.2, 60);
      cairo_line_to(cr, 35 + i * 2.5, 68 + (i % 2) * 3);
    }
    SetColor(cr, Shade(hemp, -0.2));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    break;
  case 5: case 6: { // vine
    RopeStrand(cr, 0, 80, vine);
    if (pattern == 6)
      for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Each leaf turns around its stem: the ellipse is centred 7 above the origin with half
        // height 7, so its base sits on the vine. Even leaves lean left and odd ones right. Four
        // steps of 20 fill the cell, so the pattern continues into the next one.
        cairo_translate(cr, 40, 10 + i * 20);
        cairo_rotate(cr, i % 2 ? 0.9 : -0.9);
        PathEllipse(cr, 0, -7, 3.5, 7);
        FillLit(cr, Shade(vine, 0.15), -14, 0, 1);
        cairo_restore(cr);
      }
    break;
  }
  case 7: // chain
    for (int i = 0; i < 8; ++i) {
      // Links are 14 long but placed 10 apart, so neighbours overlap by 4. Wide links seen from
      // the front alternate with narrow ones seen edge-on, both centred on x 40. Eight links make
      // 80 pixels, and the even count keeps the alternation going across stacked cells.
      if (i % 2 == 0) PathRoundRect(cr, 36, i * 10 - 2, 8, 14, 4);
      else PathRoundRect(cr, 39, i * 10 - 2, 2, 14, 1);
      SetColor(cr, Rgb(0x181818));
      cairo_set_line_width(cr, 3.5);
      cairo_stroke_preserve(cr);
      SetColor(cr, Rgb(0xA0A0AC));
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    }
    break;
  case 8: // a thicker hawser
    RopeStrand(cr, 0, 80, Shade(hemp, -0.15));
    break;
  default:
    RopeStrand(cr, 0, 80, pattern == 1 ? Shade(hemp, -0.06) : hemp);
    break;
  }
}

namespace {

// The environments whose decorated walls carry overlay value 200 + n (the ranges the stage setup
// rolls overlap, so a few overlays belong to two environments): first and second, -1 when only one.
struct TOverlayOwners {
  // The default of 7 is what an n outside every range gets, that is 27 and above or a negative
  // one.
  int first = 7, second = -1;
};

TOverlayOwners OverlayWorlds(int n) {
  const int first[8] = {0, 5, 9, 12, 16, 18, 21, 24};
  const int count[8] = {6, 5, 5, 4, 4, 3, 3, 3};
  TOverlayOwners owners;
  bool found = false;
  for (int e = 0; e < 8; ++e) {
    // Each environment owns the half-open range from first[e] to first[e] + count[e]. For n 5,
    // environment 0 covers 0 to 5 and environment 1 covers 5 to 9, so first is 0 and second is 1.
    // The shared values are 5, 12, 13, 18 and 19, and none has three owners, so two fields are
    // enough.
    if (n < first[e] || n >= first[e] + count[e]) continue;
    if (!found) owners.first = e;
    else owners.second = e;
    found = true;
  }
  return owners;
}

// Additive light on a wall block: only what is bright shows.
void Overlay(cairo_t* cr, int n) {
  const TOverlayOwners owners = OverlayWorlds(n);
  // An overlay two environments share must not show one world's lava or crystals on the other's
  // walls: it becomes a carved sign with pale gold inlay, which suits any wall (a mix of the two
  // glows came out pink in the temple of fire).
  const int env = owners.second < 0 ? owners.first : 0;
  const TRgb c = owners.second < 0 ? kArtWorlds[env].glow : Rgb(0xFFD890);
  TArtRng rng(600 + static_cast<std::uint64_t>(n));
  switch (env) {
  case 0: case 3: case 7: { // glowing carved signs
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    // The citadel's decorated block carries a gold diamond: its sign is inlaid inside the diamond
    // rather than glowing across its frame.
    const double size = env == 7 ? 0.55 : 1.0;
    cairo_scale(cr, size, size);
    // The sign follows from n, not from the random generator. The citadel's 24, 25 and 26 give
    // signs 0, 1 and 2, and the shared 19 gives sign 3.
    const int sign = n % 4;
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (sign == 0) { // an eye: a ringed circle with a line through it read as a gun sight
      cairo_move_to(cr, -18, 0);
      cairo_curve_to(cr, -8, -14, 8, -14, 18, 0);
      cairo_curve_to(cr, 8, 14, -8, 14, -18, 0);
      cairo_close_path(cr);
      PathEllipse(cr, 0, 0, 4, 4);
      cairo_move_to(cr, -4, 9);
      cairo_line_to(cr, -9, 21);
    } else if (sign == 1) {
      cairo_move_to(cr, -14, 14);
      cairo_line_to(cr, 0, -16);
      cairo_line_to(cr, 14, 14);
      cairo_close_path(cr);
      PathEllipse(cr, 0, 4, 4, 4);
    } else if (sign == 2) {
      PathEllipse(cr, 0, -8, 8, 9);
      cairo_move_to(cr, 0, 1);
      cairo_line_to(cr, 0, 22);
      cairo_move_to(cr, -12, 8);
      cairo_line_to(cr, 12, 8);
    } else {
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -16, -12 + i * 12);
        cairo_curve_to(cr, -6, -20 + i * 12, 6, -4 + i * 12, 16, -12 + i * 12);
      }
    }
    // Whichever sign was built above is still the current path here. It is stroked as a broad dim
    // band, then as a thin bright core. Line widths follow the scale, so at 0.55 the 7 becomes
    // 3.85.
    SetColor(cr, Shade(c, -0.5), 0.8);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    break;
  }
  // Reached for n 6 to 9 and 16 to 17; the shared 5, 18 and 19 of these environments have already
  // become signs.
  case 1: case 4: // glittering crystals
    for (int i = 0; i < 3; ++i)
      Crystal(cr, rng.Uniform(20, 60), rng.Uniform(46, 70), rng.Uniform(16, 30), rng.Uniform(3, 6),
              rng.Uniform(-0.6, 0.6), Shade(c, -0.2));
    for (int i = 0; i < 5; ++i) Glow(cr, rng.Uniform(10, 70), rng.Uniform(10, 70), rng.Uniform(3, 7), c, 1);
    break;
  case 2: case 5: { // embers and lava seams
    for (int k = 0; k < 3; ++k) {
      // Each seam has its own generator. Since k stays below 7, n * 7 + k is different for every
      // overlay and seam.
      TArtRng path(620 + static_cast<std::uint64_t>(n * 7 + k));
      const double x = path.Uniform(10, 70), y = path.Uniform(6, 70);
      TArtRng again = path;
      // The copy must be taken after x and y are drawn and before the first Crack. Both calls then
      // start from the same random state, so the thin bright line runs along the middle of the
      // broad one.
      Crack(cr, path, x, y, 36, Shade(c, -0.4), 5);
      Crack(cr, again, x, y, 36, Shade(c, 0.5), 1.5);
    }
    break;
  }
  default: // glowing fungus
    for (int i = 0; i < 5; ++i) {
      const double x = rng.Uniform(14, 66), y = rng.Uniform(20, 70), r = rng.Uniform(4, 8);
      // The halo is 2.2 times the cap's radius and is painted first, so the half-disc cap stays
      // crisp on top.
      Glow(cr, x, y, r * 2.2, c, 0.6);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetColor(cr, Shade(c, 0.3));
      cairo_fill(cr);
    }
    break;
  }
}

} // namespace

ART_PAINTER(PaintWallOverlayA) { Overlay(cr, pattern); }
// The offsets 0, 9 and 18 join the three painters into one numbering. With patterns 0 to 8 in each
// they cover n 0 to 26, the same span as the ranges in OverlayWorlds.
ART_PAINTER(PaintWallOverlayB) { Overlay(cr, 9 + pattern); }
ART_PAINTER(PaintWallOverlayC) { Overlay(cr, 18 + pattern); }

ART_PAINTER(PaintFaintDecor) {
  TArtRng rng(700 + static_cast<std::uint64_t>(pattern));
  const TRgb pale = Rgb(0xD8D8D0);
  // Colour and line width set here are the defaults for the cases below; a case that needs another
  // value sets it before it paints.
  SetColor(cr, pale, 0.8);
  cairo_set_line_width(cr, 1.2);
  switch (pattern) {
  case 0: // cobweb in the corner
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, 0, 0);
      // Five threads 0.39 radians apart reach 1.56, just under a quarter turn, so the web fills
      // the corner from the top edge to the left edge.
      cairo_line_to(cr, 60 * std::cos(i * 0.39), 60 * std::sin(i * 0.39));
    }
    for (int r = 12; r < 60; r += 12) {
      cairo_move_to(cr, r, 0);
      // The cross threads reuse the same angles, so their corners land on the spokes. The move to
      // (r, 0) is already the point for i 0, hence the start at 1.
      for (int i = 1; i < 5; ++i) cairo_line_to(cr, r * std::cos(i * 0.39), r * std::sin(i * 0.39));
    }
    cairo_stroke(cr);
    break;
  case 1: Crack(cr, rng, 10, 10, 80, pale, 1.5); break;
  case 2: // rune ring
    PathEllipse(cr, 40, 40, 24, 24);
    PathEllipse(cr, 40, 40, 18, 18);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      cairo_move_to(cr, 40 + 19 * std::cos(a), 40 + 19 * std::sin(a));
      // Each tick runs from radius 19 to 23, inside the band between the two rings, and the extra
      // 0.2 radians slants it.
      cairo_line_to(cr, 40 + 23 * std::cos(a + 0.2), 40 + 23 * std::sin(a + 0.2));
    }
    cairo_stroke(cr);
    break;
  case 3: // hand print
    PathEllipse(cr, 40, 48, 9, 11);
    // Palm, fingers and thumb are collected in one path and filled once. Filling them separately
    // at 0.6 opacity would leave denser patches where they overlap.
    for (int i = 0; i < 4; ++i) PathEllipse(cr, 31 + i * 6, 32, 2.4, 7);
    PathEllipse(cr, 51, 46, 2.4, 6);
    SetColor(cr, pale, 0.6);
    cairo_fill(cr);
    break;
  case 4: // water streaks
    for (int i = 0; i < 4; ++i) {
      const double x = 16 + i * 16 + rng.Uniform(-4, 4);
      cairo_move_to(cr, x, 0);
      cairo_curve_to(cr, x + 2, 30, x - 2, 50, x, rng.Uniform(50, 78));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    break;
  case 5: { // light falling from above
    // Additive, so fading to black fades the light out.
    const double ray[] = {26, 0, 42, 0, 62, 80, 30, 80};
    PathPolygon(cr, ray, 4);
    FillVertical(cr, 0, 80, {{0, Rgb(0x807C70)}, {1, Rgb(0x000000)}});
    break;
  }
  case 6: // hanging chains
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 6; ++i) {
        // Odd links are 3 narrower and shifted by 1.5, which keeps both kinds on the same centre
        // line. A pitch of 9 with length 11 overlaps them by 2, and the chain ends at y 56.
        PathRoundRect(cr, 22 + k * 30 + (i % 2) * 1.5, i * 9, 5 - (i % 2) * 3, 11, 2);
        cairo_stroke(cr);
      }
    break;
  case 7: // sun carving
    PathEllipse(cr, 40, 40, 10, 10);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6;
      // The rays start at radius 14, leaving a gap of 4 around the disc of radius 10.
      cairo_move_to(cr, 40 + 14 * std::cos(a), 40 + 14 * std::sin(a));
      cairo_line_to(cr, 40 + 22 * std::cos(a), 40 + 22 * std::sin(a));
    }
    cairo_stroke(cr);
    break;
  case 8: // tally scratches
    for (int g = 0; g < 2; ++g) {
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 18 + g * 28 + i * 5, 30);
        cairo_line_to(cr, 17 + g * 28 + i * 5, 50);
      }
      // The slash runs from x 15 to 38 and so crosses all four strokes, which stand at about 18 to
      // 33. It makes each group a count of five.
      cairo_move_to(cr, 15 + g * 28, 46);
      cairo_line_to(cr, 38 + g * 28, 34);
    }
    cairo_stroke(cr);
    break;
  default: // a blind arch
    cairo_move_to(cr, 20, 80);
    cairo_line_to(cr, 20, 36);
    // The arc starts where the left side ended, so the outline runs on without a break. The path
    // is left open, so no line is drawn along the floor.
    cairo_arc(cr, 40, 36, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, 60, 80);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    break;
  }
}
