// The local high-score table (GameState 6).
#include "core/KeshForm.h"

// Not built yet: the tick draws nothing and the state stays.
void TKeshForm::HighScoreScreen() {}

void TKeshForm::ButtonScoreClick() {
  S.ScreenTimer = 120;
  ShowPage(ScoreTablePage);
  FocusButton(ScoreTableButtons[0]);
  KeshFader1.Reset();
  S.ResumeState = 6;
  KillAllSprites();
  S.Player = nullptr;
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  S.GameState = 10;
}

// The online list is not built yet: its button does nothing.
void TKeshForm::ButtonloadonlineClick() {}
