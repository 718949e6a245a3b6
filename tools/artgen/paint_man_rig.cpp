// The adventurer's body model (ManRig.h): limbs from joint angles, rifle, bazooka, hat and face.
#include <cmath>

#include "artgen/ManRig.h"

using namespace artkit;
using namespace artkit::part;

namespace manrig {

namespace {

// These base colours serve both views. Some are shared between unrelated parts, so a change
// spreads: kBand paints the belt as well as the hat band, and kBoots also paints the bazooka's two
// grips.
const TRgb kSkin = Rgb(0xE6AE84);
const TRgb kShirt = Rgb(0xCDB273);
const TRgb kVest = Rgb(0x7A4A26);
const TRgb kTrousers = Rgb(0x5F553A);
const TRgb kBoots = Rgb(0x4A2C18);
const TRgb kHat = Rgb(0x8B5A2B);
const TRgb kBand = Rgb(0x2E1C10);
const TRgb kWood = Rgb(0x8A4B22);
const TRgb kSteel = Rgb(0x6A7078);
const TRgb kTube = Rgb(0x5E6B2E);
const TRgb kRocket = Rgb(0xB8B8B0);
const TRgb kRocketTip = Rgb(0xC0301C);

// The far arm and leg go through this one shade, which keeps them apart from the near limbs where
// they overlap.
TRgb Far(const TRgb& c) { return Shade(c, -0.28); }

// The rifle's frame: s along the barrel (negative towards the muzzle), v up from it.
struct TFrame {
  TPt o;
  double a;
  TPt At(double s, double v) const {
    const double r = a * M_PI / 180.0;
    // Page y grows downwards, so at 0 degrees the barrel points left and up is (0, -1): At(-30, 2)
    // gives o + (-30, -2). Positive angles lower the muzzle; at 90 it points straight down.
    const TPt d{-std::cos(r), std::sin(r)}, up{-d.y, d.x};
    return o + d * (-s) + up * v;
  }
};

std::function<void(cairo_t*)> Quad(const TFrame& f, double s0, double v0, double s1, double v1) {
  // The path is built later, when the figure is drawn, so the corners' inputs must be captured by
  // value. Capturing by reference would leave the frame dangling once the Add function returns.
  return [=](cairo_t* cr) {
    const TPt p[4] = {f.At(s0, v0), f.At(s1, v0), f.At(s1, v1), f.At(s0, v1)};
    // Dropping the current point makes the first line_to act as a move_to, so no stray line joins
    // this quad to an earlier path.
    cairo_new_sub_path(cr);
    for (const TPt& q : p) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
  };
}

void AddRifle(TFigure& fig, TPt grip, double angle, bool open) {
  const TFrame f{grip, angle};
  // One vertical range is shared by all the rifle's parts. Min and max are needed because the tilt
  // decides which end is higher: at 0 degrees the range is o.y - 5 to o.y + 7, at 60 degrees the
  // muzzle end becomes the lower one.
  const double lo = std::min(f.At(12, -4).y, f.At(-30, 2).y) - 3, hi = std::max(f.At(12, -4).y, f.At(-30, 2).y) + 3;
  fig.Add(Poly({f.At(1, 1.8), f.At(12, 1.0), f.At(12.5, -4.2), f.At(3, -1.6)}), kWood, lo, hi);
  fig.Add(Quad(f, -30, 0.5, -3, 2.1), kSteel, lo, hi);
  fig.Add(Quad(f, -17, -1.8, -3, 1.0), kWood, lo, hi);
  if (open) {
    // The open breech swaps the receiver for a darker one of the same size and adds a flap rising
    // from its top towards the muzzle. RifleBreech gives the point at the foot of that flap.
    fig.Add(Quad(f, -5, -1.2, 3, 2.4), Shade(kSteel, -0.2), lo, hi);
    fig.Add(Poly({f.At(-3, 2), f.At(-1, 2), f.At(-8, 7), f.At(-10, 6)}), kSteel, lo, hi);
  } else {
    fig.Add(Quad(f, -5, -1.2, 3, 2.4), kSteel, lo, hi);
  }
  fig.Add(Poly({f.At(-1, -1.2), f.At(-2.2, -3.6), f.At(0.6, -3.6), f.At(1.2, -1.2)}), kSteel, lo, hi);
}

// Uses the same frame as the rifle, so negative s is the front and the flared end at s 16 to 21 is
// the rear. A rocketIn outside 0 to 1, such as the -1 passed for a slung tube, draws no rocket; 1
// itself counts as fully loaded.
void AddBazooka(TFigure& fig, TPt centre, double angle, double rocketIn) {
  const TFrame f{centre, angle};
  const double lo = centre.y - 22, hi = centre.y + 22;
  fig.Add(Quad(f, -17, -4.0, 16, 4.0), kTube, lo, hi);
  fig.Add(Poly({f.At(16, 4.0), f.At(21, 5.8), f.At(21, -5.8), f.At(16, -4.0)}), Shade(kTube, -0.25), lo, hi);
  fig.Add(Quad(f, -19, -5.0, -15, 5.0), Shade(kTube, -0.2), lo, hi);
  fig.Add(Quad(f, -3, 4, 3, 7), Shade(kSteel, -0.2), lo, hi);
  fig.Add(Quad(f, 1, -4, 4, -8), kBoots, lo, hi);
  fig.Add(Quad(f, -9, -4, -6.5, -7.5), kBoots, lo, hi);
  fig.Add(Quad(f, 5, -4.2, 7, 4.2), Shade(kTube, 0.15), lo, hi);
  if (rocketIn >= 0 && rocketIn < 1) {
    // A rocket sliding into the rear.
    const double s = 21 + 14 * (1 - rocketIn);
    // s is the rocket's tail. At rocketIn 0 the body spans 23 to 35 with its tip at 18, just
    // inside the flare; at 0.5 the tail has moved to 28. DrawMan repeats this formula to keep the
    // far hand on the tail, so change both together.
    fig.Add(Quad(f, s - 12, -2.6, s, 2.6), kRocket, lo, hi);
    fig.Add(Poly({f.At(s - 12, 2.6), f.At(s - 17, 0), f.At(s - 12, -2.6)}), kRocketTip, lo, hi);
  }
}

void AddLeg(TFigure& fig, TPt hip, double hipDeg, double knee, bool far) {
  const TPt k = Reach(hip, kThigh, hipDeg);
  // Angles are measured from straight down, as the torso's 180 - lean shows. The knee is
  // subtracted, so a positive bend folds the shin backwards from the thigh's line: hip 0 and knee
  // 34 put the shin at -34.
  const TPt foot = Reach(k, kShin, hipDeg - knee);
  const TRgb cloth = far ? Far(kTrousers) : kTrousers, boot = far ? Far(kBoots) : kBoots;
  fig.Add(Limb(hip, k, 3.8, 3.1), cloth, hip.y - 4, k.y + 3);
  fig.Add(Limb(k, Lerp(k, foot, 0.55), 3.1, 2.9), cloth, k.y - 3, foot.y);
  // The boot starts at half the shin while the trouser leg runs to 0.55, and this overlap hides
  // the seam at any bend.
  fig.Add(Limb(Lerp(k, foot, 0.5), foot - TPt{0, 1.0}, 3.1, 2.6), boot, k.y, foot.y + 3);
  // The shoe is laid out along the page and not along the shin, so the sole stays level however
  // the leg swings. The toe points left, the way he faces.
  fig.Add(Poly({{foot.x + 2.8, foot.y - 2.6}, {foot.x - 3.5, foot.y - 1.8}, {foot.x - 6.2, foot.y + 0.2},
                {foot.x - 6.0, foot.y + 2.0}, {foot.x + 3.2, foot.y + 2.0}}),
          boot, foot.y - 3, foot.y + 2);
}

// Takes joints that are already solved; DrawMan decides whether they come from angles or from a
// hand's position. The sleeve stops at three quarters of the forearm.
void AddArm(TFigure& fig, TPt shoulder, TPt elbow, TPt hand, bool far) {
  const TRgb sleeve = far ? Far(kShirt) : kShirt, skin = far ? Far(kSkin) : kSkin;
  fig.Add(Limb(shoulder, elbow, 3.2, 2.6), sleeve, shoulder.y - 3, elbow.y + 3);
  fig.Add(Limb(elbow, Lerp(elbow, hand, 0.75), 2.6, 2.3), sleeve, elbow.y - 3, hand.y + 3);
  fig.Add(Ellipse(hand, 2.7, 2.6), skin, hand.y - 3, hand.y + 3);
}

void AddHead(TFigure& fig, const TManPose& p, TPt shoulder, TPt u, TPt f) {
  const double tilt = p.head * M_PI / 180.0;
  const TPt neck = shoulder + u * 2.5;
  // The tilt is taken from the page's vertical, not from the spine, so leaning the body moves the
  // head without tipping it. Positive values carry it forwards: 30 degrees puts it 3.25 left of
  // and 5.6 above the neck, before the 0.8 nudge to the front.
  const TPt head = neck + TPt{-std::sin(tilt) * 6.5, -std::cos(tilt) * 6.5} + f * 0.8;
  fig.Add(Limb(neck, head, 2.6, 2.6), kSkin, neck.y - 6, neck.y + 2);
  fig.Add(Ellipse(head, 6.0, 6.3), kSkin, head.y - 6, head.y + 6);
  // The features sit at fixed page offsets from the head's centre, so they travel with the head
  // but do not turn with its tilt.
  fig.Add(Ellipse(head + TPt{-5.8, 0.8}, 1.8, 1.6), kSkin, head.y - 1, head.y + 3);  // nose
  fig.AddFlat(Ellipse(head + TPt{1.8, 1.2}, 1.6, 2.0), Shade(kSkin, -0.15));           // ear
  if (p.eyesShut)
    fig.AddFlat(Poly({head + TPt{-4.2, -0.6}, head + TPt{-1.6, -0.6}, head + TPt{-1.6, 0.2}, head + TPt{-4.2, 0.2}}),
                Rgb(0x1A1008), 1, false);
  else
    fig.AddFlat(Ellipse(head + TPt{-3.0, -0.6}, 1.1, 1.3), Rgb(0x1A1008), 1, false);
  fig.AddFlat(Ellipse(head + TPt{-3.6, 3.6}, p.mouthOpen ? 1.6 : 1.3, p.mouthOpen ? 1.4 : 0.5), Rgb(0x5A1E14), 1, false);
  fig.AddFlat(Ellipse(head + TPt{-1.0, 4.6}, 3.8, 1.6), Shade(kSkin, -0.12), 0.7, false);  // stubble

  // Fedora: brim, crown with a pinch, band.
  if (p.hat) {
    // The hat has its own origin, which lets a pose lift it off the head. Brim, crown and band all
    // go through rot and therefore move as one piece.
    const TPt hc = head + p.hatOffset;
    const double ha = (p.hatAngle + p.head * 0.5) * M_PI / 180.0;
    auto rot = [=](double x, double y) {
      return hc + TPt{x * std::cos(ha) - y * std::sin(ha), x * std::sin(ha) + y * std::cos(ha)};
    };
    fig.Add([=](cairo_t* c) {
      PathBlob(c, {rot(-10.5, -3.0), rot(-4, -5.2), rot(5, -5.0), rot(10.0, -3.6), rot(4, -2.4), rot(-5, -2.2)});
    }, kHat, hc.y - 6, hc.y - 2);
    fig.Add([=](cairo_t* c) {
      PathBlob(c, {rot(-6.2, -4.5), rot(-5.6, -10.0), rot(-2, -12.2), rot(0.5, -10.8), rot(3, -12.3),
                   rot(6.0, -10.4), rot(6.4, -4.5)});
    }, kHat, hc.y - 12, hc.y - 4);
    // Added after the crown, whose lower edge it covers.
    fig.Add(Poly({rot(-6.1, -4.6), rot(6.3, -4.6), rot(6.1, -6.8), rot(-5.9, -6.8)}), kBand, hc.y - 7, hc.y - 4);
  }

}

// The figure is drawn a little smaller than its model so that, outline included, it keeps off the cell's
// bottom row (where resting floor traps lie) and below the top rows (where ceiling walkers hang).
void FitToFrame(cairo_t* cr) {
  constexpr double s = 0.955;
  // The translation must come before the scale, or it would be scaled too. Together they map x to
  // 0.955x + 1.8 and y to 0.955y + 0.9, which leaves x = 40 and y = 20 in place; a sole at y 78
  // ends up at 75.4.
  cairo_translate(cr, 40 * (1 - s), 0.9);
  cairo_scale(cr, s, s);
}

} // namespace

// Overwrites the hips, knees, height, lean and far arm only, so the other fields keep what the
// caller set. The far arm's angles have no effect while that hand is placed or holds a weapon.
void ApplyWalk(TManPose& p, double t) {
  const double s = Wave(t), c = Wave(t, 0.25);
  // The hips always mirror each other. With s = 1 and c = 0 the legs are spread at 26 and -26 and
  // both knees are at 8; with s = 0 and c = 1 the legs pass, the near knee at 34.
  p.nearHip = 26 * s;
  p.farHip = -26 * s;
  // The swinging leg bends at the knee on its way forward.
  p.nearKnee = 8 + 26 * std::max(0.0, c);
  p.farKnee = 8 + 26 * std::max(0.0, -c);
  // Negative is up the page, so the body rises to -0.6 as the legs pass and sinks to 0.6 at full
  // stride.
  p.y = -1.2 * std::fabs(c) + 0.6;
  p.lean = 6;
  // The far arm swings in step with the near leg, and so against the far one.
  p.farShoulder = 20 * s;
  p.farElbow = 25;
}

// One unit beyond the barrel's end at -30 and midway through its thickness. The result is in model
// coordinates, before FitToFrame: a rifle at (40, 45) and angle 0 gives (9, 43.7), which lands
// near (10.4, 42.6) in the cell.
TPt RifleMuzzle(const TManPose& p) { return TFrame{p.rifleAt, p.rifleAngle}.At(-31, 1.3); }
TPt RifleBreech(const TManPose& p) { return TFrame{p.rifleAt, p.rifleAngle}.At(-1, 2.5); }

// Solves the joints first, then adds parts from back to front, and paints only at fig.Draw. The
// order of the Add calls therefore decides what covers what.
void DrawMan(cairo_t* cr, const TManPose& p) {
  TFigure fig;
  const TPt hip = kHip + TPt{p.x, p.y};
  const TPt shoulder = Reach(hip, kTorso, 180 - p.lean);
  // This is a unit vector only because the shoulder was placed exactly kTorso from the hip. The
  // torso, shoulders and slung weapons are laid out along u and f, so they follow the lean.
  const TPt u = (shoulder - hip) * (1.0 / kTorso);  // up the spine
  const TPt f{u.y, -u.x};                            // towards the front
  const TPt farSh = shoulder - f * 1.5 - u * 1.5, nearSh = shoulder + f * 0.5 - u * 1.5;

  // Hands: on the held weapon unless placed.
  const TFrame rifle{p.rifleAt, p.rifleAngle};
  const TFrame baz{p.bazookaAt, p.bazookaAngle};
  TPt farHand, nearHand;
  // A hand placed by the pose wins over any weapon, a held bazooka wins over the rifle, and the
  // shoulder and elbow angles are used only when none of these applies.
  bool farFree = !p.farPlaced, nearFree = !p.nearPlaced;
  if (p.farPlaced) farHand = p.farHand;
  if (p.nearPlaced) nearHand = p.nearHand;
  if (p.bazooka == TManPose::TBazooka::Held) {
    // While a rocket is going in, the far hand pushes its tail; otherwise it holds the front grip.
    // The near hand stays on the rear grip.
    if (farFree) farHand = p.rocketIn >= 0 && p.rocketIn < 1 ? baz.At(21 + 14 * (1 - p.rocketIn), 0) : baz.At(-8, -5);
    if (nearFree) nearHand = baz.At(3, -5.5);
    // Both hands now have a position, so the code below must solve the elbows from them instead of
    // overwriting them from angles.
    farFree = nearFree = false;
  } else if (p.rifle == TManPose::TRifle::Hands) {
    if (farFree) farHand = rifle.At(-12, -1.2);
    if (nearFree) nearHand = rifle.At(1.5, -2.2);
    farFree = nearFree = false;
  }
  // A free arm is worked out from the shoulder outwards, elbow before hand. A fixed hand runs the
  // other way: the elbow is found from the two ends and the segment lengths.
  const TPt farElbow = farFree ? Reach(farSh, kUpperArm, p.farShoulder)
                               : Elbow(farSh, farHand, kUpperArm, kForearm, 1);
  if (farFree) farHand = Reach(farElbow, kForearm, p.farShoulder + p.farElbow);
  const TPt nearElbow = nearFree ? Reach(nearSh, kUpperArm, p.nearShoulder)
                                 : Elbow(nearSh, nearHand, kUpperArm, kForearm, 1);
  if (nearFree) nearHand = Reach(nearElbow, kForearm, p.nearShoulder + p.nearElbow);

  // Behind the body: what hangs on the back.
  if (p.bazooka == TManPose::TBazooka::Back) AddBazooka(fig, shoulder - f * 7.5 - u * 9, -140, -1);
  if (p.rifle == TManPose::TRifle::Back) AddRifle(fig, shoulder - f * 6 - u * 8, -60, false);

  AddLeg(fig, hip - f * 1.2, p.farHip, p.farKnee, true);
  AddArm(fig, farSh, farElbow, farHand, true);

  // Torso: shirt with a leather vest, a belt and a strap across.
  const TPt mid = Lerp(hip, shoulder, 0.5);
  fig.Add([=](cairo_t* c) {
    PathBlob(c, {hip + f * 5.2 - u * 1.5, hip - f * 5.2 - u * 1.5, mid - f * 6.0, shoulder - f * 5.2 + u * 0.8,
                 shoulder + u * 3.0, shoulder + f * 5.0 + u * 0.5, mid + f * 6.4});
  }, kShirt, shoulder.y - 3, hip.y + 2);
  // Covers only the rear half of the shirt, leaving the chest visible at the front.
  fig.Add([=](cairo_t* c) {
    PathBlob(c, {hip - f * 5.3 - u * 0.5, mid - f * 6.2, shoulder - f * 5.4 + u * 0.6, shoulder - f * 1.0 + u * 2.2,
                 mid - f * 0.5, hip - f * 0.5 - u * 0.5});
  }, kVest, shoulder.y - 3, hip.y + 2);
  fig.Add(Poly({hip + f * 5.4 + u * 1.0, hip - f * 5.4 + u * 1.0, hip - f * 5.4 - u * 2.2, hip + f * 5.4 - u * 2.2}),
          kBand, hip.y - 3, hip.y + 2);
  fig.Add(Poly({shoulder - f * 3.5 + u * 1.5, shoulder - f * 1.2 + u * 2.2, hip + f * 5.0 + u * 2.0,
                hip + f * 3.0 + u * 0.8}),
          Rgb(0x5A3A1E), shoulder.y, hip.y);

  // A hand raised above the shoulder passes behind the head (climbing, reaching).
  const bool armUp = nearHand.y < shoulder.y - 2;
  // Page y grows downwards, so a smaller y is higher. The arm is added exactly once: here, before
  // the head, or after the weapons, where the near hand closes over the grip.
  if (armUp) AddArm(fig, nearSh, nearElbow, nearHand, false);
  AddHead(fig, p, shoulder, u, f);
  AddLeg(fig, hip + f * 1.0, p.nearHip, p.nearKnee, false);
  if (p.bazooka == TManPose::TBazooka::Held) AddBazooka(fig, p.bazookaAt, p.bazookaAngle, p.rocketIn);
  if (p.rifle == TManPose::TRifle::Hands) AddRifle(fig, p.rifleAt, p.rifleAngle, p.breechOpen);
  if (!armUp) AddArm(fig, nearSh, nearElbow, nearHand, false);
  // Stands upright on the page above the near hand, whatever the forearm's angle, and comes last
  // so that nothing covers it.
  if (p.cartridge) fig.Add(Limb(nearHand + TPt{-0.5, -1.5}, nearHand + TPt{-0.5, -6}, 1.3, 1.1), Rgb(0xE0B040), nearHand.y - 7,
                           nearHand.y);

  cairo_save(cr);
  // The transform has to be set before Draw, and the flash below stays inside the same save so
  // that RifleMuzzle's model coordinates still fit.
  FitToFrame(cr);
  fig.Draw(cr, 1.6, 0.8);

  if (p.flash > 0 && p.rifle == TManPose::TRifle::Hands) {
    const TPt m = RifleMuzzle(p);
    Glow(cr, m.x - 3, m.y, 10 * p.flash + 3, Rgb(0xFFD040), 0.9);
    cairo_save(cr);
    cairo_translate(cr, m.x - 2, m.y);
    SetColor(cr, Rgb(0xFFF6C0), 0.95);
    const double r = 7 * p.flash + 2;
    // Six x, y pairs around the muzzle. At flash 1, r is 9: the star reaches 12.6 to the left, 7.2
    // up and down and 1.8 to the right. It is not turned with the rifle.
    const double star[] = {-r * 1.4, 0, -r * 0.3, -r * 0.35, 0, -r * 0.8, r * 0.2, 0, 0, r * 0.8, -r * 0.3, r * 0.35};
    PathPolygon(cr, star, 6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Uses fixed page positions instead of a pose; only the lifted foot and the choice of front or
// back vary.
void DrawManFront(cairo_t* cr, double step, bool back) {
  TFigure fig;
  // The x that FitToFrame leaves unmoved, so the figure stays centred after scaling.
  const double cx = 40;
  // Legs, slightly apart; `step` lifts one.
  for (int side = -1; side <= 1; side += 2) {
    // The sign of step picks the leg and its size the height: 0.5 raises the right-hand foot on
    // the page by 2, -0.5 the left-hand one, and 0 neither. The hip stays put, so the raised leg
    // is drawn shorter.
    const double lift = side * step > 0 ? std::fabs(step) * 4 : 0;
    const TPt h{cx + side * 3.5, 55}, foot{cx + side * 5.5, 76 - lift};
    fig.Add(Limb(h, Lerp(h, foot, 0.6), 3.9, 3.2), kTrousers, 53, 70);
    fig.Add(Limb(Lerp(h, foot, 0.55), foot, 3.2, 3.0), kBoots, 66, 78);
    fig.Add(Ellipse(foot + TPt{side * 0.8, 1.5}, 3.6, 2.2), kBoots, 74, 78);
  }
  if (back) AddBazooka(fig, {cx + 2, 42}, -62, -1);
  // Facing out he carries the rifle at his side, muzzle down.
  if (!back) AddRifle(fig, {cx + 7.5, 51}, 118, false);
  // Arms hang beside the torso.
  for (int side = -1; side <= 1; side += 2) {
    const TPt sh{cx + side * 6.5, 37}, el{cx + side * 8.5, 46}, hand{cx + side * 7.5, 54};
    AddArm(fig, sh, el, hand, false);
  }
  // Added after the arms, so the torso covers their inner edges.
  fig.Add([=](cairo_t* c) {
    PathBlob(c, {{cx - 6, 56}, {cx - 7.5, 46}, {cx - 7, 37}, {cx, 35}, {cx + 7, 37}, {cx + 7.5, 46}, {cx + 6, 56}});
  }, back ? kVest : kShirt, 35, 57);
  if (!back) {
    fig.Add(Poly({{cx - 7, 38}, {cx - 3, 36}, {cx - 3.5, 55}, {cx - 6.3, 55}}), kVest, 36, 56);
    fig.Add(Poly({{cx + 7, 38}, {cx + 3, 36}, {cx + 3.5, 55}, {cx + 6.3, 55}}), kVest, 36, 56);
    fig.Add(Poly({{cx - 5, 37}, {cx - 2.5, 36.5}, {cx + 6, 53}, {cx + 3.5, 54}}), Rgb(0x5A3A1E), 36, 54);
  }
  // Follows the vest panels and strap so that it covers their lower ends.
  fig.Add(Poly({{cx - 6.4, 52}, {cx + 6.4, 52}, {cx + 6.2, 55.4}, {cx - 6.2, 55.4}}), kBand, 52, 56);
  fig.Add(Limb({cx, 35}, {cx, 31}, 2.7, 2.7), kSkin, 30, 36);
  // From behind, the same ellipse in brown stands for hair, and the face is left out.
  fig.Add(Ellipse({cx, 27.5}, 6.2, 6.4), back ? Rgb(0x4A3020) : kSkin, 21, 34);
  if (!back) {
    fig.AddFlat(Ellipse({cx - 2.3, 27.5}, 1.0, 1.2), Rgb(0x1A1008), 1, false);
    fig.AddFlat(Ellipse({cx + 2.3, 27.5}, 1.0, 1.2), Rgb(0x1A1008), 1, false);
    fig.AddFlat(Ellipse({cx, 31.3}, 1.6, 0.5), Rgb(0x5A1E14), 1, false);
    fig.AddFlat(Ellipse({cx, 32.2}, 3.8, 1.5), Shade(kSkin, -0.12), 0.7, false);
  }
  // Brim, crown, band: each covers the edge of the one before, and the brim hides the top of the
  // head.
  fig.Add(Ellipse({cx, 23.3}, 11.0, 2.6), kHat, 21, 26);
  fig.Add([=](cairo_t* c) {
    PathBlob(c, {{cx - 6.3, 23}, {cx - 6, 16.5}, {cx - 2, 14.6}, {cx, 16}, {cx + 2, 14.6}, {cx + 6, 16.5}, {cx + 6.3, 23}});
  }, kHat, 14, 23);
  fig.Add(Poly({{cx - 6.3, 22.6}, {cx + 6.3, 22.6}, {cx + 6.2, 20.2}, {cx - 6.2, 20.2}}), kBand, 20, 23);
  cairo_save(cr);
  FitToFrame(cr);
  fig.Draw(cr, 1.6, 0.8);
  cairo_restore(cr);
}

} // namespace manrig
