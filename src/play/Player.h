// The player sprite, carrying his record (core/PlayerState.h): his world position is the camera, so he
// stays at screen (260, 260) while the world scrolls.
#pragma once
#include <cstdint>

#include "core/PlayerState.h"
#include "core/SoundIndex.h"
#include "engine/OmegaSprite.h"

class TStageServices;

class TPlayer : public TSprite, public TPlayerState {
public:
  TPlayer(TOmegaSprite* engine, TStageServices& stage);

  // The rules the game frame runs, in the order it runs them.
  void RunTimers();          // door counter, turn, landed jump, stun, empty-weapon gesture
  void RunRopeMoves();       // the leap onto a rope and the step off one count down
  void RunWeapons();         // rifle shot delay and reload, bazooka loading and recoil
  void RunMove();            // a new action or move between moves, else one step of the move
  void UpdateMirror() { MirrorX = Facing == dirRight || RopeSide == 1; }

  // Chooses tint, height and picture for this frame.
  void ChoosePicture();

  void DoDraw() override;
  // A monster touched: it pays nothing for this contact, and a walk into a stoney is pushed back.
  void DoCollision(TSprite& other, TPointF contact) override;

private:
  void StartMoveBetweenMoves();
  void AdvanceMove();
  void WalkSideways(bool left);
  void PlayClimbSound(TSoundIndex sound);
  // The sprite's image twice, a shadow and then itself, dy pixels below its position.
  void DrawWithShadow(float dy);
  TStageServices& stage_;
};
