// TParticle: blood, sparks, smoke, debris and auras, all made by SpawnParticle; they never collide.
#pragma once
#include <cstdint>

#include "engine/OmegaSprite.h"

class TStageServices;

class TParticle : public TSimpleAnimSprite {
public:
  TParticle(TOmegaSprite* engine, TStageServices& stage);

  std::int32_t Kind = 0;
  bool Slowing = false;   // speeds decay towards 0
  bool TwinkleUp = false; // direction of the item twinkle's pattern
  std::int32_t Life = 0;  // ends when ParticlePhase reaches it
  float SpeedX = 0, SpeedY = 0;
  float WorldX = 0, WorldY = 0;
  float Gravity = 0;
  float PhaseStep = 0;
  float ParticlePhase = 0; // drives the pattern; invisible while 0 or less

  void DoMove(float moveCount) override;
  void DoDraw() override;

private:
  TStageServices& stage_;
};

// More sprites than this and no particle is made.
constexpr int ParticleSpriteLimit = 300;
