// The credits (GameState 8).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::CreditsScreen() {}

void TKeshForm::ButtonCreditsClick() {
  S.ScreenTimer = 4000;
  HideAllPages();
  KillAllSprites();
  S.Player = nullptr;
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  S.GameState = 8;
}
