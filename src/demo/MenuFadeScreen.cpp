// The fade from the menu into a new stage, the score table or the demo (GameState 10).
#include <algorithm>

#include "form/KeshForm.h"

namespace {
constexpr int WorldMapImage = 1;
constexpr int ButtonFrameImage = 8;
constexpr int MenuButtonCount = 5; // the main menu's, drawn as frames only
} // namespace

void TKeshForm::DrawStillWorld(int energy, int bullets, int posY, int rockets) {
  DrawStage({.sprites = false, .flames = false, .energy = energy, .bullets = bullets, .posY = posY, .rockets = rockets});
}

void TKeshForm::EnterMenuFade(TGameState resume) {
  KillAllSprites();
  S.Player = nullptr;
  S.ScreenTimer = 120;
  S.ResumeState = resume;
  S.GameState = gsMenuFade;
}

void TKeshForm::MenuFadeScreen() {
  --S.ScreenTimer;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));

  // Once the send-score screen has been shown (PreviousState 7) the fade shows the world map alone.
  if (S.PreviousState != gsNameEntry) {
    DrawStillWorld(8, 14, 0, 2);
    TImageListItem& frame = Imagelistmenu[ButtonFrameImage];
    for (int i = 0; i < MenuButtonCount; ++i) {
      frame.Draw(238, static_cast<float>(116 + 80 * i), 0, bmKeep, false, OmegaColor(0, 0, 0, 110));
      frame.Draw(230, static_cast<float>(120 + 80 * i), 0, bmKeep, false, clWhite);
    }
    KeshFader1.Draw();
  }
  const int alpha = std::clamp(255 - 2 * S.ScreenTimer, 0, 255);
  Imagelistkarten[WorldMapImage].Draw(0, 0, 0, bmKeep, true, OmegaColor(255, 255, 255, alpha));

  if (S.ScreenTimer == 0) {
    switch (S.ResumeState) {
    case gsPlay:
      StartStage();
      break;
    case gsScoreTable:
      EnterScoreTable();
      break;
    case gsDemo:
      SetupDemo();
      break;
    default:
      break;
    }
  }
  KeshScreen.EndScene();
}
