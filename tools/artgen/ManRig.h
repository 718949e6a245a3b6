// The adventurer's body model: a pose (joint angles, weapons, hat) and the drawing of it in the 80 x 80 frame.
#pragma once
#include <cairo.h>

#include "artgen/ArtFigure.h"

namespace manrig {

using artkit::TPt;

// Side view, facing left (the game mirrors it for facing right). Angles in degrees from straight down,
// positive towards the front; a knee bend is positive when the shin swings back.
struct TManPose {
  double x = 0, y = 0;  // hip offset from the standing hip
  double lean = 0;      // torso, forward
  double head = 0;      // head tilt, forward
  double farHip = 0, farKnee = 0, nearHip = 0, nearKnee = 0;
  // Arms by angles, unless the hand is placed (then the elbow follows).
  double farShoulder = 0, farElbow = 0, nearShoulder = 0, nearElbow = 0;
  bool farPlaced = false, nearPlaced = false;
  TPt farHand, nearHand;

  // The rifle: grip position and angle (0 horizontal forward, positive muzzle down); hands hold it
  // unless they are placed elsewhere.
  enum class TRifle { Hands, Back, None } rifle = TRifle::Hands;
  TPt rifleAt{38, 57};
  double rifleAngle = 35;
  double flash = 0;  // muzzle flash size 0..1
  bool breechOpen = false;
  bool cartridge = false;  // a cartridge between the near hand's fingers

  // The bazooka: on the back, or held (centre and angle as the rifle's).
  enum class TBazooka { Back, Held, None } bazooka = TBazooka::Back;
  TPt bazookaAt{40, 44};
  double bazookaAngle = 0;
  double rocketIn = -1;  // a rocket in the far hand: < 0 none, 0..1 how far it is in the tube

  bool hat = true;
  TPt hatOffset;
  double hatAngle = 0;
  bool mouthOpen = false;
  bool eyesShut = false;
};

// Hip of the standing pose; feet rest on y 78.
constexpr TPt kHip{40, 55};
constexpr double kThigh = 11.5, kShin = 11.5, kTorso = 19, kUpperArm = 10, kForearm = 9;

// Walk cycle phase t in 0..1 applied to a pose (legs, bob, free arm swing).
void ApplyWalk(TManPose& pose, double t);

// Draws the pose, facing left.
void DrawMan(cairo_t* cr, const TManPose& pose);
// Front view (towards the viewer) and back view, for doors and turning; `step` -1..1 shifts the legs.
void DrawManFront(cairo_t* cr, double step, bool back);

// Where the rifle's muzzle and breech are for a pose.
TPt RifleMuzzle(const TManPose& pose);
TPt RifleBreech(const TManPose& pose);

} // namespace manrig
