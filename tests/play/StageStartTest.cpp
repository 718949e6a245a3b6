// The start of a stage: the player comes out of the start door, fresh in every stage.
#include <gtest/gtest.h>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
// Whether the last presented frame drew the player (its image list).
bool PlayerDrawn(const TPlayHarness& h) {
  for (const TDrawCall& call : h.LastFrame().calls)
    if (call.kind == TDrawCall::Kind::Image && call.list == h.form->ImageListMan.Name()) return true;
  return false;
}
} // namespace

TEST(StageStart, PlayerComesOutOfTheStartDoorAndActsAfterTwentySixSlowSteps) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  EXPECT_EQ(p.DoorTimer, 26);
  h.Hold(inRight); // held all along: ignored until the door has closed
  int frame = 0;
  while (p.DoorTimer > 0) {
    h.Tick();
    ++frame;
    const int t = p.DoorTimer;
    if (t >= 18) {
      EXPECT_FALSE(PlayerDrawn(h)) << "door timer " << t;
    } else if (t >= 10) {
      EXPECT_TRUE(PlayerDrawn(h)) << "door timer " << t;
      EXPECT_EQ(p.ImageIndex, 15);
      EXPECT_EQ(p.Pattern(), 17 - t);
    }
    if (t > 0) {
      EXPECT_EQ(p.PosX, 80 * 5 - 260) << "moved with the door open, frame " << frame;
    }
  }
  EXPECT_EQ(frame, 26 * 8); // one step whenever AnimPhase comes round to 0
  // The first frame after: a turn to the right starts.
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acTurn);
  EXPECT_EQ(p.Facing, TPlayer::dirRight);
}

TEST(StageStart, EnergyAmmunitionAndKeysAreFreshInEveryStage) {
  TPlayHarness h;
  FloorStage().Write(h.data.Path(), "Level/Kesh_12");
  TPlayer& first = h.Start(FloorStage());
  first.Energy = 5;
  first.Bullets = 6;
  first.Rockets = 5;
  first.HasSilverKey = first.HasGoldenKey = true;
  first.Score = 1234;
  h.form->StageDone();
  while (h.S.GameState == gsTally) h.Tick();
  ASSERT_EQ(h.S.GameState, gsStageMap);
  ASSERT_NE(h.S.Player, nullptr);
  const TPlayer& next = h.P();
  EXPECT_EQ(next.Energy, 11);
  EXPECT_EQ(next.Bullets, 18);
  EXPECT_EQ(next.Rockets, 7);
  EXPECT_FALSE(next.HasSilverKey);
  EXPECT_FALSE(next.HasGoldenKey);
  EXPECT_EQ(next.DoorTimer, 26);
  // The score alone passes on, with what the tally added: 2 hearts and 2 bullets.
  EXPECT_EQ(next.Score, 1234 + 2 * 50 + 2 * 10);
}
