// Imagelistmonster two-legged monsters: goblin, werebear, mummy, wizard and the floating skeletor.
// All face left (the game mirrors them) and stand on the bottom of the cell.
#include <algorithm>
#include <cmath>

#include "artgen/ArtFigure.h"
#include "artgen/ArtPainters.h"

using namespace artkit;
using namespace artkit::part;

namespace {


// Proportions and colours of a biped.
struct TBuild {
  // The legs hang from `hipY`, so `hipY`, `thigh` and `shin` together must reach the floor: 61 + 9
  // + 9 = 79 for the goblin, 76 for the bear, 78 for the mummy. Changing one length means
  // adjusting another, or the feet leave the ground.
  double hipY, torso, thigh, shin, upper, fore;
  // `legR` and `armR` are the base radii of the limbs, which DrawBiped scales for taper, feet and
  // hands; `bodyW` is half the torso's width at the hip.
  double legR, armR, bodyW;
  TRgb skin, top, legs, feet;
  bool fur = false;
};

// One frame of a biped: joint angles as in the adventurer's model.
struct TStance {
  // Angles are in degrees: 0 hangs straight down, 90 points forward to the left and 180 points up.
  // A positive `lean` tips the torso forward, and a negative `bob` lifts the whole figure.
  double lean = 0, bob = 0, head = 0;
  // A knee angle is subtracted from its hip angle, so the shin folds backwards; an elbow angle is
  // added to its shoulder angle, so the forearm folds forwards.
  double farHip = 0, farKnee = 0, nearHip = 0, nearKnee = 0;
  double farShoulder = 0, farElbow = 0, nearShoulder = 0, nearElbow = 0;
};

TStance Walk(double t, double stride, double swing) {
  TStance s;
  const double w = Wave(t), c = Wave(t, 0.25);
  s.nearHip = stride * w;
  s.farHip = -stride * w;
  // Both knees keep a bend of 6 degrees, and the clamps let only one bend further at a time. With
  // a stride of 28 the bending knee can reach 34 while the other stays at 6.
  s.nearKnee = 6 + stride * std::max(0.0, c);
  s.farKnee = 6 + stride * std::max(0.0, -c);
  s.bob = -1.5 * std::fabs(c);
  // Each arm swings against the leg of its own side, as in a natural walk. Callers that need
  // another arm pose overwrite these values after the call.
  s.farShoulder = swing * w;
  s.nearShoulder = -swing * w;
  s.farElbow = s.nearElbow = 20;
  return s;
}

struct TJoints {
  // The points are in cell pixels; `up` and `front` are unit vectors along and across the torso,
  // so parts placed with them follow the lean. DrawBiped fills in the hands while it adds the
  // arms.
  TPt hip, shoulder, neck, farHand, nearHand, up, front;
};

// Draws legs, torso and arms; `head` and `held` add the parts that make the monster.
TJoints DrawBiped(TFigure& fig, const TBuild& b, const TStance& s,
                  const std::function<void(TFigure&, const TJoints&)>& head,
                  const std::function<void(TFigure&, const TJoints&)>& held = nullptr) {
  TJoints j;
  j.hip = {40, b.hipY + s.bob};
  j.shoulder = Reach(j.hip, b.torso, 180 - s.lean);
  // Dividing by the torso's length makes `up` a unit vector, so `torso` must not be 0. Turning it
  // by a right angle gives `front`: upright, `up` is (0, -1) and `front` is (-1, 0), to the left.
  j.up = (j.shoulder - j.hip) * (1.0 / b.torso);
  j.front = {j.up.y, -j.up.x};
  j.neck = j.shoulder + j.up * 2;
  auto leg = [&](double hipDeg, double knee, bool far) {
    // The far leg starts 1.5 behind the hip and the near one 1.5 ahead of it, so the two do not
    // coincide when their angles match. The far one is also darkened to set it back.
    const TPt h = j.hip + j.front * (far ? -1.5 : 1.5);
    const TPt k = Reach(h, b.thigh, hipDeg), f = Reach(k, b.shin, hipDeg - knee);
    const TRgb legs = far ? Shade(b.legs, -0.25) : b.legs, feet = far ? Shade(b.feet, -0.25) : b.feet;
    fig.Add(Limb(h, k, b.legR * 1.15, b.legR), legs, h.y - 4, k.y + 3);
    // The fur gets the limb's own angle, so that the hair turns with the leg.
    if (b.fur) fig.Texture(FurTexture(11, legs, hipDeg));
    fig.Add(Limb(k, f, b.legR, b.legR * 0.85), legs, k.y - 3, f.y + 3);
    if (b.fur) fig.Texture(FurTexture(13, legs, hipDeg - knee));
    fig.Add(Ellipse(f + TPt{-2.5, 0.5}, b.legR * 1.5, b.legR * 0.8), feet, f.y - 2, f.y + 3);
  };
  auto arm = [&](double sh, double el, bool far) {
    // The shoulder joint lies 1.5 below the top of the torso, so the arm grows out of the body and
    // not from its upper edge.
    const TPt root = j.shoulder + j.front * (far ? -1.5 : 0.5) - j.up * 1.5;
    const TPt e = Reach(root, b.upper, sh), h = Reach(e, b.fore, sh + el);
    const TRgb top = far ? Shade(b.top, -0.25) : b.top, skin = far ? Shade(b.skin, -0.25) : b.skin;
    fig.Add(Limb(root, e, b.armR * 1.1, b.armR), top, root.y - 3, e.y + 3);
    if (b.fur) fig.Texture(FurTexture(17, top, sh));
    fig.Add(Limb(e, h, b.armR, b.armR * 0.85), skin, e.y - 3, h.y + 3);
    if (b.fur) fig.Texture(FurTexture(19, skin, sh + el));
    fig.Add(Ellipse(h, b.armR * 1.05, b.armR), skin, h.y - 3, h.y + 3);
    (far ? j.farHand : j.nearHand) = h;
  };
  // Parts are added from back to front: far limbs, torso, head, near limbs, then whatever is held.
  // Changing the order changes what covers what.
  leg(s.farHip, s.farKnee, true);
  arm(s.farShoulder, s.farElbow, true);
  const TPt mid = Lerp(j.hip, j.shoulder, 0.5);
  const double w = b.bodyW;
  // The outline goes from the hip's front to its back, up the back to the neck and down the front.
  // It starts 2 pixels below the hip joint, which hides the top of the far leg.
  fig.Add(Blob({j.hip + j.front * w - j.up * 2, j.hip - j.front * w - j.up * 2, mid - j.front * (w + 1.2),
                j.shoulder - j.front * w, j.neck, j.shoulder + j.front * w, mid + j.front * (w + 1.5)}),
          b.top, j.shoulder.y - 3, j.hip.y + 2);
  if (b.fur) fig.Texture(FurTexture(7, b.top, 180 - s.lean));
  // At this point `farHand` is set but `nearHand` is not, since the near arm comes later. A `head`
  // callback must therefore not read `nearHand`; parts that need it belong in `held`.
  head(fig, j);
  leg(s.nearHip, s.nearKnee, false);
  arm(s.nearShoulder, s.nearElbow, false);
  if (held) held(fig, j);
  return j;
}

// ---- goblin ----
const TBuild kGoblin{61, 14, 9, 9, 8, 8, 2.8, 2.4, 6.5, Rgb(0x6AA040), Rgb(0x8A6A3A), Rgb(0x6AA040), Rgb(0x5A8A34)};

void GoblinHead(TFigure& f, const TJoints& j, bool hurt) {
  // The head's centre follows the torso's axes but the features use the cell's, so the face stays
  // level when the body leans. Upright, the centre is 3 left of the neck and 7 above it; at a lean
  // of 18 it is about 5 left and 5.7 above.
  const TPt h = j.neck + j.up * 7 + j.front * 3;
  const TRgb skin = kGoblin.skin;
  f.Add(Poly({h + TPt{3, -2}, h + TPt{17, -9}, h + TPt{6, 3}}), Shade(skin, -0.1), h.y - 9, h.y + 3);  // ear
  f.Add(Ellipse(h, 9.5, 8.5), skin, h.y - 8, h.y + 8);
  f.Add(Poly({h + TPt{-7, -2}, h + TPt{-16, 4}, h + TPt{-7, 4}}), skin, h.y - 2, h.y + 4);  // nose
  if (hurt) {
    f.AddFlat(Poly({h + TPt{-6, -4}, h + TPt{-1, -2}, h + TPt{-6, -1}}), Rgb(0x200808), 1, false);
    f.AddFlat(Ellipse(h + TPt{-3, 5}, 3, 2.5), Rgb(0x400808), 1, false);
  } else {
    AddEye(f, h + TPt{-3.5, -2.5}, 2.2, Rgb(0xFF3020));
    f.AddFlat(Poly({h + TPt{-6, 5}, h + TPt{1, 5}, h + TPt{-2, 7}}), Rgb(0x300808), 1, false);
    f.AddFlat(Poly({h + TPt{-5, 5}, h + TPt{-4, 7}, h + TPt{-3, 5}}), Rgb(0xFFFFF0), 1, false);
  }
}

void Club(TFigure& f, const TJoints& j, double angle) {
  // `angle` is absolute and does not follow the forearm, so the caller has to match it to the
  // arm's pose.
  const TPt a = j.nearHand, b = Reach(a, 20, angle);
  // The handle goes 15 % of 20, or 3 pixels, beyond the fist. The minimum and maximum keep the
  // vertical span in order whether the club points down or up, as it does at 200 degrees in the
  // hit pose.
  f.Add(Limb(a + (a - b) * 0.15, b, 1.8, 4.2), Rgb(0x7A4A22), std::min(a.y, b.y) - 4, std::max(a.y, b.y) + 4);
  f.AddFlat(Ellipse(b, 1.2, 1.2), Rgb(0xD0D0D0), 1, false);
}

// ---- werebear ----
const TBuild kBear{48, 22, 14, 14, 13, 12, 6.0, 5.2, 11, Rgb(0x6A4428), Rgb(0x7A5030), Rgb(0x6A4428), Rgb(0x4A2E1A), true};

void BearHead(TFigure& f, const TJoints& j, double roar) {
  // The belly patch is added with the head because that step comes after the torso and before the
  // near limbs, so the near arm and leg pass in front of it.
  const TPt belly = Lerp(j.hip, j.shoulder, 0.45) + j.front * 5;
  f.Add(Blob({belly + j.up * 7, belly + j.front * 4, belly - j.up * 8, belly - j.front * 3}), Rgb(0xA07850),
        belly.y - 8, belly.y + 8);
  const TPt h = j.neck + j.up * 6 + j.front * 5;
  const TRgb fur = kBear.top;
  f.Add(Ellipse(h + TPt{5, -8}, 3.5, 3.5), fur, h.y - 12, h.y - 4);
  f.Add(Ellipse(h, 10, 9), fur, h.y - 9, h.y + 9);
  f.Texture(FurTexture(23, fur, 120));
  // `roar` pulls the chin down by up to 2 pixels and the open mouth's lowest point from 9 to 13
  // below the head's centre. At 0 the mouth and fang are left out.
  f.Add(Blob({h + TPt{-6, -3}, h + TPt{-16, 0}, h + TPt{-17, 4 + roar * 2}, h + TPt{-6, 6}}), Rgb(0xA07850), h.y - 3,
        h.y + 6);
  f.AddFlat(Ellipse(h + TPt{-16, 0.5}, 2.2, 1.6), Rgb(0x1A1008), 1, false);
  if (roar > 0) {
    f.AddFlat(Poly({h + TPt{-15, 4}, h + TPt{-6, 5}, h + TPt{-13, 9 + 4 * roar}}), Rgb(0x500810), 1, false);
    f.AddFlat(Poly({h + TPt{-13, 4.5}, h + TPt{-12, 7}, h + TPt{-11, 4.5}}), Rgb(0xFFFFF0), 1, false);
  }
  AddEye(f, h + TPt{-5, -3}, 2.0, Rgb(0xFFD020));
}

// What is left of the trousers of the man he was.
void TornShorts(TFigure& f, const TJoints& j) {
  const TPt h = j.hip;
  // The lower points lie 7, 4, 9, 5, 10 and 5 below the hip in turn, which makes the ragged hem.
  // Since they use the torso's axes, the shorts tilt with the lean.
  f.Add(Poly({h + j.front * 10 + j.up * 3, h - j.front * 10 + j.up * 3, h - j.front * 11 - j.up * 7,
              h - j.front * 6 - j.up * 4, h - j.front * 3 - j.up * 9, h + j.front * 2 - j.up * 5,
              h + j.front * 6 - j.up * 10, h + j.front * 11 - j.up * 5}),
        Rgb(0x4A5A7A), h.y - 3, h.y + 10);
}

void Claws(TFigure& f, TPt hand) {
  // The tips are spaced 3 apart and the bases 2.5, so the claws fan out slightly. They point left
  // whatever the arm's angle is.
  for (int i = -1; i <= 1; ++i)
    f.AddFlat(Poly({hand + TPt{-3, i * 2.5 - 1}, hand + TPt{-8, i * 3.0}, hand + TPt{-3, i * 2.5 + 1}}), Rgb(0xF0E8D8), 1,
              true);
}

// ---- mummy ----
const TBuild kMummy{55, 19, 11.5, 11.5, 10, 10, 3.4, 3.0, 6.5, Rgb(0xD8CCA8), Rgb(0xD0C49C), Rgb(0xC8BC94),
                    Rgb(0xB8AC84)};

void MummyHead(TFigure& f, const TJoints& j) {
  const TPt h = j.neck + j.up * 6.5 + j.front * 1.5;
  f.Add(Ellipse(h, 6.5, 7), kMummy.skin, h.y - 7, h.y + 7);
  // The three bands lie 3.5 apart and drop 2 pixels from left to right. The eye is added after
  // them so that no band crosses it.
  for (int i = -1; i <= 1; ++i)
    f.AddFlat(Poly({h + TPt{-6.5, i * 3.5 - 0.5}, h + TPt{6.5, i * 3.5 + 1.5}, h + TPt{6.5, i * 3.5 + 2.3},
                    h + TPt{-6.5, i * 3.5 + 0.3}}),
              Shade(kMummy.skin, -0.3), 0.8, false);
  AddEye(f, h + TPt{-3.5, -1}, 1.8, Rgb(0x40FF60));
}

// Bandage seams over the whole body, then a strip trailing behind.
void Wrappings(cairo_t* cr, double flutter) {
  cairo_save(cr);
  SetColor(cr, Rgb(0x7A6A48), 0.55);
  cairo_set_line_width(cr, 0.8);
  // ATOP paints only where something is already drawn, which keeps these cell-wide lines inside
  // the mummy. The figure must therefore be drawn before this call; on an empty cell no seams
  // would appear.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (double y = 24; y < 80; y += 3.5) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 80, y + 4);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // The operator is back to normal after the restore, so the strip can extend past the body. Its
  // two control points take `flutter` with opposite signs, which bends it into an S.
  cairo_move_to(cr, 46, 40);
  cairo_curve_to(cr, 54, 42 + flutter * 3, 58, 48 - flutter * 3, 64, 50 + flutter * 2);
  SetColor(cr, Rgb(0xD0C49C));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
}

// ---- wizard ----
// Royal blue rather than purple, so the wizard stands out from the purple halls he haunts.
const TRgb kRobe = Rgb(0x3A5CCC);

// `staffRaise` moves the hand from the hip to (27, 30), then `point` pulls the result to (24, 56).
// At `point` 1 the raise no longer affects the hand, only the length of staff below it.
void WizardFigure(cairo_t* cr, double t, double staffRaise, double point, double orb) {
  TFigure fig;
  const double sway = Wave(t), bob = -std::fabs(Wave(t, 0.25)) * 1.2;
  // Feet peek out under the hem in turn.
  for (int side = -1; side <= 1; side += 2) {
    // Only the foot whose side matches the sign of `sway` steps 5 pixels forward: a positive sway
    // gives 34 and 41, a negative one 29 and 46. At 0 both rest, at 34 and 46.
    const double x = 40 + side * 6 - (side * sway > 0 ? 5 : 0);
    fig.Add(Ellipse({x - 2, 77}, 4.5, 2.4), Rgb(0x3A2418), 74, 79);
  }
  const TPt neck{39, 32 + bob};
  // Far arm under the robe's sleeve.
  fig.Add(Limb(neck + TPt{3, 4}, neck + TPt{6 + 3 * sway, 20}, 3.5, 4.5), Shade(kRobe, -0.25), neck.y, neck.y + 22);
  // The shoulders follow the neck and its bob, but the hem stays at y 77 and only sways sideways,
  // so the robe keeps touching the floor.
  fig.Add(Blob({neck + TPt{-7, 2}, neck + TPt{7, 2}, {52 - 2 * sway, 60}, {55 - 3 * sway, 77}, {24 - 3 * sway, 77},
                {28 - 2 * sway, 60}}),
          kRobe, neck.y, 77);
  for (TPt star : {TPt{33, 60}, TPt{45, 52}, TPt{38, 70}, TPt{49, 68}})
    fig.AddFlat(Ellipse(star + TPt{-sway * 2, bob}, 1.4, 1.4), Rgb(0xFFE060), 1, false);
  fig.Add(Ellipse(neck + TPt{0, -6}, 6, 6.2), Rgb(0xE6B48A), neck.y - 12, neck.y);
  fig.Add(Blob({neck + TPt{-7, -5}, neck + TPt{2, -4}, neck + TPt{1, 8}, neck + TPt{-4, 16}, neck + TPt{-8, 4}}),
          Rgb(0xF0F0F0), neck.y - 5, neck.y + 16);
  AddEye(fig, neck + TPt{-3, -7}, 1.4, Rgb(0x3060FF));
  fig.Add(Ellipse(neck + TPt{0, -11}, 11, 2.5), kRobe, neck.y - 14, neck.y - 9);
  fig.Add(Poly({neck + TPt{-7, -11}, neck + TPt{7, -11}, neck + TPt{9, -26}, neck + TPt{2, -30}}), kRobe, neck.y - 30,
          neck.y - 11);
  fig.AddFlat(Ellipse(neck + TPt{1, -18}, 1.6, 1.6), Rgb(0xFFE060), 1, false);
  // Near arm and the staff; raising lifts the hand from the hip to over the head.
  // `point` tips the staff forward so its orb aims where the spell appears, in front at chest height.
  const TPt hand = Lerp(Lerp(TPt{24, 54 + bob}, TPt{27, 30}, staffRaise), TPt{24, 56}, point);
  fig.Add(Limb(neck + TPt{-2, 4}, hand, 3.8, 4.6), kRobe, neck.y, hand.y + 4);
  fig.Add(Ellipse(hand, 2.6, 2.6), Rgb(0xE6B48A), hand.y - 3, hand.y + 3);
  const double tip = point * 1.35;  // radians from upright towards the front
  // Upright, the staff's top is 18 above the hand and its foot 24 below, so a hand at y 54 puts
  // the foot at 78. Fully tipped, at 1.35 radians, the top is about 17.6 in front of the hand and
  // only 4 above it.
  const TPt top = hand + TPt{-2 - 16 * std::sin(tip), -18 * std::cos(tip)},
            foot = hand + TPt{1.5 + 18 * std::sin(tip), (24 - 6 * staffRaise) * std::cos(tip)};
  fig.Add(Limb(top, foot, 1.6, 1.4), Rgb(0x7A4A22), top.y, foot.y);
  fig.Add(Ellipse(top + TPt{0, -3}, 4, 4), Rgb(0x80D0FF), top.y - 7, top.y + 1);
  fig.Draw(cr, 1.6, 0.8);
  // The glow goes straight onto the canvas after the figure, so it also lights the parts around
  // the orb. Its radius runs from 6 to 16 and its strength from 0.4 to 0.9.
  Glow(cr, top.x, top.y - 3, 6 + 10 * orb, Rgb(0xA060FF), 0.4 + 0.5 * orb);
}

// ---- skeletor ----
void Skeleton(cairo_t* cr, double t) {
  TFigure fig;
  const TRgb bone = Rgb(0xE8E2CC), cloak = Rgb(0x2A2030);
  const double w = Wave(t), c = Wave(t, 0.25);
  // Pelvis, ribs, arms and skull are all measured from the neck, so this one offset makes the
  // whole skeleton float. The cloak's lower points are fixed in the cell and have their own sway,
  // so it trails behind the motion.
  const TPt neck{42, 28 + c * 1.5};
  // Tattered cloak streaming behind.
  fig.Add(Blob({neck + TPt{-4, -2}, neck + TPt{8, -3}, {62 + 3 * w, 46}, {66 + 4 * c, 70}, {58, 64 + 3 * w},
                {52, 72 + 2 * c}, {46, 62}, {44, 50}}),
          cloak, neck.y, 72);
  // Legs dangle and sway.
  const TPt pelvis = neck + TPt{1, 24};
  for (int side = 0; side < 2; ++side) {
    const TPt knee = Reach(pelvis, 12, 15 + 12 * (side ? w : -w)), foot = Reach(knee, 12, -15 + 10 * (side ? w : -w));
    fig.Add(Limb(pelvis, knee, 1.7, 1.5), side ? bone : Shade(bone, -0.25), pelvis.y, knee.y);
    fig.Add(Limb(knee, foot, 1.5, 1.3), side ? bone : Shade(bone, -0.25), knee.y, foot.y);
  }
  fig.Add(Ellipse(pelvis, 6, 3.2), bone, pelvis.y - 3, pelvis.y + 3);
  fig.Add(Limb(neck, pelvis, 1.6, 1.6), bone, neck.y, pelvis.y);
  for (int i = 0; i < 4; ++i) {
    const double y = neck.y + 4 + i * 3.6, half = 8 - i * 0.8;
    // Each rib is a thin crescent: one arc forward, a second one back with a radius 1.6 smaller,
    // then closed. Capturing by copy keeps each rib's own `y` and `half` after its pass of the
    // loop has ended.
    fig.Add([=](cairo_t* cc) {
      // Without a new sub-path, cairo would join any current point to the start of the arc with a
      // straight line.
      cairo_new_sub_path(cc);
      cairo_arc(cc, neck.x + 1, y + 2, half, M_PI * 1.05, M_PI * 1.95);
      cairo_arc_negative(cc, neck.x + 1, y + 2, half - 1.6, M_PI * 1.95, M_PI * 1.05);
      cairo_close_path(cc);
    }, bone, y - 5, y + 2);
  }
  // Arms reach for the player, clawing in turn.
  for (int side = 0; side < 2; ++side) {
    const TPt sh = neck + TPt{side ? -2.0 : 3.0, 3};
    const double a = 70 + 25 * (side ? w : -w);
    const TPt el = Reach(sh, 11, a), hand = Reach(el, 11, a + 25);
    const TRgb b = side ? bone : Shade(bone, -0.25);
    fig.Add(Limb(sh, el, 1.6, 1.4), b, sh.y - 2, el.y + 2);
    fig.Add(Limb(el, hand, 1.4, 1.2), b, el.y - 2, hand.y + 2);
    for (int k = -1; k <= 1; ++k) fig.Add(Limb(hand, hand + TPt{-4, k * 2.2}, 0.8, 0.6), b, hand.y - 3, hand.y + 3);
  }
  // Skull turned three-quarters to the left: cranium, sockets, nose hole, teeth, a chattering jaw.
  const TPt skull = neck + TPt{-1, -9};
  const double jaw = 1.0 + 2.0 * std::max(0.0, c);
  // The jaw is added before the cranium, which covers its upper edge. It drops by 1 to 3 pixels
  // and stays at 1 for the part of the cycle where `c` is negative.
  fig.Add(Blob({skull + TPt{-6, 4 + jaw}, skull + TPt{3, 5 + jaw}, skull + TPt{4, 8 + jaw}, skull + TPt{-2, 10 + jaw},
                skull + TPt{-6, 8 + jaw}}),
          bone, skull.y + 4, skull.y + 10 + jaw);
  fig.Add(Blob({skull + TPt{-8, 1}, skull + TPt{-7, -6}, skull + TPt{0, -9}, skull + TPt{7, -5}, skull + TPt{7, 1},
                skull + TPt{3, 5}, skull + TPt{-7, 5}}),
          bone, skull.y - 9, skull.y + 5);
  fig.AddFlat(Ellipse(skull + TPt{-4.2, -1}, 2.5, 2.3), Rgb(0x100808), 1, false);
  fig.AddFlat(Ellipse(skull + TPt{1.2, -1}, 2.0, 2.3), Rgb(0x100808), 1, false);
  fig.AddFlat(Poly({skull + TPt{-2.5, 1.5}, skull + TPt{-1.2, 3.5}, skull + TPt{-3.6, 3.5}}), Rgb(0x100808), 1, false);
  // The teeth start at x -6, -3.8, -1.6 and 0.6. Each is 1.6 wide at the top, which leaves gaps of
  // 0.6, and narrows to 1.2 at the bottom.
  for (int i = 0; i < 4; ++i) {
    const double x = -6 + i * 2.2;
    fig.AddFlat(Poly({skull + TPt{x, 4.6}, skull + TPt{x + 1.6, 4.6}, skull + TPt{x + 1.4, 6.2}, skull + TPt{x + 0.2, 6.2}}),
                Rgb(0xFFFFF0), 1, false);
  }
  fig.AddFlat(Limb(skull + TPt{-6, 4.5}, skull + TPt{3, 4.5}, 0.4, 0.4), Rgb(0x5A5040), 0.8, false);
  fig.Draw(cr, 1.5, 0.7);
  // The two glows repeat the offsets of the eye sockets above, so moving a socket means moving its
  // glow too.
  Glow(cr, skull.x - 4.2, skull.y - 1, 3.2, Rgb(0xFF3020), 0.9);
  Glow(cr, skull.x + 1.2, skull.y - 1, 2.8, Rgb(0xFF3020), 0.9);
}

} // namespace

ART_PAINTER(PaintGoblinWalk) {
  (void)width, (void)height;
  const double t = pattern / 8.0;
  TStance s = Walk(t, 28, 25);
  s.lean = 18;
  // The club swings low in front, in step with the walk.
  s.nearShoulder = 20 + 18 * Wave(t);
  s.nearElbow = 35;
  TFigure fig;
  DrawBiped(fig, kGoblin, s, [](TFigure& f, const TJoints& j) { GoblinHead(f, j, false); },
            [&](TFigure& f, const TJoints& j) { Club(f, j, 95 + 25 * Wave(t)); });
  fig.Draw(cr, 1.6, 0.8);
}

ART_PAINTER(PaintGoblinHit) {
  (void)pattern, (void)width, (void)height;
  // A single still pose: `pattern` is ignored, and the joints that are not set here keep their
  // zero defaults. The negative lean throws the body back, and 200 degrees puts the far arm up and
  // slightly behind.
  TStance s;
  s.lean = -12;
  s.farHip = -14;
  s.nearHip = 16;
  s.nearKnee = 14;
  s.farShoulder = 200;
  s.nearShoulder = 110;
  s.nearElbow = 30;
  TFigure fig;
  DrawBiped(fig, kGoblin, s, [](TFigure& f, const TJoints& j) { GoblinHead(f, j, true); },
            [](TFigure& f, const TJoints& j) { Club(f, j, 200); });
  fig.Draw(cr, 1.6, 0.8);
}

ART_PAINTER(PaintWerebearWalk) {
  (void)width, (void)height;
  const double t = pattern / 8.0;
  TStance s = Walk(t, 22, 30);
  s.lean = 22;
  // Adding to Walk's values keeps the swing but moves its centre forward, so the near arm goes
  // between 5 and 65 degrees.
  s.farShoulder += 35;
  s.nearShoulder += 35;
  TFigure fig;
  DrawBiped(fig, kBear, s, [](TFigure& f, const TJoints& j) { BearHead(f, j, 0); },
            [](TFigure& f, const TJoints& j) {
              // The shorts go first, so that they cannot cover the claws.
              TornShorts(f, j);
              Claws(f, j.nearHand);
            });
  fig.Draw(cr, 1.8, 0.8);
}

ART_PAINTER(PaintWerebearHit) {
  (void)pattern, (void)width, (void)height;
  TStance s;
  s.lean = -8;
  s.farHip = -12;
  s.nearHip = 14;
  s.nearKnee = 10;
  s.lean = -8;
  s.farShoulder = 205;
  s.nearShoulder = 60;
  s.nearElbow = 40;
  TFigure fig;
  DrawBiped(fig, kBear, s, [](TFigure& f, const TJoints& j) { BearHead(f, j, 1); },
            [](TFigure& f, const TJoints& j) {
              TornShorts(f, j);
              Claws(f, j.nearHand);
            });
  fig.Draw(cr, 1.8, 0.8);
}

ART_PAINTER(PaintMummyWalk) {
  (void)width, (void)height;
  // A stiff shuffle with both arms held out in front.
  const double t = pattern / 8.0;
  TStance s = Walk(t, 16, 0);
  // Overwriting Walk's knee bend with a constant removes the lift of the foot and leaves a
  // stiff-legged shuffle.
  s.nearKnee = s.farKnee = 4;
  s.lean = 4;
  s.farShoulder = 84 + 4 * Wave(t);
  s.nearShoulder = 90 - 4 * Wave(t);
  s.farElbow = s.nearElbow = 5;
  TFigure fig;
  DrawBiped(fig, kMummy, s, [](TFigure& f, const TJoints& j) { MummyHead(f, j); });
  fig.Draw(cr, 1.6, 0.8);
  // This has to follow Draw, because the seams only show on pixels that are already painted.
  Wrappings(cr, Wave(t));
}

ART_PAINTER(PaintMummyFall) {
  (void)width, (void)height;
  // Falling: arms thrown up and flailing, legs kicking.
  const double t = pattern / 8.0, w = Wave(t);
  TStance s;
  // Lifts the hips by 6 pixels, so that the kicking feet are off the floor.
  s.bob = -6;
  s.farHip = 30 + 20 * w;
  s.farKnee = 40;
  s.nearHip = -20 - 20 * w;
  s.nearKnee = 30;
  s.farShoulder = 205 + 20 * w;
  s.nearShoulder = 135 - 20 * w;
  s.farElbow = s.nearElbow = 15;
  TFigure fig;
  DrawBiped(fig, kMummy, s, [](TFigure& f, const TJoints& j) { MummyHead(f, j); });
  fig.Draw(cr, 1.6, 0.8);
  Wrappings(cr, -w * 2);
}

ART_PAINTER(PaintWizardWalk) {
  (void)width, (void)height;
  WizardFigure(cr, pattern / 8.0, 0, 0, 0.2);
}

ART_PAINTER(PaintWizardCast) {
  (void)width, (void)height;
  // The staff goes up (0..2), the orb blazes as it swings forward at the target (3..5), then it comes back (6..8).
  const double raise = pattern <= 2 ? pattern / 2.0 : pattern <= 5 ? 1.0 : 1 - (pattern - 5) / 3.0;
  // Over patterns 0 to 8 the raise runs 0, 0.5, 1, 1, 1, 1, 0.67, 0.33, 0 and the point 0, 0, 0,
  // 0.5, 1, 1, 0.67, 0.33, 0. The staff is thus fully up before it tips, and both return together.
  const double point = pattern <= 2 ? 0 : pattern <= 5 ? std::min(1.0, (pattern - 2) / 2.0) : 1 - (pattern - 5) / 3.0;
  // Grows by 0.2 per pattern to 1 at pattern 5, where both formulas agree, then fades to 0 at
  // pattern 8.
  const double orb = pattern <= 5 ? pattern / 5.0 : 1 - (pattern - 5) / 3.0;
  // Time stays at 0, so body and robe keep still and only the staff, its arm and the orb move.
  WizardFigure(cr, 0, Ease(raise), Ease(point), orb);
}

// Images 38..45 are the eight frames of one floating loop, one pattern each.
template <int Frame>
ART_PAINTER(PaintSkeletor) {
  (void)pattern, (void)width, (void)height;
  Skeleton(cr, Frame / 8.0);
}
// The template's body is defined here, so these lines create the functions that other source files
// can link to. A further frame needs its own line.
template ART_PAINTER(PaintSkeletor<0>);
template ART_PAINTER(PaintSkeletor<1>);
template ART_PAINTER(PaintSkeletor<2>);
template ART_PAINTER(PaintSkeletor<3>);
template ART_PAINTER(PaintSkeletor<4>);
template ART_PAINTER(PaintSkeletor<5>);
template ART_PAINTER(PaintSkeletor<6>);
template ART_PAINTER(PaintSkeletor<7>);
