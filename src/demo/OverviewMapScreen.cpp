// The overview map (GameState 3): the whole stage at quarter size with the player's place, after the map item.
#include <algorithm>

#include "core/InputBits.h"
#include "form/KeshForm.h"
#include "play/Player.h"
#include "world/StageTable.h"

namespace {
// An 80-pixel door pattern comes out 20.8 pixels wide at 0.26, so it reaches just past its
// 20-pixel cell.
constexpr float Quarter = 0.25f, DoorScale = 0.26f;
constexpr int CellSize = 20; // a stage cell of 80 pixels at quarter size

void DrawWall(TOmegaImageList& wall, int x, int y, int image, int pattern) {
  wall[image].Draw(static_cast<float>(x), static_cast<float>(y), pattern, bmKeep, false, clWhite, Quarter, Quarter);
}
void DrawDoorPart(TOmegaImageList& wall, int x, int y, int image, int pattern) {
  wall[image].Draw(static_cast<float>(x), static_cast<float>(y), pattern, bmKeep, false, clWhite, DoorScale,
                   DoorScale);
}
} // namespace

void TKeshForm::OverviewMapScreen() {
  KeshScreen.SetBlendMode(bmNormal);
  // Each environment takes two neighbouring patterns of the wall image, and the count restarts at
  // environment 4: environment 5 gives image 4 and offset 2, so cell value 101 shows pattern 3.
  const int wallImage = S.Environment < 4 ? 3 : 4;
  const int offset = 2 * (S.Environment < 4 ? S.Environment : S.Environment - 4);
  const int backImage = S.StageIndex == BonusStageIndex ? 5 : 0;

  // The exit below tests for exactly 0 after this step, so the timer has to be positive on entry
  // for the map to close by itself.
  --S.ScreenTimer;
  PollInput();
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));

  // Centres the map in a 600 by 600 square: 20 columns take 400 pixels, so left is 100. Above 30
  // columns it turns negative.
  const int left = (600 - CellSize * S.MapMaxX) / 2;
  const int top = (600 - CellSize * S.MapMaxY) / 2;
  // The last column and row (MapMaxX, MapMaxY) stay off the map.
  const TColor tint = OmegaColor(S.StageTint[0], S.StageTint[1], S.StageTint[2], 255);
  // The backdrop gets a pass of its own; drawn cell by cell with the walls, it would cover the
  // edge of a door that reaches into the next cell.
  for (int c = 0; c < S.MapMaxX; ++c)
    for (int r = 0; r < S.MapMaxY; ++r)
      Imagelistwall[backImage].Draw(static_cast<float>(left + CellSize * c), static_cast<float>(top + CellSize * r),
                                    0, bmKeep, false, tint, Quarter, Quarter);

  for (int c = 0; c < S.MapMaxX; ++c)
    for (int r = 0; r < S.MapMaxY; ++r) {
      const int x = left + CellSize * c, y = top + CellSize * r;
      // The value ranges below don't overlap, so a cell matches one group at most; with no match
      // it shows the bare backdrop.
      const std::int32_t v = TileGrid.At(c, r);
      if (v >= 80 && v <= 89) DrawWall(Imagelistwall, x, y, 12, v - 80);
      if (v == 90 || v == 92 || v == 93) {
        DrawDoorPart(Imagelistwall, x, y, 2, 0);
        DrawDoorPart(Imagelistwall, x, y, 1, 0);
        if (v != 90) DrawDoorPart(Imagelistwall, x, y, 1, v - 91); // its lock
      }
      if (v == 91 || v == 94) {
        DrawDoorPart(Imagelistwall, x, y, 17, 0);
        if (v == 91) DrawDoorPart(Imagelistwall, x, y, 1, 3);
        else if (S.FrameCounter % 40 < 25) DrawDoorPart(Imagelistwall, x, y, 1, 4); // the exit blinks
      }
      if (v >= 100 && v <= 109) DrawWall(Imagelistwall, x, y, wallImage, v - 100 + offset);
      if (v == 110) DrawWall(Imagelistwall, x, y, 4, 8);
      if (v >= 200 && v <= 299) {
        // The plain wall goes down first and the decor over it; 227 to 299 stay plain.
        DrawWall(Imagelistwall, x, y, wallImage, offset);
        const int decor = offset + std::min(v - 200, 7);
        if (v <= 208) DrawWall(Imagelistwall, x, y, 13, decor);
        else if (v <= 217) DrawWall(Imagelistwall, x, y, 14, decor);
        else if (v <= 226) DrawWall(Imagelistwall, x, y, 15, decor);
      }
      if (v == 79) DrawWall(Imagelistwall, x, y, 7, 0);
      if (v == 1050 || v == 1051) DrawWall(Imagelistwall, x, y, 16, v - 1050);
      if (v >= 300 && v <= 309) DrawWall(Imagelistvorder, x, y, 0, v - 300);
      if (v >= 1100 && v <= 1109) DrawWall(Imagelistvorder, x, y, 10, v - 1100);
    }

  if (S.Player) {
    const TPlayer& p = *S.Player;
    if (S.FrameCounter % 40 > 15) {
      // Dividing before multiplying snaps the marker to whole cells. With PosX 540 and 20 columns,
      // 800 / 80 is column 10, which starts at 300, and px is 298.
      const int px = (p.PosX + 260) / 80 * CellSize - 10 * S.MapMaxX + 298;
      const int py = (p.PosY + 260) / 80 * CellSize - 10 * S.MapMaxY + 297;
      const int alpha = S.ScreenTimer % 50 + 200;
      ImageListMan[0].Draw(static_cast<float>(px), static_cast<float>(py), 0, bmKeep, false,
                           OmegaColor(255, 255, 255, std::clamp(alpha, 0, 255)), 0.3f, 0.3f);
    }
    // Outside the blink test, so the HUD stays steady while the marker flashes.
    DrawHud(p.Energy, p.Bullets, p.PosY, p.Rockets);
  }
  KeshScreen.EndScene();

  // Fire comes from the keyboard even in joystick mode; the pad's A as well.
  if (S.ScreenTimer == 0 || (KeshInput.Keyboard.InputPressed & inFire) != 0 || PadPressed(pbA)) {
    ClearInput();
    PollInput();
    // The map counted down in the shared ScreenTimer, so the returning screen's value comes from
    // MapReturnTimer; it and PreviousState must be set before the map opens.
    S.ScreenTimer = S.MapReturnTimer;
    S.GameState = S.PreviousState;
  }
}
