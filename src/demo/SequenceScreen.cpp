// The spoken sequence (GameState 24): the adventurer and his companion walk in over the backdrop strip,
// talk, and walk off; then the menu, the next stage or the completion screen follows by ResumeState.
#include <algorithm>
#include <cmath>

#include "core/InputBits.h"
#include "demo/DemoSprite.h"
#include "form/KeshForm.h"

namespace {

constexpr int kBackdropStrip = 16; // of ImagelistDemo
constexpr int kLogo = 7;           // of Imagelistmenu
constexpr std::int32_t kStripFadeStart = 1851; // after the intro the strip fades out over its last 250 frames
constexpr std::int32_t kLogoStart = 1600;      // and the logo grows from the centre
// The title strip would grow to five times its size, past the screen's edges and blurred. At twice its size
// its letters are those of the credits logo, painted at that size: the zoom hands over to it there and the
// logo stands sharp and whole, brightening while the strip fades.
constexpr int kSharpLogo = 37; // of Imagelistmenu, 500 x 160, its letters centred 70 pixels down
constexpr float kHandOverScale = 2;

} // namespace

void TKeshForm::SequenceScreen() {
  PollInput();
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
  const float s = static_cast<float>(t - kLogoStart) / 100;
  if (afterIntro && s >= kHandOverScale) {
    TImageListItem& logo = Imagelistmenu.Item(kSharpLogo);
    const int alpha = t < kStripFadeStart ? 155 : std::min(255, 155 + (t - kStripFadeStart) * 100 / 250);
    logo.Draw(140, 226, 0, bmNormal, false, OmegaColor(0, 0, 0, 110)); // the strip's shadow offset at scale 2
    logo.Draw(150, 230, 0, bmNormal, false, OmegaColor(255, 255, 255, alpha));
  } else if (afterIntro && t > kLogoStart) {
    TImageListItem& logo = Imagelistmenu.Item(kLogo);
    logo.Draw(std::round(400 - 165 * s), std::round(300 - 22 * s), 8, bmNormal, false, OmegaColor(0, 0, 0, 110), s, s);
    logo.DrawEx(std::round(400 - 160 * s), std::round(300 - 20 * s), 0, bmNormal, false,
                OmegaColor(255, 255, 255, 155), s, s, 0);
  }
  KeshScreen.EndScene();

  const bool over = (kind && t >= kind->endFrame) || t >= LongestSequence;
  if (!over && !SkipPressed()) return;
  // Callers leave the sequence to the menu (0), the next stage (1) or the completion screen (27).
  const TGameState resume = S.ResumeState;
  if (resume != gsMenu && resume != gsPlay && resume != gsCompletion) return;
  KillAllSprites();
  StopSpeech();
  if (resume == gsPlay) {
    StartStage();
  } else if (resume == gsMenu) {
    S.ScreenTimer = 1000;
    LoadMenuBackdrop();
    EnterMainMenu();
    PlayMusic(true);
  } else {
    S.ScreenTimer = 3000;
    ShowPage(ContinuePage);
    FocusButton(ContinueButton);
    S.GameState = gsCompletion;
  }
}
