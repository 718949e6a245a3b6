// Shots and items on a small fixture stage: the play harness with collision patterns for the creature images.
#pragma once
#include <vector>

#include "creatures/Item.h"
#include "creatures/Shot.h"
#include "play/PlayHarness.h"

namespace creature_test {

// The floor stage (floor along row 10, the player at (5, 9)) with `edit` applied, started and the start
// door closed; the images of Imagelistmonster are opaque squares (the item images 80 x 80, all others
// 8 x 8), so shots and items have pixels to touch with.
// The player's own box is his whole 80 x 80 cell (he has no images here).
TPlayer& StartReady(play_test::TPlayHarness& h, const play_test::TFixtureStage& stage);

// World pixel of the player's top-left corner while he stands in his start cell (5, 9).
constexpr int PlayerWorldX = 400, PlayerWorldY = 720;

// The live sprites of one class, in list order.
template <class T> std::vector<T*> Live(TKeshForm& form) {
  std::vector<T*> found;
  for (const auto& sprite : form.Keshsprite.Sprites())
    if (auto* s = dynamic_cast<T*>(sprite.get()); s && !s->IsDead()) found.push_back(s);
  return found;
}
// The one live shot, or null.
TGeschoss* OnlyShot(TKeshForm& form);
// Particles of a kind alive now.
int Particles(TKeshForm& form, int kind);
// A shot made at a world point through CreateShot (which takes a screen point).
void ShotAt(TKeshForm& form, std::uint8_t kind, std::uint8_t direction, int worldX, int worldY);

} // namespace creature_test
