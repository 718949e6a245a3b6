// The main menu (GameState 0): buttons over the drifting backdrop and its attract cycle.
#include "form/KeshForm.h"

namespace {
// Of the nine equally likely attractions, these four open a screen; the other five start the demo.
constexpr void (TKeshForm::*kAttractions[])() = {&TKeshForm::ButtonScoreClick, &TKeshForm::ButtonBestiariumClick,
                                                 &TKeshForm::Buttonhintsclick, &TKeshForm::ButtonCreditsClick};
constexpr int kAttractionOutcomes = 9;
} // namespace

void TKeshForm::MainMenuScreen() {
  if (MainMenuPage == nullptr) return; // GameState starts at 0 before start-up has built the pages
  // The backdrop's monsters decide as in play; a timer outside the table draws fresh values.
  if (S.ScreenTimer >= 0 && S.ScreenTimer < static_cast<std::int32_t>(S.RandomTable.size())) {
    S.FrameRandom = S.RandomTable[static_cast<std::size_t>(S.ScreenTimer)].first;
    S.FrameLot = S.RandomTable[static_cast<std::size_t>(S.ScreenTimer)].second;
  } else {
    S.FrameRandom = Random(255);
    S.FrameLot = Random(4);
  }

  --S.ScreenTimer;
  if (S.ScreenTimer % 1000 == 0) {
    const int outcome = Random(kAttractionOutcomes);
    if (outcome < static_cast<int>(std::size(kAttractions))) {
      (this->*kAttractions[outcome])();
    } else {
      EnterMenuFade(gsDemo);
      return;
    }
  }

  MenuInput({MainMenuButtons.begin(), MainMenuButtons.end()});

  BeginMenuScene();
  Imagelistmenu.Item(7).Draw(148, 16, 8, bmNormal, false, OmegaColor(0, 0, 0, 110)); // the title's shadow
  DrawMenuTitle();
  for (const TOmegaButton* b : MainMenuButtons) DrawButtonFrame(*b);
  MainMenuPage->Draw();
  DrawMenuCursor();
  if (S.MediaProblem) {
    KeshBMPfont.TextOutEx(0, 2, bmNormal, "PROBLEMS LOADING SPEECH AND MUSIC.", clWhite, 1, 1);
    KeshBMPfont.TextOutEx(0, 20, bmNormal, "INSTALL AN MP3 CODEC OR REINSTALL KESHVALE.", clWhite, 1, 1);
  }
  FinishMenuScene();
}
