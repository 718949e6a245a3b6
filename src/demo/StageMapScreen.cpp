// The stage map (GameState 4): the world map with the environment blinking, its overview map turning in,
// then the stage fading in under the map with the stage's place blinking; then play or the demo.
#include <algorithm>
#include <array>
#include <cmath>

#include "form/KeshForm.h"
#include "play/Player.h"

namespace {
constexpr int OverviewMapImage = 0, WorldMapImage = 1, FirstMarkerImage = 2;
constexpr int FigureImage = 2; // of ImageListMan
constexpr int ArrowImage = 3;  // of ImageListInterface

struct TPoint {
  int x, y;
};
// Where each environment lies on the world map.
constexpr std::array<TPoint, 8> MarkerPlaces{{
    {130, 336}, {121, 284}, {37, 251}, {196, 104}, {240, 232}, {467, 133}, {636, 208}, {521, 313},
}};

// Where each stage of an environment lies on its overview map; the bonus stage has no arrow.
struct TStagePlace {
  TPoint at;
  float scale;
  int arrowPattern; // -1: none
};
constexpr std::array<TStagePlace, 5> StagePlaces{{
    {{204, 166}, 0.4f, 0}, {{204, 284}, 0.4f, 0}, {{360, 362}, 0.3f, -1}, {{455, 284}, 0.3f, 1}, {{456, 166}, 0.3f, 1},
}};

TColor White(int alpha) { return OmegaColor(255, 255, 255, std::clamp(alpha, 0, 255)); }
} // namespace

void TKeshForm::EnterStageMap(TGameState resume) {
  S.ScreenTimer = 500;
  HideAllPages(); // a page its caller left open must not stand over the stage map
  S.ResumeState = resume;
  S.GameState = gsStageMap;
  PlayMusic(true);
}

void TKeshForm::StageMapScreen() {
  if (S.ScreenTimer == 250) {
    S.StageIndex = S.NextStageIndex;
    S.Environment = S.NextEnvironment;
    set_stagecolors();
  }
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  const int t = --S.ScreenTimer;

  TImageListItem& worldMap = Imagelistkarten[WorldMapImage];
  TImageListItem& overview = Imagelistkarten[OverviewMapImage];
  if (t >= 250) worldMap.Draw(0, 0, 0, bmNormal, false, clWhite);
  if (t >= 250 && t < 400) {
    // Grows from nothing about (360, 270) while it turns back upright over 150 frames. Images scale from
    // their top-left corner, so the corner moves with the scale to keep the middle in place.
    const float scale = std::max(0.0f, static_cast<float>(400 - t) / 150.0f);
    const float x = 360.0f - std::lround(scale * overview.PatternWidth() / 2.0);
    const float y = 270.0f - std::lround(scale * overview.PatternHeight() / 2.0);
    overview.DrawEx(x, y, 0, bmNormal, false, clWhite, scale, scale, static_cast<float>(t - 250), 0.5f, 0.5f);
  }
  if (t % 40 < 20) {
    const TPoint& marker = MarkerPlaces[S.NextEnvironment % MarkerPlaces.size()];
    Imagelistkarten[FirstMarkerImage + S.NextEnvironment % 8].Draw(static_cast<float>(marker.x),
                                                                    static_cast<float>(marker.y), 0, bmAdd, true,
                                                                    White(std::min(t, 255)));
  }
  if (t < 250 && S.Player) {
    const TPlayer& p = *S.Player;
    S.ScrollX = p.PosX;
    S.ScrollY = p.PosY;
    DrawStillWorld(p.Energy, p.Bullets, p.PosY, p.Rockets);
    // The maps fade out and reveal the stage.
    worldMap.Draw(0, 0, 0, bmNormal, false, White(t));
    overview.Draw(160, 120, 0, bmNormal, false, White(t));
    if (t % 40 < 20) {
      const TStagePlace& place = StagePlaces[S.StageIndex % StagePlaces.size()];
      const int fade = std::max(0, 255 - 10 * p.HurtTimer);
      const TColor colour = OmegaColor(255, fade, fade, std::clamp(t, 0, 255));
      ImageListMan[FigureImage].Draw(static_cast<float>(place.at.x), static_cast<float>(place.at.y), 0, bmNormal,
                                     false, colour, place.scale, place.scale);
      if (place.arrowPattern >= 0)
        ImageListInterface[ArrowImage].Draw(static_cast<float>(place.at.x + 26), static_cast<float>(place.at.y + 2),
                                            place.arrowPattern, bmNormal, false, colour, 0.4f, 0.4f);
    }
  }
  if (S.ResumeState == gsDemo && S.FrameCounter % 40 < 25)
    KeshBMPfont.TextOutEx(250, 50, bmAlphaAdd, "DEMO-MODE", OmegaColor(255, 255, 125, 155), 2, 2);
  if (t == 0) {
    S.GameState = S.ResumeState;
    PlayMusic(true);
  }
  KeshScreen.EndScene();
}
