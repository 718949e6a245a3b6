// The score digits and key slots over the stage, and the frozen stage behind the pause and quit screens.
#include <cmath>
#include <string>

#include "form/KeshForm.h"
#include "play/Player.h"

void TKeshForm::DrawScoreAndKeys(TColor slotColor, int slotBlend, bool slotAdditive) {
  const TPlayer& p = *S.Player;
  // The digits stretch upwards and back with the pulse.
  const float y = 425 - static_cast<float>(std::lrint(S.Pulse / 4.0));
  ScoreFont.TextOutEx(603, y, bmAlphaAdd, ZeroPad(std::to_string(p.Score), 6), clWhite, 0.8f,
                      0.8f + S.Pulse / 120.0f);
  TImageListItem& key = Imagelistmonster.Item(6);
  key.Draw(620, 405, 0, slotBlend, slotAdditive, slotColor);
  key.Draw(700, 405, 0, slotBlend, slotAdditive, slotColor);
  if (p.HasSilverKey) key.Draw(620, 405, 0, bmNormal, false, clWhite);
  if (p.HasGoldenKey) key.Draw(700, 405, 1, bmNormal, false, clWhite);
}

void TKeshForm::DrawFrozenStage() {
  const TPlayer& p = *S.Player;
  // Drawn, collided and swept, but nothing moves.
  DrawStage({.player = true, .flames = false, .energy = p.Energy, .bullets = p.Bullets, .posY = p.PosY,
             .rockets = p.Rockets});
  // Opaque slots here, where the running stage draws them dimmed.
  DrawScoreAndKeys(OmegaColor(55, 55, 0, 255), bmNormal, false);
}
