// The keys page and the kept settings through the runner: bind, swap, cancel, defaults (keys and pad
// buttons), the file the game writes back, options and the window's place across a restart, a failed save told once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "engine/HeadlessBackend.h"
#include "sim/SimRunner.h"
#include "support/FileSizeLimit.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

namespace {
// Past the intro into the options (tick 30), Up round to Back, Right onto Keys, Fire: the keys page
// from tick 61 on, its first action (Up) focused.
const std::string kToKeysPage =
    "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n22\n30 FIRE1\n32\n40 UP\n42\n50 RIGHT\n52\n60 FIRE1\n62\n";

// The built game in the runner with `home` as its program folder, writing its settings back as the
// game does; the state after `frames` ticks.
std::string RunGame(const TTempFolder& home, const std::string& script, long frames,
                std::vector<std::string> extra = {}) {
  TTempFolder out;
  out.WriteFile("input.txt", script);
  std::vector<std::string> args = {"--data", KESH_DATA_DIR, "--home", home.Path(), "--seed", "3",
                                   "--input", out.Path() + "input.txt", "--frames", std::to_string(frames),
                                   "--state", out.Path() + "state.json", "--settings", "--save-settings"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream err;
  EXPECT_EQ(RunSim(ParseSimOptions(args), err), 0) << err.str();
  return out.ReadFile("state.json");
}

std::string Bindings(int up, int down, int left, int right, int fire1, int fire2, int pause, int quit) {
  std::ostringstream s;
  s << "\"KeyBindings\":{\"UP1\":" << up << ",\"DOWN1\":" << down << ",\"LEFT1\":" << left << ",\"RIGHT1\":" << right
    << ",\"FIRE11\":" << fire1 << ",\"FIRE12\":" << fire2 << ",\"PAUSE\":" << pause << ",\"QUIT\":" << quit << "}";
  return s.str();
}
const std::string kDefaultBindings = Bindings(38, 40, 37, 39, 49, 32, 80, 27);

std::string PadBindings(const char* fire1, const char* fire2, const char* pause, const char* quit) {
  return std::string("\"PadBindings\":{\"PADFIRE1\":\"") + fire1 + "\",\"PADFIRE2\":\"" + fire2 +
         "\",\"PADPAUSE\":\"" + pause + "\",\"PADQUIT\":\"" + quit + "\"}";
}
const std::string kDefaultPadBindings = PadBindings("a", "b", "start", "back");

void ExpectIn(const std::string& state, const std::string& field) {
  EXPECT_NE(state.find(field), std::string::npos) << field << " in " << state;
}

bool Exists(const TTempFolder& home, const char* name) { return std::filesystem::exists(home.Path() + name); }

#ifndef _WIN32
// Pixels of the notice's yellow in the band at the foot of a saved frame.
int NoticePixels(const std::string& png) {
  const std::vector<std::uint32_t> pixels = THeadlessBackend::ReadCapturePng(png);
  int n = 0;
  for (int y = 568; y < 588 && !pixels.empty(); ++y)
    for (int x = 0; x < 800; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y * 800 + x)];
      if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 120) ++n;
    }
  return n;
}
#endif
} // namespace

TEST(KeysPage, AnActionClickedWaitsForItsKeyWhichIsWrittenInTheValueFormat) {
  TTempFolder home;
  // Enter on Up; the page waits; W.
  ExpectIn(RunGame(home, kToKeysPage + "70 ENTER\n72\n", 76), "\"RebindingAction\":0");
  EXPECT_FALSE(Exists(home, "Keshvale.ini")) << "nothing is written before something changed";
  const std::string state = RunGame(home, kToKeysPage + "70 ENTER\n72\n80 W\n82\n90 ESC\n92\n", 100);
  ExpectIn(state, Bindings(87, 40, 37, 39, 49, 32, 80, 27));
  ExpectIn(state, "\"RebindingAction\":-1");
  ExpectIn(state, "\"GameState\":9"); // Escape, no longer waited for, goes back to the options
  // Only the value that changed, as the reader reads it: a decimal virtual-key code.
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[USER INPUT]\nUP1=87\n");
}

TEST(KeysPage, AKeyBoundElsewhereSwaps) {
  TTempFolder home;
  // Up takes cursor down (what DOWN presses now): Down takes cursor up, Up's old key.
  const std::string state = RunGame(home, kToKeysPage + "70 ENTER\n72\n80 DOWN\n82\n90 ESC\n92\n", 100);
  ExpectIn(state, Bindings(40, 38, 37, 39, 49, 32, 80, 27));
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[USER INPUT]\nUP1=40\nDOWN1=38\n");
}

TEST(KeysPage, EscapeCancelsTheWaitAndTheKeysStay) {
  TTempFolder home;
  const std::string state = RunGame(home, kToKeysPage + "70 ENTER\n72\n80 ESC\n82\n", 90);
  ExpectIn(state, kDefaultBindings);
  ExpectIn(state, "\"RebindingAction\":-1");
  ExpectIn(state, "\"GameState\":28"); // the Escape that cancels does not also leave the page
  ExpectIn(state, "\"VisiblePages\":[\"KeysPage\"]");
  EXPECT_FALSE(Exists(home, "Keshvale.ini"));
}

TEST(KeysPage, DefaultsRestoreTheKeysAndTheFileSaysSo) {
  TTempFolder home;
  home.WriteFile("Keshvale.ini", "[USER INPUT]\nUP1=87\nFIRE12=13\nPADFIRE1=x\nPADPAUSE=a\nPADQUIT=leftshoulder\n");
  // Up (now W) from the first action round to Back, again to Defaults, Fire.
  const std::string state = RunGame(home, kToKeysPage + "70 UP\n72\n80 UP\n82\n90 FIRE1\n92\n100 ESC\n102\n", 110);
  ExpectIn(state, kDefaultBindings);
  ExpectIn(state, kDefaultPadBindings); // the pad's buttons too
  EXPECT_EQ(home.ReadFile("Keshvale.ini"),
            "[USER INPUT]\nUP1=38\nFIRE12=32\nPADFIRE1=a\nPADPAUSE=start\nPADQUIT=back\n");
}

TEST(KeysPage, TheFileKeepsEveryLineItDoesNotChangeAndReadsBackAsWritten) {
  TTempFolder home;
  const std::string before =
      "; my own notes\n[Keshvale]\nSpeed=1\nDetail=$2\nMyOwnKey=kept\n\n[USER INPUT]\nUP1=$57\nFIRE12=abc\n"
      "# more notes\n[ONLINE]\nHost=example.org\n";
  home.WriteFile("Keshvale.ini", before);
  // Right to Fire 1, Enter, the digit 2.
  const std::string state =
      RunGame(home, kToKeysPage + "70 RIGHT\n72\n80 ENTER\n82\n90 2\n92\n100 ESC\n102\n", 110);
  ExpectIn(state, Bindings(87, 40, 37, 39, 50, 32, 80, 27)); // FIRE12=abc is no number: the default key
  const std::string after =
      "; my own notes\n[Keshvale]\nSpeed=1\nDetail=$2\nMyOwnKey=kept\n\n[USER INPUT]\nUP1=$57\nFIRE12=abc\n"
      "FIRE11=50\n# more notes\n[ONLINE]\nHost=example.org\n";
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), after);
  const std::string log = home.ReadFile("Errorlog.txt");
  EXPECT_NE(log.find("[USER INPUT] FIRE12=abc is no number; the key stays 32"), std::string::npos) << log;

  // The next start reads what this one wrote, and writes nothing when nothing changes.
  ExpectIn(RunGame(home, "", 3), Bindings(87, 40, 37, 39, 50, 32, 80, 27));
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), after);
}

TEST(KeptOptions, TheOptionsChangedComeBackAtTheNextStart) {
  TTempFolder home;
  // Detail clicked (2 to 0), Sound clicked at 100 (to 0), Input clicked (the joystick), then the
  // joystick down to Back and its Fire.
  const std::string script = "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n22\n30 FIRE1\n32\n40 FIRE1\n42\n50 DOWN\n52\n60 FIRE1\n"
                             "62\n70 DOWN\n72\n80 DOWN\n82\n90 DOWN\n92\n100 FIRE1\n102\n110 JDOWN\n112\n"
                             "120 JFIRE1\n122\n";
  ExpectIn(RunGame(home, script, 130), "\"GameState\":0");
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[Keshvale]\nDetail=0\nSoundVolume=0\nJoystick=1\n");
  const std::string state = RunGame(home, "", 3);
  for (const char* field : {"\"DetailLevel\":0", "\"SoundVolume\":0", "\"MusicVolume\":75", "\"Brightness\":100",
                            "\"JoystickMode\":true"})
    ExpectIn(state, field);
}

TEST(KeptOptions, WithoutSaveSettingsTheRunnerWritesNothing) {
  TTempFolder home, out;
  out.WriteFile("input.txt", "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n22\n30 FIRE1\n32\n40 FIRE1\n42\n50 UP\n52\n60 FIRE1\n62\n");
  std::ostringstream err;
  ASSERT_EQ(RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--input",
                                    out.Path() + "input.txt", "--frames", "70"}),
                   err),
            0)
      << err.str();
  EXPECT_FALSE(Exists(home, "Keshvale.ini"));
}

TEST(KeptWindow, ThePlaceAndFullScreenComeBackAndLastUntilSwitchedAgain) {
  TTempFolder home;
  // Alt+Enter out of full screen, then the window moved and sized.
  RunGame(home, "3 FULLSCREEN\n5 window:120,-40,1024,768\n", 10);
  EXPECT_EQ(home.ReadFile("Keshvale.ini"),
            "[Keshvale]\nFullscreen=0\nWindowLeft=120\nWindowTop=-40\nWindowWidth=1024\nWindowHeight=768\n");
  std::string state = RunGame(home, "", 3);
  ExpectIn(state, "\"FullScreen\":false");
  ExpectIn(state, "\"WindowPlace\":[120,-40,1024,768]");
  // Back to full screen: the window's place stays for the next time it is a window.
  RunGame(home, "3 FULLSCREEN\n", 10);
  EXPECT_EQ(home.ReadFile("Keshvale.ini"),
            "[Keshvale]\nFullscreen=1\nWindowLeft=120\nWindowTop=-40\nWindowWidth=1024\nWindowHeight=768\n");
  state = RunGame(home, "", 3);
  ExpectIn(state, "\"FullScreen\":true");
  ExpectIn(state, "\"WindowPlace\":[120,-40,1024,768]");
}

TEST(SaveNotice, ASettingsFileThatCannotBeWrittenIsToldOnceOnScreen) {
#ifdef _WIN32
  GTEST_SKIP() << KESH_NO_FILE_SIZE_LIMIT;
#else
  TTempFolder home, frames;
  // A file larger than the disk's room left, so that no new copy of it fits.
  home.WriteFile("Keshvale.ini", "; " + std::string(5'000'000, '.') + "\n[Keshvale]\nDetail=2\n");
  // Options, Detail clicked, Up to Back, Fire: the save fails (tick 60). Later the same again (tick 360).
  const std::string once = "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n22\n30 FIRE1\n32\n40 FIRE1\n42\n50 UP\n52\n60 FIRE1\n62\n";
  const std::string twice = once + "300 DOWN\n302\n320 FIRE1\n322\n330 FIRE1\n332\n340 UP\n342\n360 FIRE1\n362\n";
  std::string shortly, later, again;
  {
    kesh_test::TFileSizeLimit full(4'000'000);
    shortly = RunGame(home, once, 80, {"--png", frames.Path(), "--png-at", "70,250"});
    later = RunGame(home, once, 250);
    again = RunGame(home, twice, 380);
  }
  ExpectIn(shortly, "\"SaveNotice\":\"THE SETTINGS COULD NOT BE SAVED.\"");
  ExpectIn(shortly, "\"GameState\":0"); // the menu goes on
  EXPECT_GT(NoticePixels(frames.Path() + "frame-000070.png"), 200);
  ExpectIn(later, "\"SaveNotice\":\"\""); // gone after three seconds
  EXPECT_EQ(NoticePixels(frames.Path() + "frame-000250.png"), 0);
  // The second failure of the run is logged but not told again.
  ExpectIn(again, "\"SaveNotice\":\"\"");
  ExpectIn(again, "\"DetailLevel\":1");
  const std::string log = home.ReadFile("Errorlog.txt");
  EXPECT_NE(log.find("Keshvale.ini: the settings could not be saved"), std::string::npos) << log;
  EXPECT_NE(home.ReadFile("Keshvale.ini").find("Detail=2\n"), std::string::npos) << "the file stays as it was";
#endif
}

TEST(SaveNotice, AHighScoreFileThatCannotBeWrittenIsToldOnScreen) {
  TTempFolder home;
  // A folder where the file would go: no file can replace it, on any platform.
  std::filesystem::create_directory(home.Path() + "Keshvale.HSC");
  // As the name-entry run: Escape until game over, a name, Tab, a statement, Enter.
  std::string script;
  for (int t = 500; t < 800; t += 10) script += std::to_string(t) + " QUIT\n" + std::to_string(t + 1) + "\n";
  script += "1400 text:Ann3\n1401\n1405 TAB\n1406\n1407 text:hi\n1408\n1410 ENTER\n1411\n";
  const std::string state = RunGame(home, script, 1420, {"--stage", "0", "0"});
  ExpectIn(state, "\"GameState\":6");
  ExpectIn(state, "\"SaveNotice\":\"THE HIGH SCORES COULD NOT BE SAVED.\"");
  ExpectIn(state, "\"Name\":\"ANN3\""); // the row stands in the table all the same
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("Error"), std::string::npos);
}

TEST(KeptOptions, WritingTheSettingsChangesNothingARunDoes) {
  // The options session of the golden runs, once as the runner plays it and once writing back.
  auto trace = [](bool save) {
    TTempFolder home, out;
    std::vector<std::string> args = {"--data", KESH_DATA_DIR, "--home", home.Path(), "--seed", "3", "--input",
                                     std::string(KESH_SOURCE_DIR) + "/tests/golden/options.txt", "--frames", "300",
                                     "--trace", out.Path() + "trace.jsonl"};
    if (save) args.push_back("--save-settings");
    std::ostringstream err;
    EXPECT_EQ(RunSim(ParseSimOptions(args), err), 0) << err.str();
    EXPECT_EQ(Exists(home, "Keshvale.ini"), save);
    return out.ReadFile("trace.jsonl");
  };
  EXPECT_EQ(trace(true), trace(false));
}

TEST(KeysPage, ThePadMovesChoosesAndGoesBack) {
  TTempFolder home;
  // The stick down to Down, A, the key S; then B leaves the page.
  const std::string state =
      RunGame(home, kToKeysPage + "70 JDOWN\n72\n80 JFIRE1\n82\n90 S\n92\n100 JFIRE2\n102\n", 110);
  ExpectIn(state, Bindings(38, 83, 37, 39, 49, 32, 80, 27));
  ExpectIn(state, "\"GameState\":9");
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[USER INPUT]\nDOWN1=83\n");
}

TEST(KeysPage, APadButtonPressedForFire1IsItsNewButtonAndTheMenusKeepA) {
  TTempFolder home;
  // Right to Fire 1, the pad's A, its X; B leaves; A on the options' Keys button opens the page again.
  const std::string script = kToKeysPage + "70 RIGHT\n72\n80 JFIRE1\n82\n90 JX\n92\n100 JFIRE2\n102\n110 JFIRE1\n112\n";
  ExpectIn(RunGame(home, script, 86), "\"RebindingAction\":4");
  std::string state = RunGame(home, script, 96);
  ExpectIn(state, PadBindings("x", "b", "start", "back"));
  ExpectIn(state, kDefaultBindings);
  ExpectIn(state, "\"RebindingAction\":-1");
  ExpectIn(state, "\"GameState\":28"); // X binds and does nothing else
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[USER INPUT]\nPADFIRE1=x\n");
  state = RunGame(home, script, 106);
  ExpectIn(state, "\"GameState\":9");
  ExpectIn(RunGame(home, script, 120), "\"GameState\":28");
  // The next start reads the button back.
  ExpectIn(RunGame(home, "", 3), PadBindings("x", "b", "start", "back"));
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), "[USER INPUT]\nPADFIRE1=x\n");
}

TEST(KeysPage, PadButtonsSwapCancelAndIgnoreTheDpad) {
  struct TCase {
    const char* what;
    std::string script;
    std::string bindings; // the pad bindings after it
    const char* file;     // the file written, or null for none
  };
  const TCase cases[] = {
      {"B for Fire 1: Fire 2 takes A", "70 RIGHT\n72\n80 JFIRE1\n82\n90 JFIRE2\n92\n",
       PadBindings("b", "a", "start", "back"), "[USER INPUT]\nPADFIRE1=b\nPADFIRE2=a\n"},
      {"Start for Quit: Pause takes Back", "70 RIGHT\n72\n74 DOWN\n76\n78 DOWN\n80\n82 DOWN\n84\n86 ENTER\n88\n90 JSTART\n92\n",
       PadBindings("a", "b", "back", "start"), "[USER INPUT]\nPADPAUSE=back\nPADQUIT=start\n"},
      {"the button Fire 1 has keeps it", "70 RIGHT\n72\n80 ENTER\n82\n90 JFIRE1\n92\n", kDefaultPadBindings, nullptr},
      {"the d-pad moves and is not bound; Escape cancels", "70 RIGHT\n72\n80 ENTER\n82\n90 JDPUP\n92\n94 ESC\n96\n",
       kDefaultPadBindings, nullptr},
      {"a pad button cancels the wait for a direction's key", "70 ENTER\n72\n80 JX\n82\n", kDefaultPadBindings, nullptr},
  };
  for (const TCase& c : cases) {
    TTempFolder home;
    const std::string state = RunGame(home, kToKeysPage + c.script, 100);
    ExpectIn(state, c.bindings);
    ExpectIn(state, kDefaultBindings);
    ExpectIn(state, "\"RebindingAction\":-1");
    ExpectIn(state, "\"GameState\":28");
    if (c.file != nullptr)
      EXPECT_EQ(home.ReadFile("Keshvale.ini"), c.file) << c.what;
    else
      EXPECT_FALSE(Exists(home, "Keshvale.ini")) << c.what;
  }
  // While Fire 1 waits, the d-pad's press leaves it waiting.
  TTempFolder home;
  ExpectIn(RunGame(home, kToKeysPage + "70 RIGHT\n72\n80 ENTER\n82\n90 JDPUP\n", 93), "\"RebindingAction\":4");
}

TEST(KeysPage, ADamagedPadBindingIsLoggedAndItsButtonStays) {
  TTempFolder home;
  const std::string file = "[USER INPUT]\nPADFIRE1=zz\nPADFIRE2=dpdown\nPADPAUSE=Y\nPADQUIT=x\n";
  home.WriteFile("Keshvale.ini", file);
  ExpectIn(RunGame(home, "", 3), PadBindings("a", "b", "start", "x"));
  const std::string log = home.ReadFile("Errorlog.txt");
  for (const char* line : {"[USER INPUT] PADFIRE1=zz is no pad button this game binds; it stays a",
                           "[USER INPUT] PADFIRE2=dpdown is no pad button this game binds; it stays b",
                           "[USER INPUT] PADPAUSE=Y is no pad button this game binds; it stays start"})
    EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find("PADQUIT"), std::string::npos) << log;
  EXPECT_EQ(home.ReadFile("Keshvale.ini"), file) << "nothing changed, nothing written";
}
