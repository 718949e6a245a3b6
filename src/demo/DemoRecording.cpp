// Recording a demo (developer switch DemoRecording): every game frame's keyboard input, saved when the demo is full.
#include <algorithm>

#include "form/KeshForm.h"

void TKeshForm::RecordDemoFrame() {
  DemoInput[static_cast<std::size_t>(std::clamp(S.DemoFrame, 0, static_cast<std::int32_t>(DemoInput.size()) - 1))] =
      KeshInput.Keyboard.InputState;
  if (S.DemoFrame != S.DemoLength) return;
  SaveDemo();
  S.ScreenTimer = 1000;
  ShowPage(MainMenuPage);
  S.GameState = gsMenu;
  S.ResumeState = gsMenu; // the menu's own music, not the track that leads into play
  PlayMusic(true);
}
