// Pause (GameState 22): the frozen stage swings from side to side under "PAUSE" until Pause (or the pad's Pause button, Start unless rebound) is pressed again.
#include "core/InputBits.h"
#include "form/KeshForm.h"

void TKeshForm::PauseScreen() {
  PollInput();
  // Only Pause (key or pad button) resumes, also after a pause the game took itself (a pad pulled, the focus lost):
  // the player comes back to a still picture and chooses when play goes on.
  if (PausePressed()) {
    const auto tint = static_cast<std::uint8_t>(S.Brightness + 155);
    KeshScreen.Red = KeshScreen.Green = KeshScreen.Blue = tint;
    KeshScreen.Rotation = 0;
    S.GameState = gsPlay;
    ClearInput();
    return;
  }
  if (!S.Player) return;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Rotation = static_cast<float>(S.Pulse - 25);
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  DrawFrozenStage();
  KeshBMPfont.TextOutEx(280, 50, bmAlphaAdd, "PAUSE", clWhite, 3, S.Pulse / 10.0f + 2);
  KeshScreen.EndScene();
}
