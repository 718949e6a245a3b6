// The stage-code entry (GameState 11): three digits turned by arrow buttons start a game at that environment.
#include "audio/AudioFiles.h"
#include "core/KeshForm.h"
#include "world/StageTable.h"

void TKeshForm::ButtonChangeCodeClick(TGUIComponent& sender) {
  for (std::size_t i = 0; i < CodeDigitButtons.size(); ++i) {
    if (CodeDigitButtons[i] != &sender) continue;
    char& digit = EnteredCode[i % 3];
    const int d = digit - '0';
    digit = static_cast<char>('0' + (i < 3 ? (d + 1) % 10 : (d + 9) % 10)); // the up row counts up
  }
  if (S.ScreenTimer < 1000) S.ScreenTimer = 1000;
}

void TKeshForm::ButtonUseCodeClick() {
  for (int k = 0; k < EnvironmentCount; ++k) {
    if (EnteredCode != Environments[static_cast<std::size_t>(k)].code) continue;
    play_wav(sndLock);
    NewGame();
    S.NextStageIndex = 0;
    S.NextEnvironment = static_cast<std::uint8_t>(k);
    StartStage();
    return;
  }
  play_wav(sndSwitch); // no such code: the digits stay for another try
}

void TKeshForm::StageCodeScreen() {
  --S.ScreenTimer;
  KeshInput.Update();
  if (MenuFirePressed()) RunFocused();

  BeginMenuScene();
  DrawMenuTitle();
  for (const TOmegaButton* b : CodeButtons) DrawButtonFrame(*b);
  for (std::size_t i = 0; i < EnteredCode.size(); ++i)
    KeshStageFont.TextOutEx(210 + 60 * static_cast<float>(i), 170, bmAlphaAdd, std::string(1, EnteredCode[i]),
                            clWhite, 1, 1);
  StageCodePage->Draw();
  DrawMenuCursor();
  FinishMenuScene();
}
