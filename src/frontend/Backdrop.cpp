// The backdrop behind the menus: the drifting camera over the stage and the creatures along the edges.
#include <array>

#include "creatures/Monster.h"
#include "form/KeshForm.h"
#include "frontend/ShowMonster.h"
#include "world/StageGrid.h"

namespace {
using M = TMonster;

// SpawnBackdropCreature picks from these three lists with the literal bounds Random(2), Random(9)
// and Random(3), so a change in a list's length needs the same change there.
constexpr std::array<std::uint8_t, 2> kTopWalkers = {M::LittleSpider, M::LargeSpider};
constexpr std::array<std::uint8_t, 9> kBottomWalkers = {M::Goblin, M::Werebear, M::LargeFrog,
                                                        M::SmallFrog,  M::Wizard,  M::Rat,
                                                        M::Mummy,  M::Stoney,   M::LargeScorpion};
constexpr std::array<std::uint8_t, 3> kClimbers = {M::Madbat, M::WormyLeft, M::SmallScorpion};

// Where a creature enters at each screen corner: as a climber (coin 1) or as a walker (coin 0).
struct TEntry {
  std::int32_t x, y;
  std::uint8_t direction;
};
struct TCorner {
  TEntry climber, walker;
};
// Top left, top right, bottom left, bottom right. Each entry lies one 80-pixel picture outside an
// 800 x 600 screen: {720, -80, 1} starts just above the top right corner and heads down, {800, 0,
// 3} starts just right of it and heads left.
constexpr TCorner kCorners[4] = {
    {{0, -80, 1}, {-80, 0, 2}},
    {{720, -80, 1}, {800, 0, 3}},
    {{0, 600, 0}, {-80, 520, 2}},
    {{720, 600, 0}, {800, 520, 3}},
};
} // namespace

// Moves the camera two pixels per call. Direction 4 only marks that a turn is due and is replaced
// before the function returns, so the next call starts with 0 to 3 again.
void TKeshForm::DriftBackdrop() {
  const std::int32_t maxX = S.MapMaxX * CellPixels - 600, maxY = S.MapMaxY * CellPixels - 600;
  switch (DriftDirection) {
  case 0:
    S.ScrollY -= 2;
    if (S.ScrollY < 0) DriftDirection = 4;
    break;
  case 1:
    S.ScrollY += 2;
    if (S.ScrollY > maxY) DriftDirection = 4;
    break;
  case 3:
    S.ScrollX -= 2;
    if (S.ScrollX < 0) DriftDirection = 4;
    break;
  case 2:
    S.ScrollX += 2;
    if (S.ScrollX > maxX) DriftDirection = 4;
    break;
  default: break;
  }
  // Turns also come at random, on average once in 250 calls, well away from the borders too.
  if (Random(250) == 0) DriftDirection = 4;
  if (DriftDirection == 4) {
    static constexpr std::uint8_t kTurns[4] = {0, 1, 3, 2}; // up, down, left, right
    DriftDirection = kTurns[Random(4)];
  }
}

// An edge from 0 to 3 picks that corner; any other value, such as -1, draws one at random.
void TKeshForm::SpawnBackdropCreature(int edge) {
  const bool climber = Random(2) == 1;
  if (edge < 0 || edge > 3) edge = Random(4);
  const TCorner& corner = kCorners[edge];
  if (climber) {
    const std::uint8_t kind = kClimbers[static_cast<std::size_t>(Random(3))];
    const std::uint8_t mirror = corner.climber.x == 0 ? 0 : 1;
    CreateShowMonster(kind, corner.climber.x, mirror, corner.climber.direction, corner.climber.y);
    return;
  }
  const std::uint8_t kind = edge < 2 ? kTopWalkers[static_cast<std::size_t>(Random(2))]
                                     : kBottomWalkers[static_cast<std::size_t>(Random(9))];
  CreateShowMonster(kind, corner.walker.x, 2, corner.walker.direction, corner.walker.y);
}

void TKeshForm::CreateShowMonster(std::uint8_t kind, std::int32_t x, std::uint8_t mirror, std::uint8_t direction,
                                  std::int32_t y) {
  TShowLook look;
  // The look is checked before the sprite is created, so an unknown kind leaves no half-filled
  // sprite behind.
  if (!ShowLookOf(kind, look)) return; // a kind the backdrop has no look for
  TShowMonster* m = Keshsprite.Create<TShowMonster>(look.ghostly ? 2 : 1);
  m->Name = "showmonster";
  m->ImageList = &Imagelistmonster;
  m->ImageIndex = look.image;
  m->ShowFrameDelay = look.frameDelay;
  m->ShowMonsterKind = kind;
  m->ShowMirror = mirror;
  m->ShowDirection = direction;
  m->X = static_cast<float>(x);
  m->Y = static_cast<float>(y);
  // The entry points in kCorners count on this size to start a creature just out of sight.
  m->Width = m->Height = 80;
  m->Collisioned = false;
  m->Additive = look.ghostly;
  m->Alpha = look.ghostly ? 130 : 255;
  m->AnimPos = 0;
}
