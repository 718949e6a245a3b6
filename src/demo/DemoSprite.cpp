// The figures of the spoken sequences: the picture script of each sequence, walking, talking and drawing.
#include "demo/DemoSprite.h"

#include <array>

#include "form/KeshForm.h"

namespace {

// (frame, companion, man) in frame order; where two changes share a frame the later one wins.
constexpr std::array<TPictureChange, 16> kAfterIntro{{
    {2, 0, 1},     {0, 2, 301},   {3, 2, 440},  {1, 2, 485},  {3, 2, 660},  {0, 2, 685},
    {3, 2, 770},   {3, 13, 810},  {3, 2, 880},  {0, 2, 935},  {4, 2, 1200}, {3, 13, 1225},
    {3, 2, 1310},  {5, 2, 1330},  {2, 0, 1380}, {2, 0, 1380},
}};
// Each row holds companion picture, man picture, frame, in the field order of TPictureChange: {0,
// 2, 301} gives the companion picture 0 and the man picture 2 at frame 301. Both last rows name
// frame 2200, so the walking pictures win and the figures leave at once.
constexpr std::array<TPictureChange, 22> kAfterOddWorld{{
    {2, 0, 1},     {0, 2, 301},   {3, 2, 430},   {0, 2, 460},   {3, 2, 540},   {1, 2, 605},
    {3, 2, 800},   {0, 2, 880},   {3, 2, 920},   {3, 13, 1015}, {4, 2, 1070},  {3, 13, 1095},
    {3, 2, 1208},  {0, 2, 1235},  {3, 2, 1600},  {0, 2, 1640},  {3, 2, 1750},  {3, 13, 1820},
    {3, 2, 1890},  {1, 2, 2000},  {5, 2, 2200},  {2, 0, 2200},
}};
// The array size must match the number of rows. Missing rows would be filled with zeros and act as
// a picture change at frame 0.
constexpr std::array<TPictureChange, 16> kAfterEvenWorld{{
    {2, 0, 1},     {0, 2, 301},   {3, 2, 435},  {1, 2, 490},  {3, 2, 535},  {3, 13, 600},
    {3, 2, 660},   {1, 2, 720},   {3, 2, 880},  {3, 13, 940}, {4, 2, 1060}, {1, 2, 1140},
    {3, 2, 1310},  {5, 2, 1330},  {2, 0, 1380}, {2, 0, 1380},
}};
// The last row must bring back the walking pair (2, 0), because DoMove moves the figures only
// while both walking pictures are set.
constexpr std::array<TPictureChange, 19> kAfterLastWorld{{
    {2, 0, 1},     {0, 2, 301},   {3, 2, 435},   {1, 2, 490},  {3, 2, 580},  {0, 2, 625},
    {3, 2, 735},   {3, 13, 810},  {3, 2, 860},   {1, 2, 965},  {4, 2, 1165}, {3, 13, 1230},
    {3, 2, 1280},  {1, 2, 1425},  {0, 2, 1620},  {3, 2, 1790}, {3, 13, 1870}, {5, 2, 1925},
    {2, 0, 1980},
}};

// By EndSequenceKind: after the intro, after worlds 1, 3, 5, 7, after worlds 2, 4, 6, after the last.
const std::array<TSequenceKind, 4> kSequences{{
    {kAfterIntro, 0, 2101},
    {kAfterOddWorld, 1, 2401},
    {kAfterEvenWorld, 2, 1801},
    {kAfterLastWorld, 3, 2201},
}};

// Pictures of the adventurer that hold one pose: their animation stays on the first pattern.
bool IsStillPicture(std::uint8_t picture) { return picture == 1 || picture == 2 || picture == 8 || picture == 11; }

std::uint8_t NextFrame(std::uint8_t frame) { return static_cast<std::uint8_t>((frame + 1) % 8); }

} // namespace

// Negative kinds are ruled out before the cast, which would turn them into huge indexes.
const TSequenceKind* SequenceKindOf(std::int32_t kind) {
  return kind >= 0 && kind < static_cast<std::int32_t>(kSequences.size()) ? &kSequences[static_cast<std::size_t>(kind)]
                                                                          : nullptr;
}

TDemoSprite::TDemoSprite(TOmegaSprite* engine, TKeshForm& form) : TSprite(engine), form_(form) {}

void TDemoSprite::FollowScript(std::int32_t t) {
  // Both figures call this in each frame, and the mark is kept in the form they share. Without it
  // the second call would start the speech again and reset an animation the first figure had just
  // advanced.
  if (form_.ScriptedFrame == t) return;
  form_.ScriptedFrame = t;
  const TSequenceKind* kind = SequenceKindOf(form_.EndSequenceKind);
  if (!kind) return;
  // Frames are compared for equality, so a change is lost if the clock skips its frame. The loop
  // runs on after a match, which lets the later of two rows win.
  for (const TPictureChange& change : kind->changes)
    if (change.frame == t) {
      form_.CompanionPicture = change.companion;
      form_.ManPicture = change.man;
      form_.CompanionFrame = 0;
      form_.ManFrame = 0;
    }
  if (t == SpeechFrame) form_.PlaySpeech(kind->speechClip);
}

void TDemoSprite::DoMove(float moveCount) {
  (void)moveCount;
  const std::int32_t t = form_.S.ScreenTimer;
  FollowScript(t);
  // Animation and walking both advance on every 4th frame, which keeps the feet in time with the
  // ground covered.
  const bool step = t % 4 == 0;
  if (DemoRole == 0) {
    ImageList = &form_.ImageListMan;
    ImageIndex = form_.ManPicture;
    // Each figure advances only its own counter. The counters live in the form so that
    // FollowScript can restart both at once.
    if (step) form_.ManFrame = IsStillPicture(form_.ManPicture) ? 0 : NextFrame(form_.ManFrame);
    AnimPos = form_.ManFrame;
  } else {
    ImageList = &form_.ImagelistDemo;
    ImageIndex = form_.CompanionPicture;
    if (step) form_.CompanionFrame = NextFrame(form_.CompanionFrame);
    AnimPos = form_.CompanionFrame;
  }

  // They walk in towards each other until they meet, and after the talk walk off the way they came.
  if (step && form_.CompanionPicture == WalkingCompanion && form_.ManPicture == WalkingMan) {
    // Arriving, the man (role 0) moves right and the companion left; leaving, the comparison turns
    // both round. Steps at frames 4 to 300 make 75 moves of 4 pixels, so each figure covers 300
    // pixels before the talk.
    const bool arriving = t <= SpeechFrame;
    const bool movesRight = (DemoRole == 0) == arriving;
    // The facing for the way in was set by CreateDemoSprite, so only leaving has to change it.
    if (!arriving) DemoFacing = movesRight ? 2 : 3;
    X += movesRight ? 4.0f : -4.0f;
  }
}

void TDemoSprite::DoDraw() {
  if (!ImageList) return;
  TImageListItem& picture = ImageList->Item(ImageIndex);
  // The pictures face left as stored and are flipped for facing right; the shadow takes the same
  // flip to match its figure.
  const bool mirrored = DemoFacing == 2;
  picture.DrawEx(X + 8, Y - 4, Pattern(), BlendMode, Additive, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, Angle, 0.5f,
                 0.5f, mirrored);
  picture.DrawEx(X, Y, Pattern(), BlendMode, Additive, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY, Angle,
                 0.5f, 0.5f, mirrored);
}

void TKeshForm::CreateDemoSprite(std::uint8_t role, float x, float y) {
  TDemoSprite* figure = Keshsprite.Create<TDemoSprite>(1, *this);
  figure->X = x;
  figure->Y = y;
  figure->Name = "Demosprite";
  figure->Collisioned = false;
  figure->PixelCheck = false;
  figure->Red = figure->Green = figure->Blue = figure->Alpha = 255;
  figure->ScaleX = figure->ScaleY = 2;
  figure->Width = figure->Height = 80;
  figure->Additive = false;
  figure->AnimPos = 0;
  figure->DemoRole = role;
  if (role == 0) {
    figure->ImageList = &ImageListMan;
    figure->ImageIndex = 0;
    // The walking picture is set here so that the figures can move before the script's first row
    // at frame 1. ManPicture belongs to the form, and DoMove copies it into ImageIndex every
    // frame.
    ManPicture = WalkingMan;
    figure->DemoFacing = 2;
  } else {
    figure->ImageList = &ImagelistDemo;
    figure->ImageIndex = 2;
    CompanionPicture = WalkingCompanion;
    figure->DemoFacing = 3;
  }
}
