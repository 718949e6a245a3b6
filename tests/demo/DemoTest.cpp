// The demo: the random demo stage, its two files, and the way back to the menu when they are missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "demo/DemoRig.h"
#include "world/StageTable.h"

using demo_test::TDemoRig;

namespace {
// The unsigned product wraps at 2^32, so Scattered(2) is 1013904226. The factor is odd, which
// gives each frame a different value, and the values reach into all four bytes, so a shifted frame
// or swapped byte order shows up.
std::uint32_t Scattered(int i) { return static_cast<std::uint32_t>(i) * 2654435761u; }

std::string DemoFile(const TDemoRig& rig, int e, int s, const char* suffix) {
  return rig.form->AssetPath(StageBasePath(e, s) + suffix);
}

// A file that cannot be opened reads as an empty string, so a search for text in a log that was
// not written fails the test instead of crashing it.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(SetupDemo, PicksOnlyRecordedStagesAndNeverMirrorsThem) {
  TDemoRig rig;
  rig.WriteDemoStages();
  rig.form->AllowMirror = true; // the demo must not mirror even where stage starts may
  std::set<std::pair<int, int>> seen;
  for (int run = 0; run < 300; ++run) {
    // 7 and 4 lie just past the demo's ranges of 0 to 6 and 0 to 3, so values left over from
    // before the call would fail the checks below.
    rig.S.NextEnvironment = 7;
    rig.S.NextStageIndex = 4;
    rig.form->SetupDemo();
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_EQ(rig.S.GameState, gsStageMap);
    const int e = rig.S.Environment, s = rig.S.StageIndex;
    ASSERT_LT(e, 7);
    ASSERT_LT(s, 4);
    EXPECT_EQ(rig.S.NextEnvironment, e);
    EXPECT_EQ(rig.S.NextStageIndex, s);
    EXPECT_EQ(rig.S.StagePath, StageBasePath(e, s));
    EXPECT_EQ(rig.S.MapMaxX, StageMaxX(e, s));
    EXPECT_EQ(rig.S.MapMaxY, StageMaxY(e, s));
    // Unmirrored: the start door stays in column 5.
    EXPECT_EQ(rig.form->TileGrid.At(5, 9), 91);
    EXPECT_EQ(rig.form->StartCellX, 5);
    seen.insert({e, s});
  }
  // With even, independent picks, 300 runs miss at least one of the 28 stages about once in 2000
  // times; fewer runs would make this check flaky.
  EXPECT_EQ(seen.size(), 28u) << "every demo stage comes up now and then";
}

TEST(SetupDemo, PreparesThePlaybackFromTheRecording) {
  TDemoRig rig;
  rig.WriteDemoStages(Scattered);
  // The fields are loaded with stale values first, so each reset expected below has to come from
  // SetupDemo and not from a fresh rig.
  rig.S.CarriedScore = 4321;
  rig.S.DemoFrame = 2999;
  rig.S.FrameRandom = 99;
  rig.S.FrameLot = 9;
  rig.S.QuakeTimer = 40;
  rig.S.GameState = gsMenuFade;
  rig.form->SetupDemo();

  EXPECT_EQ(rig.S.GameState, gsStageMap);
  EXPECT_EQ(rig.S.ResumeState, gsDemo);
  EXPECT_EQ(rig.S.ScreenTimer, 500);
  EXPECT_EQ(rig.S.DemoFrame, 0);
  EXPECT_EQ(rig.S.QuakeTimer, 0);
  // The pair of frame 0 is already in force: (7 * 0 + 3) mod 255 = 3 and (0 + 3) mod 10 = 3, in
  // place of the stale 99 and 9.
  EXPECT_EQ(rig.S.FrameRandom, 3);
  EXPECT_EQ(rig.S.FrameLot, 3);
  EXPECT_EQ(rig.S.RandomTable[1000], (std::pair<std::uint8_t, std::uint8_t>{7003 % 255, 3}));
  EXPECT_EQ(rig.form->DemoInput[0], Scattered(0));
  EXPECT_EQ(rig.form->DemoInput[3000], Scattered(3000));
  ASSERT_NE(rig.S.Player, nullptr);
  EXPECT_EQ(rig.P().Score, 0);
  EXPECT_EQ(rig.P().Energy, 11);
  // The start cell is column 5, row 9 with cells of 80, which gives PosX 400 - 260 = 140 and PosY
  // 720 - 260 = 460.
  EXPECT_EQ(rig.P().PosX, 5 * 80 - 260);
  EXPECT_EQ(rig.P().PosY, 9 * 80 - 260);
  EXPECT_EQ(rig.form->Keshsprite.Count(), 1) << "only the new player: the old sprites are gone";
  EXPECT_EQ(rig.Track(), 7);
}

TEST(SetupDemo, WithoutItsFilesGoesBackToTheMenu) {
  struct TCase {
    const char* name;
    void (*spoil)(const TDemoRig&, int e, int s);
  };
  // Each case breaks one of the two files and leaves the other whole. The short ones lack a single
  // byte of their full 12004 or 6002.
  const TCase cases[] = {
      {"no input file", [](const TDemoRig& r, int e, int s) { std::filesystem::remove(DemoFile(r, e, s, "DemoPL.pla")); }},
      {"no random file", [](const TDemoRig& r, int e, int s) { std::filesystem::remove(DemoFile(r, e, s, "DemoMO.pla")); }},
      {"short input file",
       [](const TDemoRig& r, int e, int s) { std::filesystem::resize_file(DemoFile(r, e, s, "DemoPL.pla"), 12003); }},
      {"short random file",
       [](const TDemoRig& r, int e, int s) { std::filesystem::resize_file(DemoFile(r, e, s, "DemoMO.pla"), 6001); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDemoRig rig;
    rig.WriteDemoStages();
    // The stage files stay: the menu backdrop comes back on one of them.
    for (int e = 0; e < 7; ++e)
      for (int s = 0; s < 4; ++s) c.spoil(rig, e, s);
    // The pages have to exist before the call, since the loop below compares each one with
    // MainMenuPage.
    rig.form->BuildMenuPages();
    const std::int32_t errors = rig.S.ErrorCount;
    rig.S.GameState = gsMenuFade;
    rig.S.ResumeState = gsDemo;
    rig.form->SetupDemo();
    EXPECT_EQ(rig.S.GameState, gsMenu);
    for (const auto& page : rig.form->KeshGUI.Pages())
      EXPECT_EQ(page->Visible, page.get() == rig.form->MainMenuPage) << "the main menu page takes the mouse again";
    EXPECT_EQ(rig.S.ResumeState, gsMenu);
    EXPECT_EQ(rig.S.ScreenTimer, 1000);
    EXPECT_EQ(rig.S.Player, nullptr);
    EXPECT_EQ(rig.S.ErrorCount, errors + 1);
    EXPECT_NE(ReadAll(rig.Path("Errorlog.txt")).find(".pla"), std::string::npos);
    EXPECT_EQ(rig.Track(), 1) << "the menu's music";
    EXPECT_EQ(rig.form->TileGrid.At(5, 9), 91) << "the menu's backdrop stage is loaded";
  }
}

TEST(SetupDemo, WithoutItsStageGoesBackToTheMenu) {
  TDemoRig rig;
  rig.WriteDemoStages();
  // SetupDemo picks its stage at random, so this takes one stage index out of every environment
  // and leaves the others playable. Both outcomes then turn up within the 40 runs.
  for (int e = 0; e < 7; ++e) std::filesystem::remove(DemoFile(rig, e, BonusStageIndex, ".lab"));
  int failed = 0, started = 0;
  for (int run = 0; run < 40; ++run) {
    // One rig serves all the runs and its error count keeps growing, so each run is measured
    // against its own starting count.
    const std::int32_t errors = rig.S.ErrorCount;
    rig.form->SetupDemo();
    if (rig.S.GameState == gsMenu) {
      ++failed;
      EXPECT_EQ(rig.S.ErrorCount, errors + 1);
      // An earlier run that started a demo may have left a player behind; a failed one must not
      // keep it.
      EXPECT_EQ(rig.S.Player, nullptr);
      EXPECT_EQ(rig.Track(), 1);
    } else {
      ++started;
      EXPECT_EQ(rig.S.GameState, gsStageMap);
      EXPECT_NE(rig.S.NextStageIndex, BonusStageIndex);
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(started, 0);
}

TEST(SetupDemo, AStageWithoutAStartCellGoesBackToTheMenu) {
  TDemoRig rig;
  rig.WriteDemoStages();
  play_test::TFixtureStage noStart;
  noStart.Row(10, 1, 20, 110);
  rig.WriteStage(noStart, 2, 1);
  // Naming the stage bypasses the random pick, which would seldom land on the altered one. Its
  // demo files are still intact, so only the stage itself can cause the failure.
  rig.form->SetupDemo(2, 1);
  EXPECT_EQ(rig.S.GameState, gsMenu);
  EXPECT_EQ(rig.S.Player, nullptr);
  EXPECT_EQ(rig.S.ErrorCount, 1);
  EXPECT_NE(ReadAll(rig.Path("Errorlog.txt")).find("no start cell"), std::string::npos);
}

TEST(DemoFiles, SaveAndLoadRoundTripInTheirExactFormat) {
  TDemoRig rig;
  // File names count from one: environment 2, stage index 1 becomes Kesh_32.
  rig.S.StagePath = StageBasePath(2, 1);
  for (std::size_t i = 0; i < rig.form->DemoInput.size(); ++i) {
    rig.form->DemoInput[i] = Scattered(static_cast<int>(i));
    rig.S.RandomTable[i] = {static_cast<std::uint8_t>(i % 255), static_cast<std::uint8_t>(i % 10)};
  }
  // SaveDemo needs the folder to be there already; the last test relies on it failing without one.
  std::filesystem::create_directories(rig.Path("Level"));
  rig.form->SaveDemo();

  const std::string input = ReadAll(rig.Path("Level/Kesh_32DemoPL.pla"));
  const std::string random = ReadAll(rig.Path("Level/Kesh_32DemoMO.pla"));
  ASSERT_EQ(input.size(), 12004u);
  ASSERT_EQ(random.size(), 6002u);
  // Little-endian, frame 0 first, no header.
  const std::uint32_t frame7 = Scattered(7);
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(static_cast<std::uint8_t>(input[28 + b]), (frame7 >> (8 * b)) & 255);
  // Pair 300 sits at bytes 600 and 601 and holds 300 mod 255 = 45 and 300 mod 10 = 0.
  EXPECT_EQ(random[2 * 300], static_cast<char>(300 % 255));
  EXPECT_EQ(random[2 * 300 + 1], static_cast<char>(0));

  rig.ExpectReloadGivesBackTheRecord();
}

TEST(DemoFiles, AShortFileRaisesAndLeavesTheRecordAsItWas) {
  TDemoRig rig;
  rig.WriteDemo(0, 0, Scattered);
  rig.S.StagePath = StageBasePath(0, 0);
  // Exactly one pair is cut off, leaving 3000 of 3001, so the file still ends on a pair boundary
  // and only its length gives it away.
  std::filesystem::resize_file(DemoFile(rig, 0, 0, "DemoMO.pla"), 6000);
  rig.form->DemoInput.fill(5);
  EXPECT_THROW(rig.form->LoadDemo(), std::exception);
  // The input file is complete, so a load that stored it before checking the random file would
  // leave Scattered(100) = 3450571044 here instead of 5.
  EXPECT_EQ(rig.form->DemoInput[100], 5u);
}

TEST(DemoFiles, SavingWhereNoFileCanBeWrittenRaises) {
  TDemoRig rig;
  rig.S.StagePath = "NoSuchFolder\\Kesh_11";
  EXPECT_THROW(rig.form->SaveDemo(), std::exception);
}
