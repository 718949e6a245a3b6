// TMonster: every hostile creature and stationary trap of a stage; its kinds are the rows of MonsterKinds.h.
#pragma once
#include <cstdint>

#include "core/SoundIndex.h"
#include "engine/OmegaSprite.h"

class TStageServices;
struct TPlayerState;

class TMonster : public TSprite {
public:
  TMonster(TOmegaSprite* engine, TStageServices& stage);

  // Kind codes. AntWalkingRight and ScarabWalkingRight are creation codes only: they make an Ant or a
  // Scarab that sets off to the right.
  enum : std::uint8_t {
    Goblin = 0, Werebear = 1, LargeFrog = 2, SmallFrog = 3, Wizard = 4, Ghost = 5, Rat = 6, LittleSpider = 7,
    FloorTrap = 8, RopeTrapLeft = 9, RopeTrapRight = 10, Chainsaw = 16, CeilingChainsaw = 17,
    FireShooterLeft = 18, FireShooterRight = 19, Madbat = 36, LargeSpider = 43, Mummy = 45,
    Scaphognathus = 50, Killerbee = 51, WormyLeft = 52, WormyRight = 53, Stoney = 54, Skeletor = 56,
    Ant = 59, AntWalkingRight = 60, LargeScorpion = 62, SmallScorpion = 63, WallCannonLeft = 64,
    WallCannonRight = 65, Scarab = 66, ScarabWalkingRight = 67, Dripper = 70, MummyShrine = 71,
    AntHill = 74, RopeTrapAltLeft = 76, RopeTrapAltRight = 77
  };
  // Directions, shared with shots and the player's facing; dirNone makes the monster choose anew.
  enum : std::uint8_t { dirUp = 0, dirDown = 1, dirRight = 2, dirLeft = 3, dirNone = 4 };

  bool Busy = false;               // does not walk this tick (attacks, spawns, is stunned, never walks)
  std::int32_t ScoreValue = 0;     // paid when killed with AwardScore set
  std::int32_t Serial = 0;         // MonsterSerial at creation; serial family only
  std::uint8_t HitTimer = 0;       // ticks of stun and flashing left after a hit
  static constexpr std::uint8_t kStunTicks = 25; // a shot's hit stuns for this long
  std::int32_t Phase = 0;          // per-kind state counter
  std::uint8_t Counter = 0;        // awake frames (an AntHill's ants left)
  std::int32_t WorldX = 0, WorldY = 0; // world pixels of the top-left corner
  std::uint8_t Energy = 0;         // hits it can still take
  std::uint8_t Direction = 0;
  std::uint8_t AnimCounter = 0;    // 0..21
  std::uint8_t Side = 0;           // 0 clings to the cell on its left, 1 on its right, 2 none
  std::uint8_t Kind = 0;
  std::uint8_t TickCounter = 0;    // frames since the last behaviour tick
  std::uint8_t TickPeriod = 0;     // frames per behaviour tick
  bool AwardScore = false;         // a player's shot or drink took part: the kill pays

  // The cell and the tests every kind step reads.
  int Col() const { return WorldX / 80; }
  int Row() const { return WorldY / 80; }
  bool AlignedH() const { return WorldX % 80 == 0; }
  bool AlignedV() const { return WorldY % 80 == 0; }
  // A quarter of the serial family takes its random decisions in a given frame.
  bool ItsTurn() const;
  float ScreenX() const;
  float ScreenY() const;

  void DoMove(float moveCount) override;
  void DoDraw() override;
  void DoCollision(TSprite& other, TPointF contact) override;
  // Only the player's shots and the player himself touch a monster.
  bool Heeds(const TSprite& other) const override;

  // A player's shot of kind 0 (bullet) or 1 (rocket) touching the monster at contact.
  void TakeShot(std::uint8_t shotKind, TPointF contact);
  // A hit by a shot of that kind at screen point (x, y).
  void Hit(std::uint8_t shotKind, float x, float y);
  // Death with a burst at screen point (x, y), paying its score when AwardScore is set.
  void Die(float x, float y);

  // One behaviour step of a kind family; the catalogue names each kind's steps.
  // Floor walkers and free movers:
  void WalkerStep();
  void FrogStep();
  void WizardStep();
  void StoneyStep();
  void MummyStep();
  void GhostStep();
  void SkeletorStep();
  // Flyers, climbers and crawlers:
  void FlyerStep();
  void RopeClimberStep();
  void MadbatStep();
  void SpiderStep();
  void CrawlerStep();
  void CrawlerPose(); // every frame, after the mirroring
  // Traps, shooters and spawners:
  void TrapStep();
  void SawStep();
  void FireShooterStep();
  void WallCannonStep();
  void MummyShrineStep();
  void AntHillStep();

private:
  void Tick();
  void CommonTail();
  void LightByDistance();
  void CreatureSound(std::uint8_t code);
  // The monster's impact sound, placed by its offset from the player.
  void PlayImpact(TSoundIndex sound);
  void TouchPlayer(TPlayerState& player, TPointF contact);
  // The player loses one energy, flashing the heart, and is protected for hurtTimer.
  void HurtPlayer(TPlayerState& player, std::uint8_t hurtTimer);
  bool Free(int c, int r) const;
  // The crawler's pictures and state changes by Phase, and its landing after a fall.
  void CrawlerAnimate();
  void Land();

  TStageServices& stage_;
};
