// The world layers under the sprites: tinted background, shadows, and the middle layer of walls, ropes and doors.
#include <algorithm>

#include "form/KeshForm.h"
#include "play/Player.h"
#include "world/CellTable.h"
#include "world/StageTable.h"
#include "world/WorldWindow.h"

namespace {

// Wall selects Imagelistwall and Front selects Imagelistvorder in DrawShadowLayer.
enum class TArtList : std::uint8_t { Wall, Front };

// A range of cell values drawn from one image, pattern = value - base, at most maxPattern.
struct TCellArt {
  std::int32_t lo, hi;
  TArtList list;
  int image;
  std::int32_t base;
  // Caps the pattern for ranges wider than their image: 215 with base 200 gives 15, cut to 7, so
  // decorated walls from 207 up share one shadow.
  int maxPattern;
};

// Shadows of the tile grid, drawn in black at (+8, -4).
constexpr TCellArt TileShadows[] = {
    {80, 89, TArtList::Wall, 12, 80, 9},
    {100, 109, TArtList::Wall, 3, 100, 9},
    {110, 110, TArtList::Wall, 4, 102, 8}, // the indestructible wall's own pattern 8
    {200, 299, TArtList::Wall, 3, 200, 7},
    {300, 309, TArtList::Front, 0, 300, 9},
    {310, 318, TArtList::Front, 3, 310, 8},
    {321, 328, TArtList::Front, 4, 320, 8},
    {331, 338, TArtList::Front, 5, 330, 8},
    {341, 348, TArtList::Front, 5, 340, 8},
    {351, 358, TArtList::Front, 5, 350, 8},
    {360, 369, TArtList::Front, 8, 360, 9},
    {370, 379, TArtList::Front, 9, 370, 9},
    {1100, 1109, TArtList::Front, 10, 1100, 9},
};

constexpr TColor ShadowColor = OmegaColor(0, 0, 0, 110);

// The last column and row, MapMaxX and MapMaxY themselves, fall outside, so DrawMiddleLayer covers
// them with border wall.
bool InsideMap(const TKeshState& s, int x, int y) { return x >= 0 && x < s.MapMaxX && y >= 0 && y < s.MapMaxY; }

// Door leaf pattern for the player's DoorTimer: opens through 0..8, stays open, closes through 8..0.
int DoorLeafPattern(int t) {
  // Timers from 100 up run through the same leaf sequence: 105 becomes 5 and shows pattern 4.
  // Opening ends at 8 and closing starts at 8 (t = 18), so the leaf never jumps; 0 and values past
  // 26 show it closed.
  if (t >= 100) t -= 100;
  if (t >= 1 && t <= 9) return t - 1;
  if (t >= 10 && t <= 17) return 8;
  if (t >= 18 && t <= 26) return 26 - t;
  return 0;
}

} // namespace

int TKeshForm::Darken(int v, int d) { return DarkenChannel(v, d); }

void TKeshForm::DrawBackgroundLayer(int scrollX, int scrollY) {
  KeshScreen.SetBlendMode(bmNormal);
  // The image follows StageIndex, while set_stagecolors picks the tint from NextStageIndex, so the
  // two indices must agree for a bonus stage to get both its own image and its own tint.
  TImageListItem& image = Imagelistwall[S.StageIndex == BonusStageIndex ? 5 : 0];
  const auto& tint = S.StageTint;
  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    if (!InsideMap(S, c.x, c.y)) return;
    // The pattern comes from VariantGrid, rolled once per stage load, so the background stays
    // still from frame to frame.
    image.Draw(static_cast<float>(c.sx), static_cast<float>(c.sy), VariantGrid.At(c.x, c.y), bmKeep, false,
               DarkenedColor(tint[0], tint[1], tint[2], c.light, 255));
  });
}

void TKeshForm::DrawShadowLayer(int scrollX, int scrollY) {
  if (S.DetailLevel == 0) return;
  KeshScreen.SetBlendMode(bmNormal);
  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    if (!InsideMap(S, c.x, c.y)) return;
    const std::int32_t v = TileGrid.At(c.x, c.y);
    for (const TCellArt& art : TileShadows) {
      if (v < art.lo || v > art.hi) continue;
      TOmegaImageList& list = art.list == TArtList::Wall ? Imagelistwall : Imagelistvorder;
      list[art.image].Draw(static_cast<float>(c.sx + 8), static_cast<float>(c.sy - 4),
                           std::min(v - art.base, art.maxPattern), bmKeep, false, ShadowColor);
      break;
    }
    const std::int32_t m = FrontGrid.At(c.x, c.y);
    // Front decorations are drawn at (-10, -10), so this shadow falls 8 pixels left and 4 up,
    // whereas tile shadows fall to the right.
    if (m >= FrontDecorFirst && m <= FrontDecorLast)
      Imagelistvorder[FrontDecorImages[(m - FrontDecorFirst) / 4]].Draw(
          static_cast<float>(c.sx - 18), static_cast<float>(c.sy - 14), (m - FrontDecorFirst) % 4, bmKeep, false,
          ShadowColor);
  });
}

void TKeshForm::DrawMiddleLayer(int scrollX, int scrollY) {
  KeshScreen.SetBlendMode(bmNormal);
  const bool bonus = S.StageIndex == BonusStageIndex;
  const int env = S.Environment % EnvironmentCount;
  const int wallImage = env < 4 ? 3 : 4;
  // Four environments share a wall image with two patterns each: environment 6 uses image 4 from
  // pattern 4, so cell value 101 draws pattern 5.
  const int wallPattern = 2 * (env % 4);
  // The player's cell opens and closes its door as the player passes through.
  int playerX = -1, playerY = -1, doorLeaf = 0;
  // There is no player behind the menus; the cell (-1, -1) then matches nothing inside the map and
  // every door stays shut.
  if (S.Player) {
    // PosX is the player's world position less 260, so adding it back and dividing by the cell
    // size gives the column. A start in column 3 sets PosX to -20, and (-20 + 260) / 80 is 3
    // again.
    playerX = (S.Player->PosX + 260) / CellPixels;
    playerY = (S.Player->PosY + 260) / CellPixels;
    doorLeaf = DoorLeafPattern(S.Player->DoorTimer);
  }

  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    const auto sx = static_cast<float>(c.sx);
    const auto sy = static_cast<float>(c.sy);
    if (!InsideMap(S, c.x, c.y)) {
      // The border wall, in a yellowish light.
      Imagelistwall[8].Draw(sx, sy, 0, bmKeep, false, DarkenedColor(255, 255, 25, c.light, 255));
      return;
    }
    const std::int32_t v = TileGrid.At(c.x, c.y);
    const TColor grey = GreyLight(c.light, 255);
    const int leaf = c.x == playerX && c.y == playerY ? doorLeaf : 0;
    // Setup rolls 0 to 10 for floor decorations; 0 and 1 match no branch and leave the cell bare.
    if (v >= 2 && v <= 10) {
      if (!bonus) Imagelistwall[6].Draw(sx, sy, v - 2, bmKeep, false, grey);
    } else if (v >= 11 && v <= 20) {
      if (!bonus) Imagelistwall[18].Draw(sx, sy, v - 11, bmKeep, true, GreyLight(c.light, 75));
    } else if (v >= 70 && v <= 78) {
      // The pattern depends on the environment, not on v, so all values from 70 to 78 look alike.
      // 79 is left out because it is the torch drawn below.
      Imagelistwall[bonus ? 10 : 11].Draw(sx, sy, S.Environment, bmKeep, true, GreyLight(c.light, 85));
    } else if (v >= 80 && v <= 89) {
      Imagelistwall[12].Draw(sx, sy, v - 80, bmKeep, false, grey);
    } else if (v == 90 || v == 92 || v == 93) {
      // The order matters: backing, then the moving leaf, then the frame that covers its edges,
      // and last the lock. Values 92 and 93 give lock patterns 1 and 2.
      Imagelistwall[1].Draw(sx, sy, 5, bmKeep, false, grey);
      Imagelistwall[2].Draw(sx, sy, leaf, bmKeep, false, grey);
      Imagelistwall[1].Draw(sx, sy, 0, bmKeep, false, grey);
      if (v != 90) Imagelistwall[1].Draw(sx, sy, v - 91, bmKeep, false, grey); // the lock
    } else if (v == 91 || v == 94) {
      // Layered like a door with its own leaf image, but IsDoorCell doesn't accept these values,
      // so they get no record in the door table.
      Imagelistwall[1].Draw(sx, sy, 5, bmKeep, false, grey);
      Imagelistwall[17].Draw(sx, sy, leaf, bmKeep, false, grey);
      Imagelistwall[1].Draw(sx, sy, v == 91 ? 3 : 4, bmKeep, false, grey);
    } else if (v >= 100 && v <= 108) {
      Imagelistwall[wallImage].Draw(sx, sy, v - 100 + wallPattern, bmKeep, false, grey);
    } else if (v >= 200 && v <= 229) {
      // The plain wall goes first because the decoration is blended over it. Each decoration image
      // holds nine patterns: 215 draws image 14, pattern 6. The environment table reaches 226 at
      // most, and 227 to 229 stay plain.
      Imagelistwall[wallImage].Draw(sx, sy, wallPattern, bmKeep, false, grey);
      if (v <= 226) Imagelistwall[13 + (v - 200) / 9].Draw(sx, sy, (v - 200) % 9, bmKeep, true, grey);
    }
    // Additions over whatever was drawn above.
    if (v == 110) {
      Imagelistwall[4].Draw(sx, sy, 8, bmKeep, false, grey);
    } else if (v == 79) {
      Imagelistwall[7].Draw(sx, sy, 0, bmKeep, false, grey);
    } else if (v == 1050) {
      Imagelistwall[16].Draw(sx, sy, 0, bmKeep, false, grey);
    } else if (v == 1051) {
      // This draw still shows the waiting switch, and the change to 1050 shows on the next one.
      // PlaceObjects counts sarcophagi only in bonus stages, so elsewhere setup leaves the count
      // at zero.
      Imagelistwall[16].Draw(sx, sy, 1, bmKeep, false, grey);
      // Once every sarcophagus is open the switch works, from the moment it is seen.
      if (S.SarcophagiLeft == 0) TileGrid.Set(c.x, c.y, 1050);
    }
  });
}
