// StartSequence: the way into a spoken sequence, from the intro or after an environment's last stage.
#include "form/KeshForm.h"

void TKeshForm::StartSequence() {
  // The menu's frame rate, whatever the game speed of the stage before.
  KeshTimer.MaxFPS = 60;
  KeshTimer.MinFPS = 50;
  KeshTimer.TargetFPS = 55;
  S.ScreenTimer = 0;
  ScriptedFrame = -1;
  KillAllSprites();
  CreateDemoSprite(0, -80, 400);
  CreateDemoSprite(1, 800, 400);
  S.GameState = gsSequence;
  PlayMusic(false);
}
