// TMonster's collisions: the player's shots hit, stun and kill monsters; monsters hurt the player by touch.
#include "core/StageServices.h"
#include "creatures/FloatingText.h"
#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"
#include "creatures/Shot.h"

namespace {
constexpr std::uint8_t kSplatterSound = 255;
constexpr std::uint8_t kFrozenDeathSound = 25;

bool IsCrawler(std::uint8_t kind) { return kind == TMonster::Ant || kind == TMonster::Scarab; }
} // namespace

void TMonster::DoCollision(TSprite& other, TPointF contact) {
  if (other.Name == "geschoss") {
    // Monster shots (fireballs and spells) pass through monsters.
    const std::uint8_t shotKind = static_cast<TGeschoss&>(other).Kind;
    if (shotKind == shBullet || shotKind == shRocket) TakeShot(shotKind, contact);
  } else if (other.Name == "player") {
    // The sprite named "player" is a TPlayer, which carries his record beside the sprite.
    if (HitTimer == 0) TouchPlayer(dynamic_cast<TPlayerState&>(other), contact);
  }
}

bool TMonster::Heeds(const TSprite& other) const { return other.Name == "geschoss" || other.Name == "player"; }

void TMonster::TakeShot(std::uint8_t shotKind, TPointF contact) {
  const TMonsterKind& row = *FindMonsterKind(Kind);
  const float x = X + contact.x, y = Y + contact.y;
  AwardScore = true;
  Hit(shotKind, x, y);
  if (shotKind == shRocket && (row.traits & mtRocketKill) && !IsDead()) Die(x, y);
  if (Kind == Ghost) {
    // A shot ghost turns back (its impact sound is its "Boooo").
    static constexpr std::uint8_t kReverse[] = {dirDown, dirUp, dirLeft, dirRight};
    if (Direction < dirNone) Direction = kReverse[Direction];
  }
  PlayImpact(row.shotSound);
}

void TMonster::Hit(std::uint8_t shotKind, float x, float y) {
  if ((FindMonsterKind(Kind)->traits & mtVulnerable) && HitTimer == 0) {
    stage_.SpawnHitBurst(x, y, 12);
    Busy = true;
    HitTimer = kStunTicks;
    --Energy;
  }
  if (shotKind == shRocket) Energy = 0;
  if (const TPlayerState* p = stage_.PlayerState(); p && p->FreezeTimer > 0) {
    Energy = 0;
    Die(x, y);
  }
}

void TMonster::Die(float x, float y) {
  if (IsDead()) return; // one death, one payment
  CreatureSound(kSplatterSound);
  stage_.SpawnHitBurst(x, y, 40);
  Collisioned = false;
  TPlayerState* p = stage_.PlayerState();
  if (p && p->FreezeTimer > 0) CreatureSound(kFrozenDeathSound);
  if (AwardScore && p) {
    if (p->BonusTimer > 0) ScoreValue *= 5;
    p->Score += ScoreValue;
    stage_.CreatePopup(TText::Popup, X, Y + 40, 0, -1, std::to_string(ScoreValue));
  }
  Dead();
}

void TMonster::PlayImpact(TSoundIndex sound) {
  if (sound == kNoSound) return;
  const TKeshState& s = stage_.S;
  const TPlayerState* player = stage_.PlayerState();
  const std::int32_t listener = player ? player->PosX : s.ScrollX;
  stage_.PlaySoundAt(sound, static_cast<float>(WorldX - listener - 260) / 100.0f, 0, 0,
                     s.SoundVolume);
}

void TMonster::HurtPlayer(TPlayerState& player, std::uint8_t hurtTimer) {
  TKeshState& s = stage_.S;
  stage_.play_wav(sndHit);
  player.HurtTimer = hurtTimer;
  --player.Energy;
  s.HeartFlash = 100;
}

void TMonster::TouchPlayer(TPlayerState& p, TPointF contact) {
  const TMonsterKind& row = *FindMonsterKind(Kind);
  const bool onRopeBeside = p.Action == TPlayerState::acRope && p.RopeSide == Side;
  // A crawler on the wall beside the player's side of the rope passes him by.
  if (IsCrawler(Kind) && onRopeBeside) return;
  if (p.HurtTimer > 0) return; // still protected by the last hit
  const TSoundIndex sound = row.touchSound;
  const auto endGameBelowFour = [this, &p] {
    if (p.Energy < 4) stage_.EnterGameOver(500, true);
  };
  if (p.ShieldTimer > 0) {
    PlayImpact(sound);
    return;
  }
  if (p.DestroyTimer > 0 || p.FreezeTimer > 0) {
    AwardScore = true;
    Die(X, Y);
    PlayImpact(sound);
    return;
  }
  if ((row.traits & mtHarmful) || (Kind == Madbat && !(onRopeBeside && Phase == 0))) {
    // A crawler on the ceiling passes over a ducking player.
    if (IsCrawler(Kind) && Phase == 60 && p.Action == TPlayerState::acDuck) return;
    HurtPlayer(p, 30);
    const std::uint8_t before = Energy--;
    // Pays only if the player's side of the pair has not cleared AwardScore first.
    if (before == 1) Die(X + contact.x, Y + contact.y);
    endGameBelowFour();
  }
  if (Kind == Chainsaw || Kind == CeilingChainsaw) {
    HurtPlayer(p, 20);
    stage_.SpawnHitBurst(X + contact.x, Y + contact.y, 12);
    endGameBelowFour();
  }
  PlayImpact(sound);
}
