// The bestiary (GameState 19).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::BestiaryScreen() {}

void TKeshForm::ButtonBestiariumClick() {
  KillAllSprites();
  S.Player = nullptr;
  S.ScreenTimer = 2500;
  PlayMusic(true);
  ShowPage(BrowsePage);
  FocusButton(BrowseButtons[1]);
  S.PageIndex = 0;
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  S.GameState = 19;
}
