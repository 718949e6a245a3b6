// The world layers over the sprites: torch flames and the front layer with its animated objects; DrawWorld.
#include "form/KeshForm.h"
#include "world/CellTable.h"
#include "world/StageTable.h"
#include "world/WorldWindow.h"

namespace {

// Picks the colour in DrawFrontLayer: Grey dims white by the cell's light, while the others dim a
// fixed or stage colour by that same light.
enum class TLight : std::uint8_t { Grey, Red, Yellow, Stage };

// Objects in front of the player; a value in [advanceLo, advanceHi] steps on once every 8 frames
// while its cell is drawn.
struct TFrontArt {
  // Both ends are inclusive, and the pattern drawn is the cell value minus base, so 321 with base
  // 320 draws pattern 1.
  std::int32_t lo, hi;
  int image;
  std::int32_t base;
  TLight light;
  std::int32_t advanceLo, advanceHi; // empty when advanceLo > advanceHi
};

// The ranges don't overlap, so a value matches at most one row. Each advance range ends below hi,
// so the last step still lands on a drawable value: 317 becomes 318 and stays there. Values such
// as 310, 331 and 370 lie before their advance range and rest until other code raises them by one.
constexpr TFrontArt FrontObjects[] = {
    {300, 309, 0, 300, TLight::Grey, 1, 0},
    {310, 318, 3, 310, TLight::Grey, 311, 317},   // jar breaking
    {321, 328, 4, 320, TLight::Grey, 321, 327},
    {331, 338, 5, 330, TLight::Grey, 332, 336},   // sarcophagi opening
    {341, 348, 5, 340, TLight::Red, 342, 346},
    {351, 358, 5, 350, TLight::Yellow, 352, 356},
    {360, 369, 8, 360, TLight::Grey, 1, 0},
    {370, 379, 9, 370, TLight::Grey, 371, 376},   // urn releasing treasure and scarabs
    {1100, 1109, 10, 1100, TLight::Stage, 1101, 1107}, // gate opening
};

constexpr std::int32_t UrnReleasesItem = 375;
constexpr std::int32_t UrnReleasesMonsters = 376;
constexpr std::uint8_t ScarabLeft = 66, ScarabRight = 67;

// The upper bounds are exclusive: with MapMaxX 23, columns 0 to 22 are inside and column 23 counts
// as border.
bool InsideMap(const TKeshState& s, int x, int y) { return x >= 0 && x < s.MapMaxX && y >= 0 && y < s.MapMaxY; }

} // namespace

void TKeshForm::DrawTorchFlames(int scrollX, int scrollY) {
  if (S.DetailLevel == 0) return;
  // Particles start on every 14th frame only, and just for torches whose 80-pixel cell overlaps
  // the 600-pixel view. The halo below is drawn on every call.
  if (S.FrameCounter % 14 == 0)
    ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
      if (InsideMap(S, c.x, c.y) && TileGrid.Holds(c.x, c.y, 79) && c.sx > -80 && c.sx < 600 && c.sy > -80 &&
          c.sy < 600)
        SpawnParticle(3, 2, 3, false, 0.0f, 0.3f, 150, 40, 0, 2, -1.0f, 0.0f, static_cast<float>(c.sy + 27),
                      static_cast<float>(c.sx + 18));
    });
  DrawTorchHalos(scrollX, scrollY);
}

void TKeshForm::DrawTorchHalos(int scrollX, int scrollY) {
  if (S.DetailLevel == 0) return;
  KeshScreen.SetBlendMode(bmNormal);
  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    if (!InsideMap(S, c.x, c.y) || !TileGrid.Holds(c.x, c.y, 79)) return;
    // A flickering halo.
    const int jitterX = Random(2), jitterY = Random(2);
    Imagelistwall[9].Draw(static_cast<float>(c.sx - 41 + jitterX), static_cast<float>(c.sy - 41 + jitterY), 0,
                          bmAlphaAdd, true, OmegaColor(255, 255, 255, 30));
  });
}

void TKeshForm::DrawFrontLayer(int scrollX, int scrollY) {
  KeshScreen.SetBlendMode(bmNormal);
  // Read once before the loop, so in one call either all matching cells step on or none do.
  const bool advance = S.AnimPhase == 0;
  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    if (!InsideMap(S, c.x, c.y)) return;
    const std::int32_t v = TileGrid.At(c.x, c.y);
    for (const TFrontArt& art : FrontObjects) {
      if (v < art.lo || v > art.hi) continue;
      TColor color = GreyLight(c.light, 255);
      if (art.light == TLight::Red) color = DarkenedColor(255, 55, 55, c.light, 255);
      else if (art.light == TLight::Yellow) color = DarkenedColor(255, 255, 55, c.light, 255);
      else if (art.light == TLight::Stage)
        color = DarkenedColor(S.StageTint[0], S.StageTint[1], S.StageTint[2], c.light, 255);
      // Draws the value read before the step below, so the new pattern first shows on the next
      // draw.
      Imagelistvorder[art.image].Draw(static_cast<float>(c.sx), static_cast<float>(c.sy), v - art.base, bmKeep,
                                      false, color);
      if (advance && v >= art.advanceLo && v <= art.advanceHi) {
        // Drawing changes the grid here, so an object outside the window pauses. The release tests
        // below use the old v, and as the cell has already moved past it, each release happens
        // once per run.
        TileGrid.Set(c.x, c.y, v + 1);
        // The division turns the frame's random number into an item kind: 130 / 26 gives kind 5,
        // and a byte value can't give more than 9.
        if (v == UrnReleasesItem)
          CreateItem(CellPixels * c.x, CellPixels * c.y - 30, static_cast<std::uint8_t>(S.FrameRandom / 26));
        else if (v == UrnReleasesMonsters) {
          CreateMonster(ScarabLeft, CellPixels * c.x, CellPixels * c.y);
          CreateMonster(ScarabRight, CellPixels * c.x, CellPixels * c.y);
        }
      }
      break;
    }
  });
  // Decorations go over every object.
  ForEachWindowCell(scrollX, scrollY, [&](const TWindowCell& c) {
    if (!InsideMap(S, c.x, c.y)) return;
    const std::int32_t m = FrontGrid.At(c.x, c.y);
    // Each image holds four patterns: an offset of 6 from FrontDecorFirst takes entry 1 of
    // FrontDecorImages and pattern 2.
    if (m >= FrontDecorFirst && m <= FrontDecorLast)
      Imagelistvorder[FrontDecorImages[(m - FrontDecorFirst) / 4]].Draw(
          static_cast<float>(c.sx - 10), static_cast<float>(c.sy - 10), (m - FrontDecorFirst) % 4, bmKeep, false,
          GreyLight(c.light, 205));
  });
}

// The call order is the depth order, back to front. It also changes state, since the middle and
// front layers write to TileGrid while drawing.
void TKeshForm::DrawStage(const TStageLayers& layers) {
  DrawBackgroundLayer(S.ScrollX, S.ScrollY);
  DrawShadowLayer(S.ScrollX, S.ScrollY);
  DrawMiddleLayer(S.ScrollX, S.ScrollY);
  if (layers.player) draw_player();
  if (layers.sprites) SpriteStep();
  // Without flames the halos are still drawn, because DrawTorchFlames would otherwise have drawn
  // them itself.
  if (layers.flames) DrawTorchFlames(S.ScrollX, S.ScrollY);
  else DrawTorchHalos(S.ScrollX, S.ScrollY);
  DrawFrontLayer(S.ScrollX, S.ScrollY);
  if (layers.hud) DrawHud(layers.energy, layers.bullets, layers.posY, layers.rockets);
}

void TKeshForm::DrawWorld(bool hud, int energy, int posY, int rockets, int bullets) {
  // The parameters are all ints in a different order from DrawHud's, so naming each field keeps a
  // swapped pair from slipping in. Layers not named keep their defaults.
  DrawStage({.hud = hud, .energy = energy, .bullets = bullets, .posY = posY, .rockets = rockets});
}
