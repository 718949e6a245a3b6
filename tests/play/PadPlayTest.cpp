// The pad in play through the runner: it plays without a trip to the options, Start pauses, play
// pauses by itself when the pad in use is pulled out or the window loses the focus, and the pad's
// buttons bound on the keys page fire, pause and quit.
#include <gtest/gtest.h>

#include <sstream>

#include "PlayHarness.h"
#include "sim/SimRunner.h"

using kesh_test::TTempFolder;

namespace {

// A runner session on the first stage: play begins at tick 499, the start door is shut by 704.
constexpr int kPlayFrom = 499;
constexpr int kStartX = -20;

struct TLine {
  int gameState = -1;
  int posX = 0;
  int bullets = 0;
  int rockets = 0;
};

std::vector<TLine> RunStage(const std::string& script, const std::string& ini, int frames) {
  TTempFolder home, out;
  home.WriteFile("Keshvale.ini", ini);
  out.WriteFile("input.txt", script);
  std::ostringstream err;
  const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--seed", "1",
                                             "--stage", "0", "0", "--no-mirror", "--frames", std::to_string(frames),
                                             "--input", out.Path() + "input.txt", "--trace",
                                             out.Path() + "trace.jsonl"}),
                            err);
  EXPECT_EQ(status, 0) << err.str();
  std::vector<TLine> lines;
  std::istringstream in(out.ReadFile("trace.jsonl"));
  const auto number = [](const std::string& line, const std::string& key, std::size_t from = 0) {
    const std::size_t at = line.find("\"" + key + "\":", from);
    return at == std::string::npos ? -9999 : std::stoi(line.substr(at + key.size() + 3));
  };
  for (std::string line; std::getline(in, line);) {
    const std::size_t player = line.find("\"Player\":{");
    const auto ofPlayer = [&](const char* key) { return player == std::string::npos ? -9999 : number(line, key, player); };
    lines.push_back({number(line, "GameState"), ofPlayer("PosX"), ofPlayer("Bullets"), ofPlayer("Rockets")});
  }
  return lines;
}

// What the state holds after a tick: the game state, and whether the player has left his start.
struct TCheck {
  int tick;
  int gameState;
  bool moved;
};

struct TSession {
  const char* what;
  const char* script;
  const char* ini;
  std::vector<TCheck> checks;
};

} // namespace

TEST(PadPlay, TheRunnersPadPlaysPausesAndIsMissed) {
  const TSession sessions[] = {
      {"the pad alone plays in keyboard mode", "710 JRIGHT\n760\n", "", {{705, 1, false}, {759, 1, true}}},
      {"the keyboard plays beside a pad used", "705 JSTART\n706\n708 JSTART\n709\n712 RIGHT\n760\n", "",
       {{706, 22, false}, {759, 1, true}}},
      {"Start pauses and resumes", "710 JSTART\n712\n720 JSTART\n722\n",
       "", {{710, 22, false}, {719, 22, false}, {720, 1, false}, {730, 1, false}}},
      {"the pad in use pulled out pauses until Pause", "710 JRIGHT\n720 JPULLED\n730\n770 PAUSE\n772\n", "",
       {{719, 1, true}, {720, 22, true}, {769, 22, true}, {770, 1, true}}},
      {"a pad never used pulled out does not pause", "600\n710 JPULLED\n720 RIGHT\n760\n", "",
       {{715, 1, false}, {759, 1, true}}},
      {"the focus lost pauses until Pause, not when it comes back", "710 UNFOCUSED\n720\n740 PAUSE\n742\n", "",
       {{710, 22, false}, {730, 22, false}, {740, 1, false}, {745, 1, false}}},
      {"the focus lost before play pauses it as it starts", "400 UNFOCUSED\n600\n", "",
       {{kPlayFrom - 1, 4, false}, {kPlayFrom + 5, 22, false}, {650, 22, false}}},
      {"PauseOnFocusLoss=0 plays on without the focus", "710 UNFOCUSED RIGHT\n760\n",
       "[Keshvale]\nPauseOnFocusLoss=0\n", {{759, 1, true}}},
  };
  for (const TSession& s : sessions) {
    const std::vector<TLine> trace = RunStage(s.script, s.ini, 800);
    ASSERT_EQ(trace.size(), 800u) << s.what;
    for (const TCheck& c : s.checks) {
      const TLine& line = trace[static_cast<std::size_t>(c.tick)];
      EXPECT_EQ(line.gameState, c.gameState) << s.what << " at tick " << c.tick;
      EXPECT_EQ(line.posX != kStartX, c.moved) << s.what << " at tick " << c.tick << ": PosX " << line.posX;
    }
  }
}

TEST(PadPlay, InJoystickModeThePadIsInUseUnpressedAndPullingItPauses) {
  play_test::TPlayHarness h;
  h.Start(play_test::FloorStage());
  h.WaitForDoor();
  h.S.JoystickMode = true;
  TJoystickReading pad;
  pad.present = true;
  kesh_test::Headless(*h.form).SetJoystick(pad);
  h.Tick(5);
  ASSERT_EQ(h.S.GameState, gsPlay);
  kesh_test::Headless(*h.form).SetJoystick({});
  h.Tick();
  EXPECT_EQ(h.S.GameState, gsPause);
}

TEST(PadPlay, AFocusLostAndBackBetweenTwoFramesStillPauses) {
  // A window minimised and restored while no frame ran: the player comes back to the pause screen.
  play_test::TPlayHarness h;
  h.Start(play_test::FloorStage());
  h.WaitForDoor();
  kesh_test::Headless(*h.form).SetFocus(false);
  kesh_test::Headless(*h.form).SetFocus(true);
  h.Tick();
  EXPECT_EQ(h.S.GameState, gsPause);
  h.Tick(5);
  EXPECT_EQ(h.S.GameState, gsPause) << "the focus back does not resume";
  h.Press(inPause);
  EXPECT_EQ(h.S.GameState, gsPlay);
}

TEST(PadPlay, PlayFollowsThePadButtonsBound) {
  // The first stage's player starts with 18 bullets (Fire 1 shoots one) and 7 rockets (Fire 2).
  struct TCase {
    const char* what;
    const char* script;
    const char* ini;
    int gameState; // at tick 712
    int bullets, rockets; // at tick 760
  };
  const TCase cases[] = {
      {"A fires by default", "710 JFIRE1\n740\n", "", 1, 17, 7},
      {"Fire 1 on X: X fires", "710 JX\n740\n", "[USER INPUT]\nPADFIRE1=x\n", 1, 17, 7},
      {"Fire 1 on X: A does nothing", "710 JFIRE1\n740\n", "[USER INPUT]\nPADFIRE1=x\n", 1, 18, 7},
      {"A and B swapped: A shoots a rocket", "710 JFIRE1\n740\n", "[USER INPUT]\nPADFIRE1=b\nPADFIRE2=a\n", 1, 18, 6},
      {"A and B swapped: B shoots a bullet", "710 JFIRE2\n740\n", "[USER INPUT]\nPADFIRE1=b\nPADFIRE2=a\n", 1, 17, 7},
      {"Pause on Y: Y pauses", "710 JY\n712\n", "[USER INPUT]\nPADPAUSE=y\n", 22, 18, 7},
      {"Pause on Y: Start does not", "710 JSTART\n712\n", "[USER INPUT]\nPADPAUSE=y\n", 1, 18, 7},
      {"Quit on X: X asks", "710 JX\n712\n", "[USER INPUT]\nPADQUIT=x\n", 23, 18, 7},
      {"Quit on X: Back does not", "710 JBACK\n712\n", "[USER INPUT]\nPADQUIT=x\n", 1, 18, 7},
  };
  for (const TCase& c : cases) {
    const std::vector<TLine> trace = RunStage(c.script, c.ini, 761);
    ASSERT_EQ(trace.size(), 761u) << c.what;
    EXPECT_EQ(trace[712].gameState, c.gameState) << c.what;
    if (c.gameState != 1) continue; // the shots are counted in play
    EXPECT_EQ(trace[760].bullets, c.bullets) << c.what;
    EXPECT_EQ(trace[760].rockets, c.rockets) << c.what;
  }
}
