// TMonster's life every frame: wake, count, tick the kind steps, light by distance, and draw with a shadow.
#include "creatures/Monster.h"

#include <cmath>
#include <cstdlib>

#include "core/StageServices.h"
#include "creatures/MonsterKinds.h"

namespace {
constexpr int kHitFlashTicks = 4;
} // namespace

TMonster::TMonster(TOmegaSprite* engine, TStageServices& stage) : TSprite(engine), stage_(stage) {}

bool TMonster::ItsTurn() const { return Serial % 4 == stage_.S.FrameLot; }
float TMonster::ScreenX() const { return static_cast<float>(WorldX - stage_.S.ScrollX); }
float TMonster::ScreenY() const { return static_cast<float>(WorldY - stage_.S.ScrollY); }
bool TMonster::Free(int c, int r) const { return stage_.IsFree(c, r); }
void TMonster::CreatureSound(std::uint8_t code) { stage_.play_animalwav(code, WorldX, WorldY); }

void TMonster::DoMove(float) {
  const TKeshState& s = stage_.S;
  const TMonsterKind& row = *FindMonsterKind(Kind);
  // A green drink freezes every monster: no counting, no sound, no tick.
  const TPlayerState* player = stage_.PlayerState();
  if (!player || player->FreezeTimer == 0) {
    if (Kind != AntHill) ++Counter;
    // The ambient call; it changes nothing but sound, so it may draw a fresh number.
    if (s.AnimPhase == 0 && stage_.Random(25) == 0) CreatureSound(Kind);
    if (++TickCounter == TickPeriod) Tick();
  }
  LightByDistance();
  Additive = false;
  X = ScreenX();
  Y = ScreenY();
  MirrorX = Direction == dirRight || Side == 1;
  if (Kind == CeilingChainsaw) MirrorY = true;
  if (row.pose) (this->*row.pose)();
}

void TMonster::Tick() {
  const TMonsterKind& row = *FindMonsterKind(Kind);
  if (++AnimCounter > 21) AnimCounter = 0;
  if (row.first) (this->*row.first)();
  if (row.second) (this->*row.second)();
  CommonTail();
  TickCounter = 0;
}

void TMonster::CommonTail() {
  const TMonsterKind& row = *FindMonsterKind(Kind);
  if ((row.traits & mtWalkPattern) && !Busy && (Kind != Madbat || Phase == 0)) AnimPos = AnimCounter / 3;
  // The stun ends: back to work with energy left, else death at the sprite's centre.
  const auto recover = [this] {
    if (Energy > 0) Busy = false;
    else Die(ScreenX() + 40, ScreenY() + 40);
  };
  if (HitTimer != 0 && --HitTimer == 0) recover();
  if (!Busy) {
    switch (Direction) {
    case dirUp: WorldY -= row.walkStep; break;
    case dirDown: WorldY += row.walkStep; break;
    case dirRight: WorldX += row.walkStep; break;
    case dirLeft: WorldX -= row.walkStep; break;
    default: break;
    }
  }
  if (row.traits & mtQuickRecovery) {
    if (Energy > 0 && HitTimer == 0) {
      ImageIndex = row.image;
    } else if (HitTimer != 0) {
      ImageIndex = row.altImage;
      AnimPos = 0;
      if (--HitTimer == 0) recover();
    }
  }
}

void TMonster::LightByDistance() {
  const long d = (std::labs(std::lround(X) - 260) + std::labs(std::lround(Y) - 260)) / 3;
  if (d >= 256) return; // far away: it keeps the colour it had
  const auto b = static_cast<std::uint8_t>(255 - d);
  const TPlayerState* player = stage_.PlayerState();
  if (player && player->FreezeTimer > 0) {
    Red = Green = 75;
    Blue = b;
  } else if (HitTimer != 0 && HitTimer % 10 > 4) {
    Red = b;
    Green = Blue = static_cast<std::uint8_t>(d < 105 ? 105 - d : 0);
  } else {
    Red = Green = Blue = b;
  }
}

void TMonster::DoDraw() {
  const TKeshState& s = stage_.S;
  X = ScreenX();
  Y = ScreenY();
  TImageListItem& item = ImageList->Item(ImageIndex);
  if (Kind != Ghost && s.DetailLevel != 0)
    item.DrawEx(X + 8, Y - 4, Pattern(), BlendMode, false, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, Angle, 0.5f,
                0.5f, MirrorX, MirrorY);
  DrawSelf();
  // The first frames after a shot's hit the monster lights up white, before its red flashing: a hit reads at
  // once, whatever the light. Only drawn: its collision shape is its image's, untouched.
  if (HitTimer > kStunTicks - kHitFlashTicks)
    item.DrawEx(X, Y, Pattern(), bmAlphaAdd, true, OmegaColor(255, 255, 255, 60 * (HitTimer - kStunTicks + kHitFlashTicks)),
                ScaleX, ScaleY, Angle, 0.5f, 0.5f, MirrorX, MirrorY);
  if (Kind == Chainsaw) {
    // The saw's housing: the wall tile of the environment above it, lit by its distance from the light centre.
    const bool late = s.Environment >= 4;
    const auto shade = static_cast<std::uint8_t>(std::abs(static_cast<int>(X) - 300) / 4 +
                                                 std::abs(static_cast<int>(Y) - 300) / 4);
    const auto v = static_cast<std::uint8_t>(255 - shade);
    stage_.WallImages().Item(late ? 4 : 3)
        .DrawEx(X, Y - 80, 2 * s.Environment - (late ? 8 : 0), BlendMode, false, OmegaColor(v, v, v, 255), 1, 1, 0);
  }
}
