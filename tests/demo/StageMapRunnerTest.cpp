// keshvale-sim --stage: the stage map runs its 500 frames, then the stage is in play.
#include <gtest/gtest.h>

#include <sstream>

#include "play/PlayHarness.h"
#include "sim/SimRunner.h"

using kesh_test::TTempFolder;

namespace {
// The game state after `frames` ticks of --stage 0 0 on fixture data.
std::string StateAfter(long frames) {
  TTempFolder data, home, out;
  kesh_test::WriteFixtureData(data.Path());
  play_test::FloorStage().Write(data.Path(), "Level/Kesh_11");
  std::ostringstream err;
  const int status = RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--seed", "7", "--stage",
                                             "0", "0", "--frames", std::to_string(frames), "--state",
                                             out.Path() + "state.json"}),
                            err);
  EXPECT_EQ(status, 0) << err.str();
  return out.ReadFile("state.json");
}
} // namespace

TEST(StageMapRunner, StageZeroZeroIsInPlayAfterFiveHundredFrames) {
  const std::string before = StateAfter(499);
  EXPECT_NE(before.find("\"GameState\":4,"), std::string::npos) << before.substr(0, 120);
  EXPECT_NE(before.find("\"ScreenTimer\":1,"), std::string::npos);
  const std::string after = StateAfter(500);
  EXPECT_NE(after.find("\"GameState\":1,"), std::string::npos) << after.substr(0, 120);
  EXPECT_NE(after.find("\"ResumeState\":1,"), std::string::npos);
}
