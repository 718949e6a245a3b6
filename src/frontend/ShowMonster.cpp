// TShowMonster: the backdrop creatures' walk cycle and their drawing with a drop shadow.
#include "frontend/ShowMonster.h"

#include "creatures/Monster.h"

namespace {
using M = TMonster;

struct TShowRow {
  std::uint8_t kind;
  TShowLook look;
};

constexpr TShowRow kShowLooks[] = {
    {M::Goblin, {1, 2, false}},          {M::Werebear, {2, 2, false}},   {M::LargeFrog, {48, 1, false}},
    {M::SmallFrog, {50, 1, false}},      {M::Wizard, {52, 2, false}},    {M::Ghost, {55, 2, true}},
    {M::Rat, {7, 1, false}},             {M::LittleSpider, {9, 2, false}}, {M::Madbat, {23, 2, false}},
    {M::LargeSpider, {28, 2, false}},    {M::Mummy, {29, 1, false}},     {M::Scaphognathus, {32, 2, false}},
    {M::WormyLeft, {34, 3, false}},      {M::Stoney, {36, 2, false}},    {M::LargeScorpion, {62, 2, false}},
    {M::SmallScorpion, {63, 2, false}},
};

// Wormy's image for climbing up and for climbing down.
constexpr int kWormyUpImage = 34, kWormyDownImage = 35;
} // namespace

bool ShowLookOf(std::uint8_t kind, TShowLook& look) {
  for (const TShowRow& row : kShowLooks)
    if (row.kind == kind) {
      look = row.look;
      return true;
    }
  // On a miss the caller's look keeps what it held, so check the result before using it.
  return false;
}

void TShowMonster::DoMove(float /*moveCount*/) {
  // With a delay of 3, two calls return here and the third animates and moves one pixel, so a
  // larger delay slows both the steps and the walk.
  if (++ShowTick != ShowFrameDelay) return;
  ShowTick = 0;
  if (++ShowAnim > 21) ShowAnim = 0;
  // Integer division holds a pattern for three steps: ShowAnim 18 to 20 give 6, then 21 gives 7
  // for one step before the wrap to 0.
  AnimPos = static_cast<float>(ShowAnim / 3);
  if (ShowMonsterKind == M::WormyLeft || ShowMonsterKind == M::WormyRight) {
    if (ShowDirection == 0) ImageIndex = kWormyUpImage;
    if (ShowDirection == 1) ImageIndex = kWormyDownImage;
  }
  switch (ShowDirection) {
  case 0: Y -= 1; break;
  case 1: Y += 1; break;
  case 2: X += 1; break;
  default: X -= 1; break;
  }
  // Exactly -80 or 800 still lives; one pixel further ends the sprite.
  if (X < -80 || Y < -80 || X > 800 || Y > 800) Dead();
}

void TShowMonster::DoDraw() {
  if (ImageList == nullptr) return;
  TImageListItem& item = ImageList->Item(ImageIndex);
  const bool mirrorX = ShowDirection == 2 || ShowMirror == 1;
  const bool mirrorY =
      ShowDirection == 1 && (ShowMonsterKind == M::WormyLeft || ShowMonsterKind == M::SmallScorpion);
  // The shadow goes first so that the creature covers it: same pattern and mirroring, shifted 8
  // right and 4 up, black at alpha 110.
  if (ShowMonsterKind != M::Ghost)
    item.DrawEx(X + 8, Y - 4, Pattern(), bmNormal, false, OmegaColor(0, 0, 0, 110), ScaleX, ScaleY, 0, 0.5f, 0.5f,
                mirrorX, mirrorY);
  item.DrawEx(X, Y, Pattern(), BlendMode, Additive, OmegaColor(Red, Green, Blue, Alpha), ScaleX, ScaleY, 0, 0.5f,
              0.5f, mirrorX, mirrorY);
}
