// The player sprite: its picture of each frame and its drawing, the death animation included.
#include "play/Player.h"

#include <cmath>

#include "core/StageServices.h"
#include "creatures/Monster.h"

TPlayer::TPlayer(TOmegaSprite* engine, TStageServices& stage) : TSprite(engine), stage_(stage) {
  Name = "player";
}

void TPlayer::ChoosePicture() {
  if (stage_.S.GameState == gsGameOver) return;

  struct TTint { std::uint8_t r, g, b, a; };
  const TTint tint = HurtTimer > 0     ? TTint{255, 25, 25, 155}
                     : ShieldTimer > 0  ? TTint{25, 255, 255, 155}
                     : DestroyTimer > 0 ? TTint{25, 255, 25, 155}
                     : FreezeTimer > 0  ? TTint{75, 75, 255, 205}
                                        : TTint{255, 255, 255, 255};
  Red = tint.r;
  Green = tint.g;
  Blue = tint.b;
  Alpha = tint.a;

  // For every height of a jump (1..32) the arc lies far from a rounding boundary, so each platform's
  // sine gives the same pixel.
  Y = JumpHeight <= 0 ? 260.0f : static_cast<float>(260 - std::lround(110 * std::sin(JumpHeight / 80.0)));

  int image = ImageIndex;
  int pattern = Pattern();
  if (NoAmmoTimer > 0) {
    image = 13;
    pattern = 7 - NoAmmoTimer % 8;
  } else if (DoorTimer >= 1 && DoorTimer <= 26) {
    image = 15;
    if (DoorTimer >= 10 && DoorTimer <= 17) pattern = 17 - DoorTimer;
    if (DoorTimer >= 18) pattern = 7;
  } else if (DoorTimer >= 101 && DoorTimer <= 126) {
    image = 14;
    if (DoorTimer >= 110 && DoorTimer <= 117) pattern = 117 - DoorTimer;
    if (DoorTimer >= 118) pattern = 0;
  } else if (JumpHeight > 0) {
    image = 6;
    pattern = JumpHeight / 4;
  } else {
    const int q = (80 - ActionTimer) / 5;
    switch (Action) {
    case acLoadBazooka: image = q < 8 ? 9 : 10; pattern = q < 8 ? q : q - 8; break;
    case acRecoil: image = q < 8 ? 10 : 9; pattern = q < 8 ? 7 - q : 15 - q; break;
    case acAim: image = 11; pattern = 0; break;
    case acReload: image = 5; pattern = (80 - ActionTimer) / 10; break;
    case acRifleRaised: image = 4; pattern = 7 - ActionTimer / 5; break;
    case acStand: image = HurtTimer > 10 ? 8 : 2; pattern = 0; break;
    case acLeapOnRope:
    case acStepOffRope: image = 7; pattern = 6 - ActionTimer / 5; break;
    case acDuck: image = 1; pattern = 0; break;
    case acRope:
      image = 3;
      if (Facing == dirUp) pattern = AnimFrame;
      if (Facing == dirDown) pattern = 7 - AnimFrame;
      break;
    case acTurn: image = 15; pattern = 7; break;
    default: image = 0; pattern = AnimFrame; break; // jumping, walking, in a door
    }
  }
  ImageIndex = image;
  AnimPos = static_cast<float>(pattern);
}

void TPlayer::DrawWithShadow(float dy) {
  TImageListItem& item = ImageList->Item(ImageIndex);
  item.DrawEx(X + 8, Y + dy - 4, Pattern(), bmNormal, false, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, Angle,
              0.5f, 0.5f, MirrorX, MirrorY);
  item.DrawEx(X, Y + dy, Pattern(), bmNormal, false, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY,
              Angle, 0.5f, 0.5f, MirrorX, MirrorY);
}

void TPlayer::DoDraw() {
  TKeshState& s = stage_.S;
  stage_.Screen().SetBlendMode(bmNormal);
  if (AlignedAcross()) stage_.ShowPrompt(CellX(), CellY());

  if (s.GameState == gsGameOver) {
    // Dead: the death animation, the body sinking into free space below.
    const auto advance = [](int p) { return p >= 7 ? 0 : p + 1; };
    int p = ActionTimer;
    int sink = StunTimer;
    if (sink < 74) {
      if (s.AnimPhase == 0) p = advance(p);
      ++sink;
    }
    if (AlignedAcross() && stage_.IsFree(CellX(), CellY() + 1)) {
      ++PosY;
      if (sink > 73 && s.AnimPhase == 0) p = advance(p);
    }
    ActionTimer = static_cast<std::uint8_t>(p);
    StunTimer = static_cast<std::uint8_t>(sink);
    ImageIndex = 12;
    AnimPos = static_cast<float>(p);
    s.ScrollY = PosY;
    DrawWithShadow(static_cast<float>(sink / 2));
    return;
  }
  // Out of sight inside the walls between two doors, and behind a door leaf.
  if ((Action == acDoorJourney && DoorTimer == 0) || (DoorTimer >= 18 && DoorTimer <= 26) ||
      (DoorTimer >= 101 && DoorTimer <= 109))
    return;
  UpdateMirror();
  DrawWithShadow(0);
}

void TPlayer::DoCollision(TSprite& other, TPointF) {
  if (other.Name != "monster") return;
  auto& monster = static_cast<TMonster&>(other);
  // Touching a monster takes away what a shot or drink had earned on it.
  monster.AwardScore = false;
  // A stoney stops a walk into it and sets the player back half a move.
  if (Action == acWalk && HurtTimer == 0 && monster.Kind == TMonster::Stoney && AnimFrame > 0 && !BetweenMoves()) {
    AnimFrame = 0;
    StepCount = StepLimit;
    const std::int32_t m = PosX % 40;
    PosX = Facing == dirRight ? PosX - 20 - m : PosX + 60 - m;
  }
}
