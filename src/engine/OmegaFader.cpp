// Screen fader: a whole-frame fill whose colour runs between two colours.
#include "engine/OmegaFader.h"

#include <algorithm>

namespace {
// Fills the whole frame with one mixed colour per Draw and only then steps the progress, so the
// first frame after Reset shows FromColor.
int Mix(int from, int to, int progress) { return from + (to - from) * progress / 100; }
} // namespace

// Each channel mixes alone in whole numbers: alpha 0 to 255 at progress 50 gives 127.
TColor TOmegaFader::CurrentColor() const {
  return OmegaColor(Mix(ColorRed(FromColor), ColorRed(ToColor), progress_),
                    Mix(ColorGreen(FromColor), ColorGreen(ToColor), progress_),
                    Mix(ColorBlue(FromColor), ColorBlue(ToColor), progress_),
                    Mix(ColorAlpha(FromColor), ColorAlpha(ToColor), progress_));
}

void TOmegaFader::Draw() {
  screen_->FillRect(TRectI{0, 0, screen_->Width, screen_->Height}, CurrentColor(), bmNormal);
  int next = progress_ + (backwards_ ? -FadeSpeed : FadeSpeed);
  if (next >= 100) {
    if (MirrorFade) {
      backwards_ = true;
      next = 100;
    } else {
      next = LoopFade ? 0 : 100;
    }
  } else if (next <= 0 && backwards_) {
    next = 0;
    // Without LoopFade the direction stays backwards, which holds the progress at 0 until Reset.
    backwards_ = LoopFade ? false : backwards_;
  }
  progress_ = std::clamp(next, 0, 100);
}
