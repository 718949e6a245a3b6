// The player touching monsters: the monster's pay is forfeit, and a stoney stops a walk into it.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "creatures/Monster.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
// Calls the player's DoCollision directly on a newly created monster without running a frame, so
// each table row fixes the exact moment of contact. The monster is looked up by its sprite name.
// Every row must lose the award, but only the first four move the player.
TMonster& OnlyMonster(TKeshForm& form) {
  for (int i = 0; i < form.Keshsprite.Count(); ++i)
    if (form.Keshsprite[i].Name == "monster") return static_cast<TMonster&>(form.Keshsprite[i]);
  throw std::runtime_error("no monster");
}
} // namespace

TEST(PlayerCollision, AStoneyPushesAWalkBackAndEveryMonsterForfeitsItsPay) {
  struct TCase {
    const char* what;
    std::uint8_t kind;
    std::uint8_t action;
    std::uint8_t hurt;
    std::int16_t animFrame;
    std::uint8_t stepCount;
    std::uint8_t facing;
    std::int32_t posX;
    std::int32_t expectedX; // unchanged when not pushed
  };
  constexpr std::uint8_t walk = TPlayer::acWalk, right = TPlayer::dirRight, left = TPlayer::dirLeft;
  // Pushes end on half-cell points, 80 apart: 142 lies between 100 and 180, and -218 between -220
  // and -140. Walking right goes to the lower one, left to the upper. The negative rows matter
  // because integer division rounds toward zero. Each later row changes one field of the first,
  // and that alone prevents the push.
  const TCase cases[] = {
      {"walking right", TMonster::Stoney, walk, 0, 2, 5, right, 142, 100},
      {"walking left", TMonster::Stoney, walk, 0, 2, 5, left, 142, 180},
      {"right, negative position", TMonster::Stoney, walk, 0, 2, 5, right, -218, -220},
      {"left, negative position", TMonster::Stoney, walk, 0, 2, 5, left, -218, -140},
      {"standing", TMonster::Stoney, TPlayer::acStand, 0, 2, 5, right, 142, 142},
      {"hurt", TMonster::Stoney, walk, 4, 2, 5, right, 142, 142},
      {"first frame of the walk", TMonster::Stoney, walk, 0, 0, 5, right, 142, 142},
      {"between moves", TMonster::Stoney, walk, 0, 2, 19, right, 142, 142},
      {"another kind", TMonster::Skeletor, walk, 0, 2, 5, right, 142, 142},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    h.form->CreateMonster(c.kind, 400, 400);
    TMonster& monster = OnlyMonster(*h.form);
    // Set beforehand, so that the loss of the award can be seen.
    monster.AwardScore = true;
    p.Action = c.action;
    p.HurtTimer = c.hurt;
    p.AnimFrame = c.animFrame;
    p.StepCount = c.stepCount;
    p.Facing = c.facing;
    p.PosX = c.posX;
    p.DoCollision(monster, {});
    EXPECT_FALSE(monster.AwardScore) << c.what;
    EXPECT_EQ(p.PosX, c.expectedX) << c.what;
    if (c.expectedX != c.posX) {
      EXPECT_EQ(p.AnimFrame, 0) << c.what;
      EXPECT_TRUE(p.BetweenMoves()) << c.what;
    }
  }
}
