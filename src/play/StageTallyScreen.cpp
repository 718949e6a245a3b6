// The stage tally (GameState 2): hearts, bullets and rockets left over become score, one unit every
// 20 frames, then the world map fades in and the next stage or the environment's closing sequence follows.
#include <string>

#include "form/KeshForm.h"
#include "play/Player.h"

namespace {
// One row of the tally: what is converted while what holds, what it pays, where it is shown.
struct TTallyUnit {
  std::uint8_t TPlayer::*counter;
  std::uint8_t floor; // the counter's value with none of the unit left
  int score;
  int y;
  const char* text;
  int image; // of ImageListInterface
};
constexpr TTallyUnit kTallyUnits[] = {
    {&TPlayer::Energy, 3, 50, 200, "X 50", 2},
    {&TPlayer::Bullets, 4, 10, 300, "X 10", 1},
    {&TPlayer::Rockets, 5, 20, 400, "X 20", 4},
};
constexpr TColor kBannerColor = OmegaColor(255, 255, 55, 155);

// The first row with a unit to take: a row counts only once every row above it is at its floor.
const TTallyUnit* NextTallyUnit(const TPlayer& p) {
  for (const TTallyUnit& unit : kTallyUnits) {
    if (p.*unit.counter > unit.floor) return &unit;
    if (p.*unit.counter != unit.floor) return nullptr;
  }
  return nullptr;
}
} // namespace

void TKeshForm::StageTallyScreen() {
  if (!S.Player) return;
  TPlayer& p = *S.Player;
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));

  if (S.ScreenTimer > 250) {
    // The stage frozen: its sprites are drawn but none moves, so the torches glow without flames.
    DrawStage({.flames = false, .energy = p.Energy, .bullets = p.Bullets, .posY = 0, .rockets = p.Rockets});
  } else if (S.ScreenTimer > 0) {
    DrawStillWorld(8, 14, 0, 2);
    Imagelistkarten.Item(1).Draw(0, 0, 0, bmNormal, false, OmegaColor(255, 255, 255, 255 - S.ScreenTimer));
  }

  // Hearts first, then bullets, then rockets; the timer stands still while units remain.
  if (S.ScreenTimer % 20 == 0) {
    if (const TTallyUnit* unit = NextTallyUnit(p)) {
      --(p.*unit->counter);
      S.CarriedScore += unit->score;
      play_wav(sndBlub);
      if (unit->counter == &TPlayer::Energy) S.HeartFlash = 100;
      S.ScreenTimer += 20;
    }
  }

  if (S.ScreenTimer > 250) {
    KeshBMPfont.TextOutEx(250, 100, bmAlphaAdd, "LEVEL DONE", kBannerColor, 2, 2);
    KeshBMPfont.TextOutEx(250, 150, bmAlphaAdd, "SCORE " + std::to_string(S.CarriedScore), kBannerColor, 2, 2);
    for (const TTallyUnit& unit : kTallyUnits) {
      TImageListItem& icon = ImageListInterface.Item(unit.image);
      const int left = p.*unit.counter - unit.floor;
      for (int k = 1; k <= left; ++k)
        icon.DrawEx(static_cast<float>(50 + 20 * k), static_cast<float>(unit.y), 0, bmNormal, false, clWhite, 1, 1, 0);
      KeshBMPfont.TextOutEx(380, static_cast<float>(unit.y + 10), bmAlphaAdd, unit.text, kBannerColor, 2, 2);
      if (unit.counter == &TPlayer::Energy)
        icon.Draw(500, static_cast<float>(unit.y), 0, bmNormal, false, clWhite);
      else
        icon.DrawEx(500, static_cast<float>(unit.y), 0, bmNormal, false, clWhite, 1, 1, 0);
    }
  }

  if (--S.ScreenTimer != 0) {
    KeshScreen.EndScene();
    return;
  }
  KillAllSprites();
  S.Player = nullptr;
  if (S.NextStageIndex != 0) {
    StartStage();
  } else {
    EndSequenceKind = S.NextEnvironment == 8 ? 3 : S.NextEnvironment % 2 == 1 ? 1 : 2;
    S.ResumeState = gsPlay;
    StopMusic();
    StartSequence();
    PlayMusic(true);
    if (S.NextEnvironment == 8) {
      // The continue page is shown when the sequence hands over, not now: the GUI takes clicks on visible
      // pages, and its button clicked during the sequence would drop the finished game's score.
      HideAllPages();
      S.ResumeState = gsCompletion;
    }
  }
  KeshScreen.EndScene();
}
