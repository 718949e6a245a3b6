// Imagelistmonster items: eight treasures and the heart, four drinks, moneysacks, map, bullets, rocket,
// the two keys, the money pot and the spinning gem. Items stand on the floor of their cell.
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {

// Each painter makes an empty TFigure, picks a builder by pattern, lets it append parts, and then
// calls Draw once; only the gem computes its parts in the painter itself. Builders share nothing
// but these colours and the figure passed in. Their coordinates are fixed, mostly centred on x =
// 40 with the base near y = 76, and the painters ignore width and height, so resizing a cell does
// not rescale an item. Parts are added from back to front, so moving an Add call can hide a detail
// behind a larger shape.
const TRgb kGold = Rgb(0xE8B830);
const TRgb kSilver = Rgb(0xC8CCD4);
const TRgb kRuby = Rgb(0xD02030);
const TRgb kEmerald = Rgb(0x20B060);
const TRgb kSapphire = Rgb(0x3060E0);

// A white glint: the light from above catching a surface.
void Glint(TFigure& fig, double x, double y, double r) { fig.AddFlat(Ellipse(x, y, r, r * 0.7), Rgb(0xFFFFFF), 0.85, false); }

void Crown(TFigure& f) {
  f.Add(Poly({{22, 72}, {20, 48}, {29, 58}, {34, 44}, {40, 56}, {46, 44}, {51, 58}, {60, 48}, {58, 72}}), kGold, 44, 72);
  f.Add(Box(21, 66, 38, 8, 2), Shade(kGold, -0.1), 66, 74);
  // The comparison with 40 is exact because the list holds that very value; it gives the middle
  // stone the sapphire and the outer two rubies.
  for (double x : {29.0, 40.0, 51.0}) f.Add(Ellipse(x, 70, 2.8, 2.4), x == 40 ? kSapphire : kRuby, 67, 73);
  // Each ball is centred one unit above a tip of the outline, such as (34, 43) over (34, 44), so
  // moving a tip means moving its ball too.
  for (TPt p : {TPt{20, 47}, TPt{34, 43}, TPt{46, 43}, TPt{60, 47}}) f.Add(Ellipse(p.x, p.y, 2.2, 2.2), kGold, 41, 49);
  Glint(f, 27, 52, 1.6);
}
void Goblet(TFigure& f) {
  f.Add(Ellipse(40, 75, 11, 3), kSilver, 72, 78);
  f.Add(Poly({{38, 74}, {37, 60}, {43, 60}, {42, 74}}), kSilver, 60, 74);
  f.Add(Blob({{26, 38}, {54, 38}, {51, 52}, {43, 61}, {37, 61}, {29, 52}}), kSilver, 38, 61);
  // This darker ellipse is the open mouth. Its half-width of 14 spans x 26 to 54, exactly the top
  // edge of the bowl, so the two must change together.
  f.Add(Ellipse(40, 38, 14, 3.2), Shade(kSilver, -0.35), 35, 41);
  f.Add(Ellipse(40, 50, 3, 3), kRuby, 47, 53);
  Glint(f, 31, 44, 2);
}
void Amulet(TFigure& f) {
  f.AddFlat([](cairo_t* c) {
    // The chain is a filled band, not a stroke: the outer arc runs over the top at radius 17 and
    // the next one returns at radius 15, enclosing a strip 2 units wide. The return must be
    // arc_negative, since a forward arc would sweep round the bottom instead.
    cairo_arc(c, 40, 46, 17, M_PI * 0.9, M_PI * 2.1);
    cairo_arc_negative(c, 40, 46, 15, M_PI * 2.1, M_PI * 0.9);
    cairo_close_path(c);
  }, kGold);
  f.Add(Blob({{40, 48}, {53, 56}, {49, 70}, {40, 76}, {31, 70}, {27, 56}}), kGold, 48, 76);
  f.Add(Blob({{40, 53}, {48, 59}, {45, 68}, {40, 71}, {35, 68}, {32, 59}}), kEmerald, 53, 71);
  Glint(f, 36, 58, 1.8);
}
void Vase(TFigure& f) {
  f.Add(Blob({{34, 40}, {46, 40}, {44, 46}, {54, 58}, {50, 72}, {40, 76}, {30, 72}, {26, 58}, {36, 46}}), kGold, 40, 76);
  f.Add(Ellipse(40, 40, 8, 2.4), Shade(kGold, -0.3), 38, 42);
  f.Add(Box(27, 56, 26, 4, 1), kSapphire, 56, 60);
  Glint(f, 33, 54, 2);
}
void Coins(TFigure& f) {
  for (int i = 0; i < 6; ++i) {
    // The stack climbs from y = 72 to y = 51 while x alternates between 36 and 38, so it looks
    // hand-piled; the top coin is pulled back to 37.
    const double y = 72 - i * 4.2, x = 36 + (i % 2) * 2 - (i == 5 ? 1 : 0);
    f.Add(Ellipse(x, y, 11, 3.4), kGold, y - 3, y + 3);
  }
  for (int i = 0; i < 3; ++i) f.Add(Ellipse(52 + i * 1.5, 73 - i * 4, 8, 2.8), Shade(kGold, -0.05), 66, 76);
  Glint(f, 31, 50, 1.6);
}
void Ingot(TFigure& f) {
  f.Add(Poly({{18, 74}, {62, 74}, {55, 60}, {25, 60}}), kGold, 60, 74);
  // The lower edge repeats the front face's upper edge, (25, 60) to (55, 60), so the lighter top
  // meets it without a gap.
  f.Add(Poly({{25, 60}, {55, 60}, {50, 52}, {30, 52}}), Shade(kGold, 0.25), 52, 60);
  f.Add(Poly({{26, 66}, {54, 66}, {52, 62}, {28, 62}}), Shade(kGold, -0.15), 62, 66);
  Glint(f, 33, 55, 1.8);
}
void Idol(TFigure& f) {
  f.Add(Box(28, 68, 24, 8, 2), Shade(kGold, -0.2), 68, 76);
  f.Add(Blob({{33, 68}, {31, 50}, {35, 44}, {45, 44}, {49, 50}, {47, 68}}), kGold, 44, 68);
  f.Add(Ellipse(40, 38, 8, 8.5), kGold, 30, 46);
  f.Add(Poly({{31, 33}, {40, 24}, {49, 33}}), kGold, 24, 34);
  f.AddFlat(Ellipse(37, 38, 1.5, 1.2), kRuby, 1, false);
  f.AddFlat(Ellipse(43, 38, 1.5, 1.2), kRuby, 1, false);
  Glint(f, 35, 34, 1.5);
}
void Chest(TFigure& f) {
  f.Add(Box(18, 56, 44, 20, 2), Rgb(0x7A4422), 56, 76);
  f.Add(Blob({{18, 57}, {22, 48}, {40, 45}, {58, 48}, {62, 57}}), Rgb(0x8A5028), 45, 57);
  // The straps start at y = 47 and run 29 units down to 76, crossing both lid and body, so they
  // have to follow both.
  for (double x : {20.0, 56.0}) f.Add(Box(x, 47, 4, 29, 1), kGold, 47, 76);
  f.Add(Box(36, 58, 8, 8, 1), kGold, 58, 66);
  for (double x : {26.0, 33.0, 47.0, 53.0}) f.Add(Ellipse(x, 46, 3.5, 2.2), kGold, 44, 48);
  f.Add(Ellipse(40, 44, 2.6, 2.6), kRuby, 42, 47);
  Glint(f, 28, 50, 1.5);
}
void Heart(TFigure& f) {
  f.Add([](cairo_t* c) {
    // The outline starts and ends at the bottom point, with the cleft at (40, 46). Control points
    // mirror about x = 40, for example 18 with 62 and 30 with 50, so a change to one lobe needs
    // its twin on the other.
    cairo_move_to(c, 40, 75);
    cairo_curve_to(c, 18, 60, 18, 38, 30, 38);
    cairo_curve_to(c, 36, 38, 39, 42, 40, 46);
    cairo_curve_to(c, 41, 42, 44, 38, 50, 38);
    cairo_curve_to(c, 62, 38, 62, 60, 40, 75);
    cairo_close_path(c);
  }, Rgb(0xE02838), 38, 75);
  Glint(f, 29, 45, 3);
}

// A round flask with a cork; the liquid carries the drink's colour.
void Drink(TFigure& f, const TRgb& liquid) {
  f.Add(Box(36, 34, 8, 10, 2), Rgb(0xA07040), 34, 44);
  f.Add(Blob({{36, 43}, {44, 43}, {45, 50}, {55, 58}, {54, 72}, {40, 77}, {26, 72}, {25, 58}, {35, 50}}),
        Rgb(0xB0D8E0), 43, 77);
  // The liquid is inset in the glass, x 27 to 53 against 25 to 55, which leaves a rim of flask
  // visible round it.
  f.Add(Blob({{27, 60}, {53, 60}, {53, 71}, {40, 75}, {27, 71}}), liquid, 58, 75);
  Glint(f, 31, 55, 2.2);
  f.AddFlat(Ellipse(46, 66, 1.5, 1.5), Shade(liquid, 0.6), 0.9, false);
}
// The cloth colour also tints the gathered neck, while the tie and the coin emblem stay the same
// for every sack. With spill set, three coins are added at the right foot, at (56, 75), (60, 73)
// and (64, 75).
void Sack(TFigure& f, const TRgb& cloth, bool spill) {
  f.Add(Blob({{33, 46}, {47, 46}, {56, 60}, {55, 72}, {40, 77}, {25, 72}, {24, 60}}), cloth, 46, 77);
  f.Add(Blob({{30, 40}, {37, 44}, {43, 44}, {50, 40}, {46, 48}, {34, 48}}), Shade(cloth, 0.1), 40, 48);
  f.Add(Box(33, 45, 14, 3.5, 1.5), Rgb(0x4A2A14), 45, 49);
  f.Add(Ellipse(40, 62, 6, 6), kGold, 56, 68);
  f.AddFlat(Poly({{38.6, 58}, {41.4, 58}, {41.4, 66}, {38.6, 66}}), Shade(kGold, -0.4), 0.8, false);
  if (spill)
    for (int i = 0; i < 3; ++i) f.Add(Ellipse(56 + i * 4, 75 - (i % 2) * 2, 4, 1.8), kGold, 72, 77);
}
void Map(TFigure& f) {
  f.Add(Poly({{18, 48}, {62, 44}, {60, 74}, {20, 76}}), Rgb(0xE8D8A8), 44, 76);
  f.Add(Ellipse(19, 62, 4, 14.5), Rgb(0xD0B880), 48, 76);
  f.Add(Ellipse(61, 59, 4, 15), Rgb(0xD0B880), 44, 74);
  f.AddFlat([](cairo_t* c) {
    cairo_move_to(c, 26, 70);
    cairo_curve_to(c, 32, 60, 40, 68, 44, 56);
    cairo_set_line_width(c, 1.2);
    cairo_set_dash(c, (const double[]){2, 2}, 2, 0);
    // The trail is an open curve, so it is stroked here inside the path callback rather than left
    // to be filled.
    cairo_stroke_preserve(c);
    // Dashing stays in the cairo state, so it is switched off again or later strokes on this
    // context would be broken up too.
    cairo_set_dash(c, nullptr, 0, 0);
    // Dropping the path leaves nothing to fill afterwards; otherwise the area between the curve
    // and its chord would be filled as a solid patch.
    cairo_new_path(c);
  }, Rgb(0x6A4020), 1, false);
  // This bar and the next are mirror images about x = 49.5, and together they make the cross that
  // marks the spot.
  f.AddFlat(Poly({{46, 51}, {48, 51}, {53, 58}, {51, 58}}), kRuby, 1, false);
  f.AddFlat(Poly({{51, 51}, {53, 51}, {48, 58}, {46, 58}}), kRuby, 1, false);
}
void Bullets(TFigure& f) {
  f.Add(Box(22, 58, 36, 18, 2), Rgb(0x5A6A3A), 58, 76);
  for (int i = 0; i < 5; ++i) {
    // The five rounds start at x = 26 and end at 52 + 4.6 = 56.6, just inside the box, whose right
    // side is at 58.
    const double x = 26 + i * 6.5;
    f.Add(Box(x, 48, 4.6, 12, 1), Rgb(0xC89040), 48, 60);
    f.Add(Ellipse(x + 2.3, 48, 2.3, 3), Shade(Rgb(0xC89040), -0.3), 45, 50);
  }
  // The box's front lip is added after the rounds, whose cases reach down to y = 60, so it covers
  // their feet and they seem to stand inside.
  f.Add(Box(22, 58, 36, 4, 1), Shade(Rgb(0x5A6A3A), 0.2), 58, 62);
  f.AddFlat(Box(34, 66, 12, 6, 1), Rgb(0xE8D8A0), 0.9, false);
}
void RocketItem(TFigure& f) {
  // The fins mirror each other about x = 40, and their inner edges at 34 and 46 meet the sides of
  // the body.
  f.Add(Poly({{24, 76}, {28, 66}, {34, 70}, {34, 76}}), Rgb(0x6A7078), 66, 76);
  f.Add(Poly({{56, 76}, {52, 66}, {46, 70}, {46, 76}}), Rgb(0x6A7078), 66, 76);
  f.Add(Box(34, 44, 12, 32, 3), Rgb(0x5E6B2E), 44, 76);
  f.Add(Blob({{34, 46}, {36, 36}, {40, 28}, {44, 36}, {46, 46}}), Rgb(0xC0301C), 28, 46);
  f.Add(Box(34, 58, 12, 3, 1), Rgb(0xE8D060), 58, 61);
  Glint(f, 37, 38, 1.4);
}
// The key hangs from a nail in the top quarter of its cell: the HUD's key slots share the cells of the
// score digits, which begin 20 pixels below the slots' top.
void Key(TFigure& f, const TRgb& metal) {
  f.Add(Ellipse(24, 3.5, 2.5, 2.5), Rgb(0x5A5048), 1, 6);
  f.Add([](cairo_t* c) {
    PathEllipse(c, 24, 12, 7.5, 7.5);
    PathEllipse(c, 24, 12, 3.2, 3.2);
    // With the even-odd rule the inner circle cuts a hole in the outer one, leaving a ring between
    // radii 3.2 and 7.5. The default winding rule would fill the hole when both circles run the
    // same way.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  }, metal, 4.5, 19.5);
  // The shaft starts at x = 31, half a unit inside the ring's outer edge at 31.5, so the two join
  // without a gap.
  f.Add(Poly({{31, 10}, {62, 10}, {62, 14}, {31, 14}}), metal, 10, 14);
  f.Add(Poly({{52, 14}, {55.5, 14}, {55.5, 19}, {52, 19}}), metal, 14, 19);
  f.Add(Poly({{58.5, 14}, {62, 14}, {62, 21}, {58.5, 21}}), metal, 14, 21);
  Glint(f, 20, 8, 1.4);
}
void MoneyPot(TFigure& f) {
  f.Add(Blob({{27, 50}, {53, 50}, {59, 62}, {54, 74}, {40, 77}, {26, 74}, {21, 62}}), Rgb(0xB0603A), 50, 77);
  // Coins alternate between y = 48 and y = 45 to form an uneven heap, and the rim added below
  // overlaps their lower edges.
  for (int i = 0; i < 5; ++i) f.Add(Ellipse(29 + i * 5.5, 48 - (i % 2) * 3, 5, 2.2), kGold, 44, 51);
  f.Add(Ellipse(40, 42, 4.5, 4.5), kGold, 37, 47);
  f.Add(Box(24, 50, 32, 4, 2), Shade(Rgb(0xB0603A), 0.15), 50, 54);
  Glint(f, 30, 58, 2);
}

} // namespace

ART_PAINTER(PaintTreasures) {
  (void)width, (void)height;
  TFigure fig;
  void (*const treasures[9])(TFigure&) = {Crown, Goblet, Amulet, Vase, Coins, Ingot, Idol, Chest, Heart};
  // The pattern indexes the table directly, so it must be 0 to 8, and the order of the names
  // decides which picture each pattern shows.
  treasures[pattern](fig);
  fig.Draw(cr, 1.6, 0.8);
}

ART_PAINTER(PaintDrinksAndGear) {
  (void)width, (void)height;
  TFigure fig;
  switch (pattern) {
    case 0: Drink(fig, Rgb(0xFF8A10)); break;
    case 1: Drink(fig, Rgb(0xE01818)); break;
    case 2: Drink(fig, Rgb(0xF8E020)); break;
    case 3: Drink(fig, Rgb(0x30D030)); break;
    case 4: Sack(fig, Rgb(0x9A7040), false); break;
    case 5: Sack(fig, Rgb(0x7A7A62), true); break;
    case 6: Map(fig); break;
    case 7: Bullets(fig); break;
    // Pattern 8 is the rocket, and so is every value without a case of its own; a new item needs
    // its case before this line.
    default: RocketItem(fig); break;
  }
  fig.Draw(cr, 1.6, 0.8);
}

ART_PAINTER(PaintKeysAndPot) {
  (void)width, (void)height;
  TFigure fig;
  // Both keys share one shape and differ only in metal; every pattern other than 0 and 1 draws the
  // pot.
  if (pattern == 0) Key(fig, kSilver);
  else if (pattern == 1) Key(fig, kGold);
  else MoneyPot(fig);
  fig.Draw(cr, 1.6, 0.8);
}

ART_PAINTER(PaintGem) {
  (void)width, (void)height;
  // A cut gem turning about its upright axis; the facets catch the light in turn.
  const double a = pattern * M_PI / 32, cx = 40, top = 30, belt = 40, tip = 58;
  const TRgb base = Rgb(0x40C8F0);
  TFigure fig;
  const double rx = 13;
  // The gem has eight equal facets, and each pattern turns it by an eighth of a facet. After eight
  // patterns it has turned by one whole facet and looks as it did at 0, so patterns 0 to 7 loop
  // without a jump.
  for (int i = 0; i < 8; ++i) {
    const double a0 = a + i * M_PI / 4, a1 = a0 + M_PI / 4, mid = a0 + M_PI / 8;
    // Positive sine means the facet's middle faces the viewer. At pattern 0 the middles are at
    // 22.5, 67.5, 112.5 and 157.5 degrees for i = 0 to 3, and the other four are skipped.
    if (std::sin(mid) <= 0) continue;  // facets turned away
    const double x0 = cx + rx * std::cos(a0), x1 = cx + rx * std::cos(a1);
    // Facets on the left come out lighter and those on the right darker: a middle at 157.5 degrees
    // gives about +0.42, one at 22.5 degrees about -0.42.
    const double light = -0.45 * std::cos(mid);
    // The upper corners lie halfway to the axis, so at pattern 0 the belt spans x 27 to 53 and the
    // flat top 33.5 to 46.5.
    fig.Add(Poly({{x0, belt}, {x1, belt}, {cx + (x1 - cx) * 0.5, top}, {cx + (x0 - cx) * 0.5, top}}),
            Shade(base, 0.3 + light * 0.5), top, belt);
    fig.Add(Poly({{x0, belt}, {x1, belt}, {cx, tip}}), Shade(base, light - 0.1), belt, tip);
  }
  fig.Draw(cr, 1.4, 0.7);
  // Two flashes per eight-pattern turn, four patterns apart, keep an even beat when it loops. They
  // are drawn after the figure so that they lie over the facets.
  if (pattern == 2 || pattern == 6) {
    Glow(cr, 34, 34, 7, Rgb(0xFFFFFF), 0.9);
  }
}
