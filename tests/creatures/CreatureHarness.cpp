// The creature harness: the play harness's floor stage with collision patterns for shots and items.
#include "CreatureHarness.h"

#include <gtest/gtest.h>

#include "creatures/Particle.h"
#include "world/StageFixture.h"

namespace creature_test {

TPlayer& StartReady(play_test::TPlayHarness& h, const play_test::TFixtureStage& stage) {
  kesh_test::AddFixtureImages(h.form->Imagelistmonster, 80, 20);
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
