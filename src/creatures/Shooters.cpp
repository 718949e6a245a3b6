// The kind steps of the shooters: fire shooters that open and spit a fireball, and wall cannons in blastable blocks.
#include <string>

#include "core/StageServices.h"
#include "creatures/FloatingText.h"
#include "creatures/Monster.h"
#include "creatures/Shot.h"

namespace {
constexpr int kShooterClosed = 12, kShooterFiring = 13, kShooterOpening = 15;
constexpr std::uint8_t kFireSound = 21;
constexpr std::int32_t kCannonPrize = 300;
// The start Phase comes from RandomTable (0..254) and may lie past the end of the cycle; these counters then
// run on as bytes so that every shooter reaches its cycle, still staggered.
std::int32_t NextPhase(std::int32_t phase) { return (phase + 1) % 256; }
} // namespace

// Closed, opening, firing at Phase 152, closing; back to Phase 50: one fireball every 146 ticks.
void TMonster::FireShooterStep() {
  Phase = NextPhase(Phase);
  if (Phase >= 100 && Phase <= 123) {
    ImageIndex = kShooterOpening;
    AnimPos = static_cast<float>((Phase - 100) / 3);
  } else if (Phase >= 124 && Phase <= 171) {
    ImageIndex = kShooterFiring;
    AnimPos = static_cast<float>((Phase - 124) / 3);
    if (Phase == 152) {
      if (Kind == FireShooterLeft) stage_.CreateShot(shFireball, dirLeft, ScreenX() + 40, ScreenY() + 46);
      else stage_.CreateShot(shFireball, dirRight, ScreenX() + 20, ScreenY() + 46);
      CreatureSound(kFireSound);
    }
  } else if (Phase >= 172 && Phase <= 195) {
    ImageIndex = kShooterOpening;
    AnimPos = static_cast<float>(7 - (Phase - 172) / 3);
  } else {
    ImageIndex = kShooterClosed;
    AnimPos = 0;
    if (Phase == 196) Phase = 50;
  }
}

// Fires every 74 ticks, high or low by the frame's roll, until a rocket blasts the block it sits in.
void TMonster::WallCannonStep() {
  TKeshState& s = stage_.S;
  if (stage_.TileAt(Col(), Row()) == 0) {
    if (TPlayerState* p = stage_.PlayerState()) p->Score += kCannonPrize; // no red-drink bonus for a blasted cannon
    stage_.CreatePopup(TText::Popup, ScreenX() + 10, ScreenY() + 50, 0, -1, std::to_string(kCannonPrize));
    Dead();
    return;
  }
  const bool fires = Phase == 73;
  Phase = fires ? 0 : NextPhase(Phase);
  if (!fires) return;
  const float offset = s.FrameRandom > 129 ? 50.0f : 0.0f;
  if (Kind == WallCannonRight) stage_.CreateShot(shFireball, dirRight, ScreenX() + 80, ScreenY() + offset);
  else stage_.CreateShot(shFireball, dirLeft, ScreenX(), ScreenY() + offset);
  CreatureSound(kFireSound);
}
