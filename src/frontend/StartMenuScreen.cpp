// The start menu (GameState 21): a new game or a stage code; left alone it returns to the main menu.
#include "form/KeshForm.h"

void TKeshForm::StartMenuScreen() {
  --S.ScreenTimer;
  const std::vector<TOmegaButton*> buttons(StartButtons.begin(), StartButtons.end());
  MenuInput(buttons);
  DrawMenuFrame(*StartPage, buttons);
  if (S.ScreenTimer == 0 && S.GameState == gsStartMenu) {
    S.ScreenTimer = 255;
    KillAllSprites();
    S.Player = nullptr;
    EnterMainMenu(); // the menu music plays on
  }
}
