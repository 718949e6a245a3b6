// The fade back into the menu after the Back button of the score tables, bestiary, item guide and online pages (GameState 14).
#include "form/KeshForm.h"

void TKeshForm::BackFadeScreen() {
  --S.ScreenTimer;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  DrawStillWorld(8, 14, 0, 2);
  for (const TOmegaButton* b : MainMenuButtons) DrawButtonFrame(*b);
  // The world map fades out over the menu as the timer runs down.
  const int alpha = S.ScreenTimer > 0 ? 2 * S.ScreenTimer : 0;
  Imagelistkarten.Item(1).Draw(0, 0, 0, bmNormal, true, OmegaColor(255, 255, 255, alpha > 255 ? 255 : alpha));
  if (S.ScreenTimer <= 0) {
    S.GameState = gsMenu;
    PlayMusic(true);
  }
  KeshScreen.EndScene();
}
