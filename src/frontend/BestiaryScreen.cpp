// The bestiary (GameState 19).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::BestiaryScreen() {}

void TKeshForm::ButtonBestiariumClick() {
  KillAllSprites();
  S.Player = nullptr;
  S.ScreenTimer = 2500;
  PlayMusic(true);
  OpenBrowsePage();
  S.GameState = 19;
}
