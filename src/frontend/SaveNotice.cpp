// A save that failed, told to the player: one short line at the foot of the screen for a few seconds.
#include <algorithm>

#include "form/KeshForm.h"

namespace {
// What each kind of save tells when it fails, in TSaveKind's order.
constexpr const char* kNotices[] = {"THE HIGH SCORES COULD NOT BE SAVED.", "THE SETTINGS COULD NOT BE SAVED."};
constexpr int kFadeFrames = 30;
} // namespace

void TKeshForm::TellSaveFailure(TSaveKind kind, const std::string& error) {
  LogException(error);
  bool& told = SaveFailureTold[static_cast<std::size_t>(kind)];
  if (told) return; // once is enough until a save of this kind works again
  told = true;
  SaveNotice = kNotices[static_cast<std::size_t>(kind)];
  SaveNoticeFrames = SaveNoticeLength;
}

void TKeshForm::DrawSaveNotice() {
  if (SaveNoticeFrames <= 0) return;
  --SaveNoticeFrames;
  // Full strength, then fading out over its last half second.
  const int alpha = 255 * std::min(SaveNoticeFrames, kFadeFrames) / kFadeFrames;
  KeshScreen.ResetViewport();
  KeshScreen.FillRect(TRectI{0, 566, 800, 24}, OmegaColor(0, 0, 0, static_cast<std::uint8_t>(alpha * 3 / 5)),
                      bmNormal);
  const float x = 400 - KeshBMPfont.TextWidth(SaveNotice) / 2;
  KeshBMPfont.TextOutEx(x, 572, bmNormal, SaveNotice, OmegaColor(255, 255, 55, static_cast<std::uint8_t>(alpha)), 1, 1);
  if (SaveNoticeFrames == 0) SaveNotice.clear();
}
