// The item guide (GameState 20).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::ItemGuideScreen() {}

void TKeshForm::Buttonhintsclick() {
  S.ScreenTimer = 4000;
  KillAllSprites();
  S.Player = nullptr;
  ShowPage(BrowsePage);
  FocusButton(BrowseButtons[1]);
  S.PageIndex = 0;
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  S.GameState = 20;
}
