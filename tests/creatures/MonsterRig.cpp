// The monster rig: CreateMonster on the creature harness's stage, and frames of the sprite engine alone.
#include "MonsterRig.h"

#include <gtest/gtest.h>

#include <set>

#include "creatures/FloatingText.h"

namespace monster_test {

TMonsterRig::TMonsterRig(const play_test::TFixtureStage& stage)
    : form(*h.form), S(h.S), player(creature_test::StartReady(h, stage)) {
  S.ScrollX = player.PosX;
  S.ScrollY = player.PosY;
}

TMonster& TMonsterRig::SpawnAt(std::uint8_t code, int worldX, int worldY) {
  const std::vector<TMonster*> before = creature_test::Live<TMonster>(form);
  form.CreateMonster(code, worldX, worldY);
  const std::set<TMonster*> old(before.begin(), before.end());
  for (TMonster* m : creature_test::Live<TMonster>(form))
    if (!old.count(m)) return *m;
  ADD_FAILURE() << "code " << int(code) << " made no monster";
  throw std::runtime_error("no monster");
}

void TMonsterRig::Frames(int frames, int frameRandom, int frameLot) {
  for (int i = 0; i < frames; ++i) {
    S.FrameRandom = frameRandom;
    S.FrameLot = frameLot;
    S.AnimPhase = static_cast<std::uint8_t>((S.AnimPhase + 1) % 8);
    form.Keshsprite.Move(1.0f);
  }
}

void TMonsterRig::Ticks(TMonster& m, int ticks, int frameRandom, int frameLot) {
  for (int t = 0; t < ticks; ++t) {
    // A tick ends by clearing TickCounter; a frame without one leaves it above 0.
    for (int f = 0; f < 256; ++f) {
      Frames(1, frameRandom, frameLot);
      if (m.TickCounter == 0) break;
    }
  }
}

int TMonsterRig::Popups(const std::string& text) {
  int n = 0;
  for (const TText* t : creature_test::Live<TText>(form)) n += t->Text == text;
  return n;
}

} // namespace monster_test
