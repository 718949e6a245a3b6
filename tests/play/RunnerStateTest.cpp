// The runner's state object carries every player field by name and the sequence kind of the tally.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "sim/StateJson.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

TEST(RunnerState, NamesEveryPlayerFieldAndTheSequenceKind) {
  TPlayHarness h;
  // Stage 4 is the last of environment 2, so the tally that follows StageDone ends in sequence
  // kind 1 instead of the next stage's map.
  TPlayer& p = h.Start(FloorStage(), 2, 4);
  h.WaitForDoor();
  p.RopeSide = 2;
  p.HasGoldenKey = true;
  h.form->StageDone();
  while (h.S.GameState == gsTally) h.Tick();
  ASSERT_EQ(h.form->EndSequenceKind, 1);
  const std::string json = StateJson(*h.form, {});
  EXPECT_NE(json.find("\"EndSequenceKind\":1"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Player\":null"), std::string::npos); // freed with the stage

  // The first player is gone once the tally ends, so its fields are read from a second harness
  // that is still in play.
  TPlayHarness playing;
  TPlayer& q = playing.Start(FloorStage());
  q.RopeSide = 2;
  q.HasGoldenKey = true;
  q.StunTimer = 7;
  const std::string state = StateJson(*playing.form, {});
  // An entry that ends at its colon checks only that the name is there; the others pin the value
  // too, such as PosX 140 for column 5 (80 * 5 - 260).
  for (const char* field :
       {"\"Action\":5", "\"PosX\":140", "\"PosY\":460", "\"DoorTargetX\":", "\"DoorTargetY\":", "\"Energy\":11",
        "\"Bullets\":18", "\"Rockets\":7", "\"ClimbStepToggle\":false", "\"JumpHeight\":0", "\"Facing\":3",
        "\"LastFacing\":", "\"AnimFrame\":", "\"RopeSide\":2", "\"ActionTimer\":", "\"StunTimer\":7",
        "\"DoorTimer\":26", "\"NoAmmoTimer\":", "\"HurtTimer\":", "\"ShieldTimer\":", "\"DestroyTimer\":",
        "\"BonusTimer\":", "\"FreezeTimer\":", "\"StepCount\":19", "\"StepLimit\":19", "\"Score\":0",
        "\"HasSilverKey\":false", "\"HasGoldenKey\":true", "\"EndSequenceKind\":0"})
    EXPECT_NE(state.find(field), std::string::npos) << field;
}
