// TParticle's movement and drawing, and SpawnParticle with its table of particle kinds.
#include "creatures/Particle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/StageServices.h"

namespace {

// Image of Imagelistmonster, start pattern, colour and the random scale min + 0.1 x random(steps).
struct TParticleKind {
  int kind;
  int image; // -1: the kind itself
  int startPattern;
  std::uint8_t red, green, blue;
  float scaleMin;
  // The random draw runs from 0 to steps - 1, so blood with 0.2 and 18 steps is scaled between 0.2
  // and 1.9.
  int scaleSteps;
};

// Several kinds share one image and differ by pattern range, so each start pattern here has to
// agree with the ranges written out in DoMove.
constexpr std::array<TParticleKind, 9> ParticleKinds{{
    {5, 46, 0, 255, 255, 255, 1.0f, 3},   // smoke and dust
    {16, 16, 0, 255, 150, 150, 0.2f, 18}, // blood
    {65, 65, 0, 255, 255, 0, 0.4f, 8},    // gold sparkle
    {66, 65, 4, 255, 255, 255, 1.0f, 3},  // heart sparkle
    {67, 65, 9, 255, 255, 255, 1.0f, 3},  // item twinkle
    {71, 65, 12, 255, 255, 255, 1.0f, 3}, // ice
    {69, 69, 0, 255, 255, 255, 1.0f, 3},  // destruction aura
    {70, 69, 8, 255, 255, 255, 1.0f, 3},  // shield aura
    {72, 69, 16, 255, 255, 255, 1.0f, 3}, // bonus aura
}};
constexpr TParticleKind OtherKind{0, -1, 0, 255, 255, 255, 1.0f, 3};

const TParticleKind& KindInfo(int kind) {
  for (const TParticleKind& k : ParticleKinds)
    if (k.kind == kind) return k;
  return OtherKind;
}

// Spins a pattern through [first, last] the way the particle flies.
float Spin(float pattern, float speedX, int first, int last) {
  // Wraps at both ends: in 4..7, pattern 7 flying right becomes 4 and pattern 4 flying left
  // becomes 7. Without sideways speed the picture holds still.
  if (speedX > 0) return pattern + 1 > last ? first : pattern + 1;
  if (speedX < 0) return pattern - 1 < first ? last : pattern - 1;
  return pattern;
}

} // namespace

TParticle::TParticle(TOmegaSprite* engine, TStageServices& stage) : TSimpleAnimSprite(engine), stage_(stage) {}

void TParticle::DoMove(float moveCount) {
  (void)moveCount;
  if (Slowing) {
    if (SpeedX > 0) SpeedX -= 0.1f;
    else if (SpeedX < 0) SpeedX += 0.1f;
    if (SpeedY > 0) SpeedY -= 0.1f;
    else if (SpeedY < 0) SpeedY += 0.1f;
  }
  // The phase is the particle's clock, advanced once per move before the pattern and the end of
  // life are derived from it.
  ParticlePhase += PhaseStep;
  SpeedY += Gravity;
  WorldY += SpeedY;
  WorldX += SpeedX;
  // Movement is kept in world pixels and the screen position derived afresh, so scrolling does not
  // drag particles along.
  X = WorldX - static_cast<float>(stage_.S.ScrollX);
  Y = WorldY - static_cast<float>(stage_.S.ScrollY);

  switch (Kind) {
  case 65:
  case 66:
    AnimPos = Kind == 65 ? Spin(AnimPos, SpeedX, 0, 3) : Spin(AnimPos, SpeedX, 4, 7);
    // Stops at 1 or 2 so the byte cannot wrap round to opaque; from 255 the fade takes 127 moves.
    // Fading does not end the particle.
    if (Alpha > 2) Alpha = static_cast<std::uint8_t>(Alpha - 2);
    break;
  case 67: // twinkles 9, 8, 9, 10, 11, 10, ...
    if (stage_.S.AnimPhase % 3 == 0) {
      if (!TwinkleUp) {
        AnimPos -= 1;
        if (Pattern() <= 8) TwinkleUp = true;
      } else {
        AnimPos += 1;
        if (Pattern() >= 11) TwinkleUp = false;
      }
    }
    break;
  case 70:
  case 71:
  case 72:
    // The offsets equal the start patterns in ParticleKinds. A negative phase gives a pattern
    // below the range, but DoDraw skips those frames.
    AnimPos = std::round(ParticlePhase) + (Kind == 70 ? 8 : Kind == 71 ? 12 : 16);
    break;
  default:
    if (ParticlePhase > 0) AnimPos = std::round(ParticlePhase);
    break;
  }

  const TRectI box = CollisionRect();
  if (ParticlePhase >= static_cast<float>(Life) || X > 750 || X + static_cast<float>(box.w) < -50 ||
      Y + static_cast<float>(box.h) < -50 || Y > 650)
    Dead();
}

void TParticle::DoDraw() {
  if (ParticlePhase <= 0 || !ImageList) return;
  ImageList->Item(ImageIndex).Draw(std::round(X), std::round(Y), Pattern(), BlendMode, Additive,
                                   OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY);
}

// The position and speed arguments come last, with y ahead of x. x and y are screen pixels; the
// scroll offset is added below.
void TStageServices::SpawnParticle(int kind, int spreadX, int phaseRange, bool slowing, float gravity, float phaseStep,
                              int alpha, int life, int z, int spreadY, float speedY, float speedX, float y, float x) {
  // Lower detail thins the effects out: one in three dropped at 0, one in four at 1.
  if (S.DetailLevel == 0 && Random(3) == 0) return;
  if (S.DetailLevel == 1 && Random(4) == 0) return;
  if (Sprites().LiveCount() > ParticleSpriteLimit) return;

  // The difference of two draws scatters around the given point with the centre likeliest: a
  // spread of 10 gives -9 to 9.
  const int r1 = Random(spreadX), r2 = Random(spreadX);
  const int r3 = Random(spreadY), r4 = Random(spreadY);
  TParticle* p = Sprites().Create<TParticle>(z, *this);
  p->WorldX = std::round(x + static_cast<float>(S.ScrollX + r1 - r2));
  p->WorldY = std::round(y + static_cast<float>(S.ScrollY + r3 - r4));
  p->X = p->WorldX - static_cast<float>(S.ScrollX);
  p->Y = p->WorldY - static_cast<float>(S.ScrollY);
  p->SpeedX = speedX;
  p->SpeedY = speedY;
  p->Kind = kind;
  p->Life = life;
  p->PhaseStep = phaseStep;
  p->Slowing = slowing;
  // With a start phase of -10 and a PhaseStep of 0.5 the particle moves unseen 20 times and shows
  // on the 21st.
  p->ParticlePhase = static_cast<float>(Random(std::abs(phaseRange)));
  // A negative range may delay the particle's appearance.
  if (phaseRange < 0 && Random(2) == 0) p->ParticlePhase = -p->ParticlePhase;

  const TParticleKind& info = KindInfo(kind);
  p->ImageList = &MonsterImages();
  p->ImageIndex = info.image < 0 ? kind : info.image;
  p->AnimPos = static_cast<float>(info.startPattern);
  p->Red = info.red;
  p->Green = info.green;
  p->Blue = info.blue;
  p->ScaleX = p->ScaleY = info.scaleMin + 0.1f * static_cast<float>(Random(info.scaleSteps));
  p->Name = "particle";
  p->Collisioned = false;
  if (MonsterImages().Has(p->ImageIndex)) {
    p->Width = MonsterImages()[p->ImageIndex].PatternWidth();
    p->Height = MonsterImages()[p->ImageIndex].PatternHeight();
  }
  // Clamped before narrowing, since 300 would otherwise become 44.
  p->Alpha = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
  p->Gravity = gravity;
  // Tests the alpha passed in, so translucent particles glow and those at 255 or more are drawn
  // normally. Later fading does not change this.
  p->Additive = alpha < 255;
}
