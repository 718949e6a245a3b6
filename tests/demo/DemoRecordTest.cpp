// Recording a demo and playing it back: the recording step of the game frame, the save at the demo's
// length, a bot's recording on a fixture stage replayed frame for frame, the generated demos, and the
// menu's demo attraction through the real loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "DemoBot.h"
#include "StageBinary.h"
#include "demo/DemoRig.h"
#include "stages/StageFixture.h"
#include "world/StageTable.h"

using demo_test::TDemoRig;

namespace {
std::uintmax_t FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// Two floors joined by a rope, treasure on both, a goblin on the lower one, the exit at its end.
TStage TwoFloors() {
  return Fixture({"########################",
                  "#@..T.....|.......T....#",
                  "##########|#############",
                  "#.T.......|.....G.....X#"},
                 "", {{'G', "gb"}});
}

// A recording rig: the fixture stage's files in the data folder, recording switched on.
struct TRecordingRig : TDemoRig {
  TRecordingRig() {
    WriteStage(play_test::FloorStage(), 0, 0);
    S.DemoRecording = true;
  }
};
} // namespace

TEST(DemoRecording, StartStageKeepsTheFrameNumbersAsTheFirstPairAndNeverMirrors) {
  TRecordingRig rig;
  rig.form->AllowMirror = true;
  for (int run = 0; run < 8; ++run) {
    rig.S.FrameRandom = 77 + run;
    rig.S.FrameLot = run % 4;
    rig.Start(play_test::FloorStage());
    EXPECT_EQ(rig.S.RandomTable[0], (std::pair<std::uint8_t, std::uint8_t>(77 + run, run % 4)));
    EXPECT_EQ(rig.form->TileGrid.At(5, 9), 91) << "run " << run << ": the stage is mirrored";
  }
}

TEST(DemoRecording, EveryFrameStoresTheKeyboardAtItsDemoFrame) {
  for (const bool recording : {true, false}) {
    SCOPED_TRACE(recording ? "recording" : "not recording");
    TRecordingRig rig;
    rig.S.DemoRecording = recording;
    rig.Start(play_test::FloorStage());
    rig.S.DemoFrame = 0;
    rig.WaitForDoor();
    for (const std::uint32_t keys : std::initializer_list<std::uint32_t>{inRight, inLeft | inFire, inUp, 0, inDown | inFire2}) {
      rig.Hold(keys);
      rig.Tick();
      const std::uint32_t entry = rig.form->DemoInput[static_cast<std::size_t>(rig.S.DemoFrame)];
      EXPECT_EQ(entry & 63, recording ? keys : 0u);
      EXPECT_EQ(entry, recording ? rig.form->KeshInput.Keyboard.InputState : 0u);
    }
    EXPECT_EQ(rig.S.GameState, gsPlay);
  }
}

TEST(DemoRecording, AtTheDemosLengthTheRecordingIsSavedAndTheMenuReturns) {
  TRecordingRig rig;
  rig.Start(play_test::FloorStage());
  rig.WaitForDoor();
  rig.S.DemoFrame = 2990;
  const std::string input = rig.Path("Level/Kesh_11DemoPL.pla"), random = rig.Path("Level/Kesh_11DemoMO.pla");
  rig.Hold(inRight);
  while (rig.S.GameState == gsPlay && rig.S.DemoFrame < 2999) {
    rig.Tick();
    EXPECT_FALSE(std::filesystem::exists(input)) << "saved early, at demo frame " << rig.S.DemoFrame;
  }
  rig.Tick();
  EXPECT_EQ(rig.S.DemoFrame, 3000);
  EXPECT_EQ(rig.S.GameState, gsMenu);
  EXPECT_EQ(rig.S.ScreenTimer, 1000);
  EXPECT_EQ(rig.Track(), 1) << "the menu's music";
  EXPECT_EQ(FileSize(input), 12004u);
  EXPECT_EQ(FileSize(random), 6002u);
  // What was saved is what was recorded.
  rig.ExpectReloadGivesBackTheRecord();
  EXPECT_EQ(rig.form->DemoInput[2995] & 63, inRight);
}

TEST(DemoPlayback, ABotsRecordingReplaysFrameForFrame) {
  TDemoRig rig;
  const TStage stage = TwoFloors();
  std::filesystem::create_directories(rig.Path("Level"));
  WriteStageFiles(EncodeStage(stage), rig.form->AssetPath(StageBasePath(0, 0)));
  rig.S.DemoLength = 900; // a short demo: the rules are the same
  const TRecording r = RecordDemo(*rig.form, kesh_test::Headless(*rig.form), stage, 3);
  ASSERT_TRUE(r.ok) << r.why;
  EXPECT_GT(r.items, 0);
  std::set<std::pair<int, int>> places;
  for (const TTrackPoint& t : r.track) places.insert({t.posX / 80, t.posY / 80});
  EXPECT_GT(places.size(), 8u) << "the bot went places";

  const TTrack played = PlayBackDemo(*rig.form, 0, 0);
  EXPECT_EQ(CompareTracks(r.track, played), "");
  EXPECT_EQ(rig.S.GameState, 5) << "the demo ends by its length into game over, the way back to the menu";

  // With the bazooka in the recording the playback parts from it: the comparison can fail.
  std::fill(rig.form->DemoInput.begin() + 200, rig.form->DemoInput.begin() + 300, inFire2);
  rig.S.StagePath = StageBasePath(0, 0);
  rig.form->SaveDemo();
  EXPECT_NE(CompareTracks(r.track, PlayBackDemo(*rig.form, 0, 0)), "");
}

class GeneratedDemo : public testing::TestWithParam<int> {};

// Each generated demo runs its whole length through GameState 15 without the player's death, with the
// player on the move, and plays the same whatever the random generator holds.
TEST_P(GeneratedDemo, PlaysItsWholeLengthTheSameEveryTime) {
  const int e = GetParam() / 4, i = GetParam() % 4;
  std::string base = std::string(KESH_DATA_DIR) + "/" + StageBasePath(e, i);
  std::replace(base.begin(), base.end(), '\\', '/');
  if (!std::filesystem::exists(base + "DemoPL.pla")) GTEST_SKIP() << "no generated demo at " << base;
  kesh_test::TTempFolder home;
  std::ostringstream err;
  TTrack tracks[2];
  for (std::uint32_t seed : {1u, 2u}) {
    THeadlessGame game = StartHeadlessGame(KESH_DATA_DIR, home.Path(), seed, err);
    ASSERT_TRUE(game.form) << err.str();
    tracks[seed - 1] = PlayBackDemo(*game.form, e, i);
  }
  EXPECT_EQ(CompareTracks(tracks[0], tracks[1]), "");
  ASSERT_FALSE(tracks[0].empty());
  EXPECT_EQ(tracks[0].back().demoFrame, 2999);
  std::set<std::pair<int, int>> places;
  for (const TTrackPoint& t : tracks[0]) {
    ASSERT_GE(t.energy, 4) << "the player dies at demo frame " << t.demoFrame;
    places.insert({t.posX / 80, t.posY / 80});
  }
  EXPECT_GE(places.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(All, GeneratedDemo, testing::Range(0, 28), [](const testing::TestParamInfo<int>& info) {
  return StageBasePath(info.param / 4, info.param % 4).substr(6);
});

// The real loop from start-up, untouched: the menu's attraction picks the demo, which fades in, shows its
// stage map, plays its whole length and goes back to the menu.
TEST(DemoAttraction, FromTheIdleMenuThroughTheWholeDemoBackToTheMenu) {
  if (!std::filesystem::exists(std::string(KESH_DATA_DIR) + "/Level/Kesh_11DemoPL.pla"))
    GTEST_SKIP() << "no generated demos";
  kesh_test::TTempFolder home;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    std::ostringstream err;
    THeadlessGame game = StartHeadlessGame(KESH_DATA_DIR, home.Path(), seed, err);
    ASSERT_TRUE(game.form) << err.str();
    TKeshState& s = game.form->S;
    std::vector<int> states{s.GameState};
    std::int32_t lastDemoFrame = 0;
    std::set<std::pair<int, int>> places;
    for (int tick = 0; tick < 12000 && !(states.size() > 2 && s.GameState == gsMenu && states[states.size() - 2] == 12);
         ++tick) {
      game.form->KeshTimerTimer();
      if (s.GameState != states.back()) states.push_back(s.GameState);
      if (s.GameState == gsDemo && s.Player) {
        lastDemoFrame = s.DemoFrame;
        places.insert({s.Player->CellX(), s.Player->CellY()});
      }
      // Another attraction came first: a later seed is tried.
      if (s.GameState == gsScoreTable || s.GameState == gsCredits || s.GameState == gsBestiary || s.GameState == gsItemGuide) break;
    }
    if (std::find(states.begin(), states.end(), 15) == states.end()) continue;
    const std::vector<int> demo{0, 10, 4, 15, 5, 12, 0};
    EXPECT_TRUE(std::search(states.begin(), states.end(), demo.begin(), demo.end()) != states.end())
        << "states: " << testing::PrintToString(states);
    EXPECT_GE(lastDemoFrame, 2999) << "the demo ends by its length, with no key touched";
    EXPECT_GE(places.size(), 10u) << "the demo's player moves through the stage";
    EXPECT_EQ(s.ErrorCount, 0);
    return;
  }
  FAIL() << "no seed brought up the demo first";
}
