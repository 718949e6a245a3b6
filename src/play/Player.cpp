// The player sprite: a placeholder with no behaviour of its own, so stages can create their player until the play rules land.
#include "play/Player.h"

TPlayer::TPlayer(TOmegaSprite* engine, TKeshForm& form) : TSprite(engine), form_(form) { Name = "player"; }

void TPlayer::DoDraw() { DrawSelf(); }

void TPlayer::DoCollision(TSprite& other, TPointF contact) {
  (void)other;
  (void)contact;
}
