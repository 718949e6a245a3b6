// The creature harness: the play harness's floor stage with collision patterns for shots and items.
#include "CreatureHarness.h"

#include <gtest/gtest.h>

#include <string>

#include "creatures/Particle.h"

namespace creature_test {
namespace {
// Opaque squares: the item images as large as a cell, as the game's are, every other image 8 x 8.
void AddCreatureImages(TOmegaImageList& list) {
  list.Clear();
  for (int i = 0; i < 80; ++i) {
    const bool item = i == 4 || i == 5 || i == 6 || i == 73;
    TImageData image;
    image.name = "creature" + std::to_string(i);
    image.patternWidth = image.patternHeight = item ? 80 : 8;
    image.patternCount = item ? 9 : 20;
    SheetSize(image.patternWidth, image.patternHeight, image.patternCount, image.width, image.height);
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), clWhite);
    list.Add(std::move(image));
  }
}
} // namespace

TPlayer& StartReady(play_test::TPlayHarness& h, const play_test::TFixtureStage& stage) {
  AddCreatureImages(h.form->Imagelistmonster);
  TPlayer& p = h.Start(stage);
  h.WaitForDoor();
  EXPECT_EQ(p.PosX + 260, PlayerWorldX);
  EXPECT_EQ(p.PosY + 260, PlayerWorldY);
  h.ClearSounds();
  return p;
}

TGeschoss* OnlyShot(TKeshForm& form) {
  const std::vector<TGeschoss*> shots = Live<TGeschoss>(form);
  EXPECT_LE(shots.size(), 1u);
  return shots.empty() ? nullptr : shots.front();
}

int Particles(TKeshForm& form, int kind) {
  int n = 0;
  for (const TParticle* p : Live<TParticle>(form)) n += p->Kind == kind;
  return n;
}

void ShotAt(TKeshForm& form, std::uint8_t kind, std::uint8_t direction, int worldX, int worldY) {
  form.CreateShot(kind, direction, static_cast<float>(worldX - form.S.ScrollX),
                  static_cast<float>(worldY - form.S.ScrollY));
}

} // namespace creature_test
