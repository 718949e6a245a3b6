// The spoken sequence (GameState 24): the adventurer and his companion walk in over the backdrop strip,
// talk, and walk off; then the menu, the next stage or the completion screen follows by ResumeState.
#include <cmath>

#include "core/KeshForm.h"
#include "demo/DemoSprite.h"
#include "play/PlayInput.h"

namespace {

constexpr int kBackdropStrip = 16; // of ImagelistDemo
constexpr int kLogo = 7;           // of Imagelistmenu
constexpr std::int32_t kStripFadeStart = 1851; // after the intro the strip fades out over its last 250 frames
constexpr std::int32_t kLogoStart = 1600;      // and the logo grows from the centre

} // namespace

void TKeshForm::SequenceScreen() {
  KeshInput.Update();
  const std::int32_t t = ++S.ScreenTimer;
  const TSequenceKind* kind = SequenceKindOf(EndSequenceKind);
  const bool afterIntro = EndSequenceKind == 0;

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  const int stripAlpha = afterIntro && t >= kStripFadeStart ? (53 - t) & 255 : 255;
  ImagelistDemo.Item(kBackdropStrip).Draw(0, 200, 0, bmNormal, false, OmegaColor(255, 255, 255, stripAlpha), 2, 2);
  Keshsprite.Move(1.0f);
  SpriteStep();
  if (afterIntro && t > kLogoStart) {
    const float s = static_cast<float>(t - kLogoStart) / 100;
    TImageListItem& logo = Imagelistmenu.Item(kLogo);
    logo.Draw(std::round(400 - 165 * s), std::round(300 - 22 * s), 8, bmNormal, false, OmegaColor(0, 0, 0, 110), s, s);
    logo.DrawEx(std::round(400 - 160 * s), std::round(300 - 20 * s), 0, bmNormal, false,
                OmegaColor(255, 255, 255, 155), s, s, 0);
  }
  KeshScreen.EndScene();

  const bool over = (kind && t >= kind->endFrame) || t >= LongestSequence;
  if (!over && !(KeshInput.Keyboard.InputPressed & inQuit)) return;
  // Callers leave the sequence to the menu (0), the next stage (1) or the completion screen (27).
  const std::uint8_t resume = S.ResumeState;
  if (resume != 0 && resume != 1 && resume != 27) return;
  KillAllSprites();
  StopSpeech();
  if (resume == 1) {
    StartStage();
  } else if (resume == 0) {
    S.ScreenTimer = 1000;
    ShowPage(MainMenuPage);
    FocusButton(MainMenuButtons[0]);
    LoadMenuBackdrop();
    S.GameState = 0;
    PlayMusic(true);
  } else {
    S.ScreenTimer = 3000;
    ShowPage(ContinuePage);
    FocusButton(ContinueButton);
    S.GameState = 27;
  }
}
