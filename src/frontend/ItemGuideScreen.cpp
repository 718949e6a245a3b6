// The item guide (GameState 20).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::ItemGuideScreen() {}

void TKeshForm::Buttonhintsclick() {
  S.ScreenTimer = 4000;
  KillAllSprites();
  S.Player = nullptr;
  OpenBrowsePage();
  S.GameState = 20;
}
