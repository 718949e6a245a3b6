// The heads-up display on the right: panel, hearts, ammunition with their fading spent symbols, and the compass.
#include <algorithm>
#include <cmath>

#include "form/KeshForm.h"
#include "play/Player.h"
#include "world/StageTable.h"

namespace {
constexpr int HeartImage = 2, BulletImage = 1, CompassImage = 3, RocketImage = 4;

// The clamp lets callers pass a fade value beyond the range: a flash counter of 200 gives 398,
// drawn as 255.
TColor White(int alpha) { return OmegaColor(255, 255, 255, std::clamp(alpha, 0, 255)); }

// Blinks while the weapon is being handled: on for 25 of every 40 frames.
bool HandlingBlink(const TKeshState& s) { return s.FrameCounter % 40 < 25; }
} // namespace

std::string TKeshForm::ZeroPad(const std::string& text, int width) {
  std::string padded = text;
  // Text already at or over the width is returned uncut; "5" at width 2 becomes "05".
  if (static_cast<int>(padded.size()) < width) padded.insert(0, static_cast<std::size_t>(width) - padded.size(), '0');
  return padded;
}

// Drawing also counts the three flash counters down, so a second call in one frame would make the
// fades run twice as fast. They stand still while the early return below is taken.
void TKeshForm::DrawHud(int energy, int bullets, int posY, int rockets) {
  KeshScreen.SetBlendMode(bmNormal);
  TOmegaImageList& hud = ImageListInterface;
  hud[S.InterfaceImage].Draw(600, 0, 0, bmKeep, false, clWhite);
  const bool playing = S.GameState == gsPlay || S.GameState == gsDemo;
  if (!playing && !(S.GameState == gsTally && S.ScreenTimer > 250)) return;

  // Energy of 3 or less shows no heart. Energy 9 gives h = 6: four hearts in the upper row and two
  // in the lower.
  const int h = energy - 3;
  for (int i = 0; i < std::min(h, 4); ++i) hud[HeartImage].Draw(620 + 40 * i, 134, 0, bmKeep, false, clWhite);
  for (int i = 0; i < h - 4; ++i) hud[HeartImage].Draw(620 + 40 * i, 174, 0, bmKeep, false, clWhite);
  if (S.HeartFlash > 0) {
    const int old = S.HeartFlash--;
    // The fading heart takes the first free slot, index h: h = 5 gives x = 660, the second place
    // of the lower row.
    const float x = h > 3 ? 40 * h + 460 : 40 * h + 620;
    hud[HeartImage].Draw(x, h > 3 ? 174 : 134, 0, bmKeep, false, White(2 * old - 2));
  }

  // Eight bullets fill the upper row: 14 bullets give b = 10, so two go to the lower one.
  const int b = bullets - 4;
  for (int i = 0; i < std::min(b, 8); ++i) hud[BulletImage].Draw(620 + 20 * i, 294, 0, bmKeep, false, clWhite);
  for (int i = 0; i < b - 8; ++i) hud[BulletImage].Draw(620 + 20 * i, 338, 0, bmKeep, false, clWhite);
  // First free bullet slot, shared by the fading symbol and the blinking one; b = 10 gives 660,
  // right after the two lower bullets.
  const float bulletX = b > 7 ? 20 * b + 460 : 20 * b + 620;
  const float bulletY = b > 7 ? 338 : 294;
  if (S.BulletFlash > 0) {
    const int old = S.BulletFlash--;
    hud[BulletImage].Draw(bulletX, bulletY, 0, bmKeep, false, White(2 * old - 2));
  }
  if (S.Player && S.Player->Action == TPlayer::acRifleRaised && HandlingBlink(S))
    hud[BulletImage].Draw(bulletX, bulletY, 0, bmKeep, false, clWhite);

  for (int i = 0; i < rockets - 5; ++i) hud[RocketImage].Draw(744 + 20 * i, 338, 0, bmKeep, false, clWhite);
  // The slot after the last rocket drawn: 7 rockets stand at 744 and 764, and this gives 784.
  const float rocketX = 20 * rockets + 644;
  if (S.RocketFlash > 0) {
    const int old = S.RocketFlash--;
    hud[RocketImage].Draw(rocketX, 338, 0, bmKeep, false, White(2 * old - 2));
  }
  if (S.Player && (S.Player->Action == TPlayer::acLoadBazooka || S.Player->Action == TPlayer::acAim) &&
      HandlingBlink(S))
    hud[RocketImage].Draw(rocketX, 338, 0, bmKeep, false, clWhite);

  // The compass brightens towards the exit: downwards in stages 1 and 2, upwards in 4 and 5.
  if (!playing || S.MapMaxY == 0) return;
  const int row = (posY + 260) / CellPixels;
  // MapMaxY is not zero here, thanks to the return above. Row 50 of 100 gives 127.5, which rounds
  // to 128.
  const int a = static_cast<int>(std::nearbyint(row * 255.0 / S.MapMaxY)); // halves to the even neighbour
  // StageIndex counts from zero; an index outside the two branches, such as 2, draws no compass.
  if (S.StageIndex == 0 || S.StageIndex == 1) {
    hud[CompassImage].Draw(610, 500, 0, bmKeep, false, White(a));
    KeshBMPfont.TextOutEx(632, 520, bmNormal, ZeroPad(std::to_string(S.MapMaxY - row - 2), 2), White(a), 1.5f,
                          1.5f);
  } else if (S.StageIndex == 3 || S.StageIndex == 4) {
    hud[CompassImage].Draw(610, 500, 1, bmKeep, false, White(255 - a));
    KeshBMPfont.TextOutEx(632, 536, bmNormal, ZeroPad(std::to_string(row), 2), White(255 - a), 1.5f, 1.5f);
  }
}
