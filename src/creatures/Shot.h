// TGeschoss: every shot in flight — rifle bullets, bazooka rockets, fireballs and the wizard's homing spell.
#pragma once
#include <array>
#include <cstdint>

#include "engine/OmegaSprite.h"

class TStageServices;

// Shot kinds.
enum : std::uint8_t { shBullet = 0, shRocket = 1, shFireball = 2, shSpell = 3 };

// What one shot kind looks like, leaves behind and hurts.
struct TShotKind {
  int image;               // of Imagelistmonster
  bool leftPattern;        // pattern 1 when travelling left
  bool additive;           // drawn additively at alpha 180
  bool hurtsPlayer;        // monster shots; the player's pass through him
  bool stopsAtMonster;     // ends on the first monster that takes hits
  bool blastsWalls;        // destroys the wall cell it ends at
  // Trail particle every 6th frame; trailKind < 0: none.
  int trailKind, trailSpread, trailPhase, trailLife;
  float trailStep;
  int trailDy;             // below the shot's top edge
  bool trailBehind;        // shifted back half a tile when travelling left
};

inline constexpr std::array<TShotKind, 4> ShotKinds{{
    {0, true, false, false, true, false, -1, 0, 0, 0, 0.0f, 0, false},   // bullet
    {25, true, false, false, false, true, 5, 0, 5, 16, 0.5f, 0, false},  // rocket: smoke
    {27, false, true, true, false, false, 3, 4, 5, 40, 0.5f, -4, true},  // fireball: fire
    {54, false, true, true, false, false, 54, 4, 0, 2, 0.1f, 0, false},  // spell: sparks
}};

class TGeschoss : public TSprite {
public:
  TGeschoss(TOmegaSprite* engine, TStageServices& stage);

  std::uint8_t Kind = 0;
  std::int32_t WorldX = 0, WorldY = 0; // world position of the top-left corner
  std::int32_t SpeedX = 0, SpeedY = 0; // the spell's homing speed, -5..5
  std::int32_t Age = 0;                // frames since creation
  std::uint8_t Direction = 0;          // 2 right, 3 left

  void DoMove(float moveCount) override;
  void DoDraw() override;
  void DoCollision(TSprite& other, TPointF contact) override;

private:
  const TShotKind& Info() const { return ShotKinds[Kind]; }
  void Trail();
  void Home();
  void Fly(bool left);
  // The player sprite hit: his record is the stage's, his place the sprite's.
  void HitPlayer(const TSprite& player);
  // 13 shards of a breaking jar or urn at screen point (x, y).
  void Shatter(float x, float y);
  TStageServices& stage_;
};
