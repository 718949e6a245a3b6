// The headless runner: repeatable runs, its options, its input script and its state output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "sim/InputScript.h"
#include "sim/SimRunner.h"
#include "sim/StateJson.h"
#include "support/KeshFixture.h"
#include "world/StageFixture.h"
#include "world/StageTable.h"

using kesh_test::Headless;
using kesh_test::StartFixtureForm;
using kesh_test::TTempFolder;
using kesh_test::WriteFixtureData;

namespace {
// Runs the runner on fixture data with a trace and returns the trace's text.
std::string TraceOf(const std::vector<std::string>& extra, int* status = nullptr) {
  // Inputs, scores and outputs go to three folders made anew for each call, so two runs being
  // compared cannot pick up each other's files.
  TTempFolder data, home, out;
  WriteFixtureData(data.Path());
  // A line's keys stay down until a later line, so DOWN is held from tick 0, FIRE1 and the typed
  // ABC come in at tick 3, and the bare 7 lets go of the keys for the rest of the 40 frames.
  out.WriteFile("input.txt", "0 DOWN\n3 FIRE1 text:ABC\n7\n");
  std::vector<std::string> args = {"--data", data.Path(), "--home", home.Path(), "--frames", "40",
                                   "--input", out.Path() + "input.txt", "--trace", out.Path() + "trace.jsonl"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream err;
  const int result = RunSim(ParseSimOptions(args), err);
  if (status) *status = result;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns a string. A failed run therefore still goes on to read the
  // trace.
  EXPECT_EQ(result, 0) << err.str();
  return out.ReadFile("trace.jsonl");
}
} // namespace

TEST(SimRunner, RepeatsItselfExactlyWithTheSameSeed) {
  const std::string first = TraceOf({"--seed", "1234"});
  const std::string second = TraceOf({"--seed", "1234"});
  // The trace has one line per frame. The count also keeps the comparison below from passing on
  // two empty traces.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 40);
  EXPECT_EQ(first, second);
}

TEST(SimRunner, AFixedSeedStreamRepeatsAndStagesStillDiffer) {
  TKeshRandom a, b;
  a.FixSeed(99);
  b.FixSeed(99);
  std::vector<int> first, second;
  for (int stage = 0; stage < 3; ++stage) {
    // Once FixSeed has been called, the seeds taken here must come out the same for both
    // generators. Each vector ends with 3 x 8 = 24 draws, eight per stage, in stage order.
    a.SeedFromClock();
    b.SeedFromClock();
    for (int i = 0; i < 8; ++i) {
      first.push_back(a(1000));
      second.push_back(b(1000));
    }
  }
  EXPECT_EQ(first, second);
  // Each reseed takes a new seed: the three stages do not draw the same numbers.
  EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 8), std::vector<int>(first.begin() + 8, first.begin() + 16));
}

TEST(SimRunner, WritesTheStateAfterTheLastTick) {
  TTempFolder data, home, out;
  WriteFixtureData(data.Path());
  std::ostringstream err;
  const int status = RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--frames", "9",
                                             "--state", out.Path() + "state.json"}),
                            err);
  ASSERT_EQ(status, 0) << err.str();
  // The clock's 982 is 1000 less nine frames of 2, so a change to the frame count here moves
  // ScreenTimer, FrameCounter, Pulse, MissingDraws and Tick together.
  const std::string state = out.ReadFile("state.json");
  // Nine frames of the intro: its clock falls by 2 a frame, and the first letter, which the fixture
  // lists lack, misses one draw a frame.
  for (const char* field :
       {"\"GameState\":25", "\"ScreenTimer\":982", "\"AnimPhase\":1", "\"FrameCounter\":9", "\"Pulse\":9",
        "\"PulseFalling\":false", "\"Player\":null", "\"Sprites\":{\"Count\":0,\"ByName\":{}}",
        "\"TargetFPS\":55", "\"MinFPS\":50", "\"MaxFPS\":60", "\"MissingDraws\":9", "\"StagePath\":\"\"",
        "\"DetailLevel\":2", "\"JoystickMode\":false", "\"Tick\":9"})
    EXPECT_NE(state.find(field), std::string::npos) << field << " in " << state;
  // The grids are written only on request, and this run did not pass --grid.
  EXPECT_EQ(state.find("TileGrid"), std::string::npos);
}

TEST(SimRunner, GridAddsTheTileGridRowByRow) {
  TTempFolder data, home;
  auto form = StartFixtureForm(data, home);
  // MapMaxX and MapMaxY are the last valid indices, not sizes: 2 and 1 give three columns and two
  // rows.
  form->S.MapMaxX = 2;
  form->S.MapMaxY = 1;
  // Set takes column, row, value, while the output lists whole rows. So (2, 0) ends the first row
  // and (0, 1) begins the second, giving [0,0,100] and [-5,0,0].
  form->TileGrid.Set(2, 0, 100);
  form->TileGrid.Set(0, 1, -5);
  TStateOptions options;
  options.grid = true;
  EXPECT_NE(StateJson(*form, options).find("\"TileGrid\":[[0,0,100],[-5,0,0]]"), std::string::npos);
}

TEST(SimRunner, TheStateNamesTheStartDoorsAndColourAndGridAddsAllThreeGrids) {
  TTempFolder data, home;
  auto form = StartFixtureForm(data, home);
  form->S.MapMaxX = 1;
  form->S.MapMaxY = 1;
  form->StartCellX = 1;
  form->StartCellY = 0;
  form->S.StageTint = {125, 255, 125};
  // The count, not the table's contents, decides how many doors are written: the third entry is
  // filled in below and must not appear in the state.
  form->DoorCount = 2;
  form->DoorTable[0] = {1, 1, 1};
  form->DoorTable[1] = {0, 1, 0};
  form->DoorTable[2] = {9, 9, 9}; // not in use
  form->FrontGrid.Set(1, 0, 14);
  form->VariantGrid.Set(0, 1, 7);
  TStateOptions options;
  std::string state = StateJson(*form, options);
  for (const char* field : {"\"StartCellX\":1", "\"StartCellY\":0", "\"StageTint\":[125,255,125]", "\"DoorCount\":2",
                            "\"DoorTable\":[{\"X\":1,\"Y\":1,\"Link\":1},{\"X\":0,\"Y\":1,\"Link\":0}]"})
    EXPECT_NE(state.find(field), std::string::npos) << field << " in " << state;
  // The start cell, tint and doors are written without the grid option; the grids must wait for
  // it.
  EXPECT_EQ(state.find("FrontGrid"), std::string::npos);
  options.grid = true;
  state = StateJson(*form, options);
  EXPECT_NE(state.find("\"FrontGrid\":[[0,14],[0,0]]"), std::string::npos) << state;
  EXPECT_NE(state.find("\"VariantGrid\":[[0,0],[7,0]]"), std::string::npos) << state;
}

TEST(SimRunner, AMissingImageListEndsTheRunWithStatusOne) {
  // The data folder is left empty on purpose, so the first image list cannot be found and the
  // message must give its full path.
  TTempFolder data, home;
  std::ostringstream err;
  EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--frames", "5"}), err), 1);
  EXPECT_NE(err.str().find(data.Path() + "grafix/imagelistmenu.oil"), std::string::npos) << err.str();
}

TEST(SimRunner, AStageWithoutFilesIsReported) {
  TTempFolder data, home;
  WriteFixtureData(data.Path());
  std::ostringstream err;
  EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--stage", "2", "1"}), err), 1);
  EXPECT_NE(err.str().find("stage files are missing"), std::string::npos) << err.str();
  // The file name counts from one where the options count from zero: environment 2, stage 1
  // becomes 32.
  EXPECT_NE(err.str().find("Level/Kesh_32.lab"), std::string::npos) << err.str();
}

TEST(SimRunner, TheExitStatusFollowsWhetherTheStageStarted) {
  struct TCase {
    const char* name;
    bool start;     // the stage holds a start cell
    int badLink;    // a door link past the doors, which the game mends and logs
    int status;
  };
  const TCase cases[] = {
      {"a plain stage", true, 0, 0},
      {"a mended door link is logged but the stage plays", true, 30, 0},
      {"no start cell", false, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTempFolder data, home;
    WriteFixtureData(data.Path());
    // Stage and folders are made anew for each case, so an Errorlog.txt left by one cannot be read
    // by the next.
    kesh_test::TFixtureStage stage;
    if (c.start) stage.Tile(3, 3, 91);
    stage.Tile(5, 3, 90);
    // A link is stored as one byte, so a new case must keep badLink within 0 to 255. The value 30
    // is past the stage's doors, while 0 is a link the game accepts without logging.
    stage.links[0] = static_cast<std::uint8_t>(c.badLink);
    stage.Write(data.Path(), StageBasePath(0, 0));
    std::ostringstream err;
    EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--stage", "0", "0", "--frames", "3"}), err),
              c.status)
        << err.str();
    // Both sides are truth values: the message must be there when the status is 1 and must be
    // absent when it is 0.
    EXPECT_EQ(err.str().find("could not be started") != std::string::npos, c.status == 1) << err.str();
    // The log stays empty only for the plain stage. The mended link writes to it although the
    // status is 0, and so does the missing start cell.
    EXPECT_EQ(home.ReadFile("Errorlog.txt").empty(), c.status == 0 && c.badLink == 0);
  }
}

TEST(SimRunner, AProgramFolderThatDoesNotExistIsMadeSoScoresAreKept) {
  TTempFolder data, root;
  WriteFixtureData(data.Path());
  // Two levels are missing, so making only the last folder would not be enough.
  const std::string home = root.Path() + "new/deeper/";
  std::ostringstream err;
  EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", home, "--frames", "3"}), err), 0) << err.str();
  EXPECT_TRUE(std::filesystem::is_directory(home));

  // A folder that cannot be made is refused at once, as a bad argument.
  root.WriteFile("file", "x");
  std::ostringstream refused;
  // A plain file stands where a parent folder is needed, so the folder cannot be made. Status 2
  // marks refused arguments; 1 is for a run that could not load or start its stage.
  EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", root.Path() + "file/sub/", "--frames", "3"}), refused), 2);
  EXPECT_NE(refused.str().find("cannot create"), std::string::npos) << refused.str();
}

TEST(SimOptions, RefusesWhatItDoesNotKnow) {
  // Besides unknown names and missing or malformed values, this covers the stage ranges, 0 to 7
  // and 0 to 4, whose upper ends are accepted below, and --png-at given without --png.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},           {"--frames"},           {"--frames", "-1"},     {"--frames", "ten"},
      {"--stage", "8", "0"}, {"--stage", "0", "5"},  {"--stage", "1"},       {"--seed", "x"},
      {"--png-at", "3"},     {"--png", "d", "--png-at", "1,x"},
  };
  for (const auto& args : bad) EXPECT_THROW(ParseSimOptions(args), std::invalid_argument) << args[0];
  const TSimOptions o = ParseSimOptions({"--stage", "7", "4", "--no-mirror", "--png", "d", "--png-at", "1,20,300",
                                         "--grid", "--seed", "4294967295"});
  EXPECT_TRUE(o.stage && o.noMirror && o.grid && o.seeded);
  EXPECT_EQ(o.environment, 7);
  EXPECT_EQ(o.stageIndex, 4);
  // The largest 32-bit unsigned value, which would not survive being read as a signed 32-bit
  // number.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.pngAt, (std::vector<long>{1, 20, 300}));
  EXPECT_NE(SimUsage().find("--png-at"), std::string::npos);
}

TEST(InputScript, HoldsTheNamedKeysFromTheirTickOn) {
  TTempFolder data, home;
  home.WriteFile("Keshvale.ini", "[USER INPUT]\nFIRE11=13\n");
  auto form = StartFixtureForm(data, home);
  // Parsing must skip the comment line, the blank line and the trailing comment. The 7 after A is
  // a key name, since only the first word of a line is its tick.
  const TInputScript script = TInputScript::Parse("# a comment\n\n2 UP FIRE1 A 7 ESC  # trailing\n5\n6 text:HELLO\n");
  THeadlessBackend& keys = Headless(*form);
  script.Apply(*form, 0);
  // The first line is for tick 2, so nothing is held yet.
  EXPECT_FALSE(keys.Keys()[200]);
  script.Apply(*form, 2);
  // The codes follow the order of the names on the script line: UP, FIRE1, A, 7, ESC.
  for (int code : {200, 28, 30, 8, 1}) EXPECT_TRUE(keys.Keys()[code]) << code; // FIRE1 is Enter here
  EXPECT_FALSE(keys.Keys()[2]);
  script.Apply(*form, 3); // no line: keys stay held
  EXPECT_TRUE(keys.Keys()[200]);
  // A tick with no names after it releases what was held, unlike a tick that has no line at all.
  script.Apply(*form, 5);
  EXPECT_FALSE(keys.Keys()[200]);
  script.Apply(*form, 6);
  EXPECT_EQ(keys.TakeText(), "HELLO");
}

TEST(InputScript, RefusesBadLines) {
  // In order: a tick that is no number, an unknown key, a tick that goes back, a tick given twice,
  // a negative tick and a key name in lower case. Ticks must strictly rise.
  for (const char* text : {"x UP\n", "3 JUMP\n", "5 UP\n4 DOWN\n", "5\n5 UP\n", "-1 UP\n", "2 up\n"})
    EXPECT_THROW(TInputScript::Parse(text), std::runtime_error) << text;
}

TEST(SimRunner, TheSeedDecidesHowAStageIsDecorated) {
  auto run = [](const char* seed) {
    TTempFolder home, out;
    std::ostringstream err;
    // This runs on the game's real data rather than the fixture, and --grid puts the tiles into
    // the state, where the decoration can be compared.
    const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--stage", "0", "0",
                                               "--seed", seed, "--frames", "3", "--grid", "--state",
                                               out.Path() + "state.json"}),
                              err);
    EXPECT_EQ(status, 0) << err.str();
    return out.ReadFile("state.json");
  };
  const std::string first = run("5");
  EXPECT_NE(first.find("\"TileGrid\""), std::string::npos);
  // The whole state is compared, so anything in it that varied from run to run would fail here
  // even with equal tiles.
  EXPECT_EQ(first, run("5"));
  EXPECT_NE(first, run("6"));
}

TEST(SimProgram, AnswersHelpAndRefusesUnknownOptions) {
  TTempFolder out;
  EXPECT_EQ(kesh_test::RunBuiltProgram("keshvale-sim", "--help", out.Path() + "help.txt"), 0);
  EXPECT_NE(out.ReadFile("help.txt").find("--trace FILE"), std::string::npos);
  // Run as a separate process, the program must turn the exception that ParseSimOptions throws
  // into status 2 and a message on its error output.
  EXPECT_EQ(kesh_test::RunBuiltProgram("keshvale-sim", "--frobnicate", "", out.Path() + "err.txt"), 2);
  EXPECT_NE(out.ReadFile("err.txt").find("unknown option --frobnicate"), std::string::npos);
}

TEST(SimRunner, SavesFramesIntoAFolderItMakes) {
  TTempFolder data, home, out;
  WriteFixtureData(data.Path());
  const std::string dir = out.Path() + "shots/intro";
  std::ostringstream err;
  const int status = RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--frames", "3", "--png",
                                             dir, "--png-at", "2"}),
                            err);
  EXPECT_EQ(status, 0) << err.str();
  // A successful run says nothing, which also leaves the stream empty for the second run below
  // that reuses it.
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/frame-000002.png"));

  out.WriteFile("taken", "a file where the folder should go");
  // As with --home, a picture folder that cannot be made, here because its parent is a plain file,
  // gives status 2.
  EXPECT_EQ(RunSim(ParseSimOptions({"--data", data.Path(), "--home", home.Path(), "--frames", "1", "--png",
                                    out.Path() + "taken/x", "--png-at", "0"}),
                   err),
            2);
  EXPECT_NE(err.str().find("cannot create"), std::string::npos) << err.str();
}
