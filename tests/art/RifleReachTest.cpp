// Bullets touch monsters pixel by pixel, so the art decides whether the rifle reaches a monster on the
// player's own floor: every floor walker a bullet can harm must be hit when it comes along the floor.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"
#include "creatures/CreatureHarness.h"
#include "play/PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {

// The lists play draws and collides with, loaded from the built game.
void LoadBuiltArt(TKeshForm& form) {
  struct TList {
    TOmegaImageList TKeshForm::*list;
    const char* file;
  };
  for (const TList& l : {TList{&TKeshForm::ImageListMan, "imagelistman.oil"},
                         TList{&TKeshForm::Imagelistmonster, "imagelistmonster.oil"},
                         TList{&TKeshForm::ImageListInterface, "imagelistinterface.oil"}}) {
    TOmegaImageList& list = form.*l.list;
    list.StreamHook = &TKeshForm::DescrambleImageList;
    std::string error;
    ASSERT_TRUE(list.LoadFromFile(std::string(KESH_DATA_DIR) + "/grafix/" + l.file, &error)) << error;
    list.UploadAll();
  }
}

const TMonsterKind& KindOf(std::uint8_t code) {
  for (const TMonsterKind& k : monster_kinds::kTable)
    if (k.code == code) return k;
  throw std::out_of_range("no such creation code");
}

} // namespace

class RifleReach : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(RifleReach, ABulletFromThePlayersFloorHitsTheWalkerComingAlongIt) {
  const std::uint8_t code = GetParam();
  ASSERT_TRUE(KindOf(code).traits & mtVulnerable);
  TPlayHarness h;
  LoadBuiltArt(*h.form);
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  p.Facing = TPlayer::dirRight;
  p.UpdateMirror();
  p.Bullets = 18;
  h.form->CreateMonster(code, 80 * 9, 80 * 9); // four cells to the right, on the same floor
  const auto monsters = creature_test::Live<TMonster>(*h.form);
  ASSERT_EQ(monsters.size(), 1u);
  const int energy = monsters.front()->Energy;

  h.Press(inFire);
  h.Tick(); // released: the bullet leaves
  bool hit = false;
  for (int frame = 0; frame < 150 && !hit; ++frame) {
    h.Tick();
    const auto live = creature_test::Live<TMonster>(*h.form);
    hit = live.empty() || live.front()->HitTimer > 0 || live.front()->Energy < energy;
  }
  EXPECT_TRUE(hit) << KindOf(code).bestiaryName << " was not hit";
}

INSTANTIATE_TEST_SUITE_P(FloorWalkers, RifleReach,
                         ::testing::Values(TMonster::Goblin, TMonster::Werebear, TMonster::SmallFrog,
                                           TMonster::LargeFrog, TMonster::Mummy, TMonster::Stoney,
                                           TMonster::Ant, TMonster::LargeScorpion,
                                           TMonster::Scarab),
                         [](const auto& info) {
                           std::string name = "code" + std::to_string(info.param);
                           for (const char c : std::string(KindOf(info.param).bestiaryName))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });
