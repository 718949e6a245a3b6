// The return to the menu after a demo (GameState 12): to black over the still stage, then up from black on a fresh backdrop.
#include "form/KeshForm.h"

void TKeshForm::DemoFadeScreen() {
  --S.ScreenTimer;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  DrawStillWorld(8, 14, 0, 2);
  if (S.ScreenTimer > 120)
    KeshFader1.Draw();
  else
    KeshFader2.Draw();
  if (S.ScreenTimer == 120) {
    KeshFader1.Reset();
    KeshFader2.Reset();
    S.ResumeState = gsMenu;
    LoadMenuBackdrop();
  }
  if (S.ScreenTimer == 1) {
    S.Player = nullptr;
    S.ScreenTimer = 0;
    S.GameState = gsMenu;
    PlayMusic(true);
  }
  KeshScreen.EndScene();
}
