// The quit question (GameState 23): the Quit key (or the pad's Quit button, Back unless rebound) ends the game through game over, any other key plays on.
#include "core/InputBits.h"
#include "form/KeshForm.h"

void TKeshForm::QuitScreen() {
  PollInput();
  if (QuitPressed()) {
    EnterGameOver(500, true);
    return;
  }
  if (AnyKeyPressed()) {
    ClearInput();
    S.GameState = gsPlay;
  }
  if (!S.Player) return;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  DrawFrozenStage();
  const TColor yellow = OmegaColor(255, 255, 55, 255);
  KeshBMPfont.TextOutEx(120, 50, bmAlphaAdd, "REALLY QUIT???", yellow, 2, 2);
  KeshBMPfont.TextOutEx(80, 100, bmAlphaAdd, "PRESS ESC TO QUIT", yellow, 2, 2);
  KeshBMPfont.TextOutEx(30, 150, bmAlphaAdd, "ANY OTHER KEY TO CONTINUE", yellow, 2, 2);
  KeshScreen.EndScene();
}
