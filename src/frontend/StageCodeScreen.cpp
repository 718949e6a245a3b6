// The stage-code entry (GameState 11): three digits turned by arrow buttons or keys start a game at that environment.
#include "audio/AudioFiles.h"
#include "core/InputBits.h"
#include "form/KeshForm.h"
#include "world/StageTable.h"

void TKeshForm::SelectCodeColumn(int column) {
  CodeColumn = column;
  // The arrows of the selected digit stay lit.
  for (std::size_t i = 0; i < CodeDigitButtons.size(); ++i)
    CodeDigitButtons[i]->Latched = static_cast<int>(i % 3) == column;
}

void TKeshForm::ChangeCodeDigit(int column, int digit) {
  EnteredCode[static_cast<std::size_t>(column)] = static_cast<char>('0' + digit);
  SelectCodeColumn(column);
  if (S.ScreenTimer < 1000) S.ScreenTimer = 1000;
}

void TKeshForm::ButtonChangeCodeClick(TGUIComponent& sender) {
  for (std::size_t i = 0; i < CodeDigitButtons.size(); ++i) {
    if (CodeDigitButtons[i] != &sender) continue;
    const int column = static_cast<int>(i % 3);
    const int d = EnteredCode[static_cast<std::size_t>(column)] - '0';
    ChangeCodeDigit(column, i < 3 ? (d + 1) % 10 : (d + 9) % 10); // the up row counts up
  }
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

void TKeshForm::StageCodeInput() {
  PollInput();
  // Typed digits fill the code from the selected column on. The default Fire key is the digit 1:
  // typed, it is a digit and starts nothing.
  bool typedDigit = false;
  for (char c : KeshGUI.TypedText()) {
    if (c < '0' || c > '9') continue;
    ChangeCodeDigit(CodeColumn, c - '0');
    SelectCodeColumn((CodeColumn + 1) % 3);
    typedDigit = true;
  }
  // Up and Down turn the selected digit as its arrows do, Left and Right select another; the focus
  // stays on the start and back buttons, so Fire and Enter start with the code as shown.
  const auto column = static_cast<std::size_t>(CodeColumn);
  if (MenuUpPressed()) ButtonChangeCodeClick(*CodeDigitButtons[column]);
  if (MenuDownPressed()) ButtonChangeCodeClick(*CodeDigitButtons[column + 3]);
  const int step = (MenuRightPressed() ? 1 : 0) - (MenuLeftPressed() ? 1 : 0);
  if (step != 0) {
    play_wav(sndBlub);
    SelectCodeColumn((CodeColumn + step + 3) % 3);
  }
  if (MenuFirePressed() && !typedDigit) RunFocused();
  // Escape on the keyboard, B or Back on the pad: back to the main menu.
  if (BackPressed() && S.GameState == gsStageCode) ButtonBackClick();
}

void TKeshForm::StageCodeScreen() {
  --S.ScreenTimer;
  StageCodeInput();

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
