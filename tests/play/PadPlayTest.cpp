// The pad in play through the runner: it plays without a trip to the options, Start pauses, and play
// pauses by itself when the pad in use is pulled out or the window loses the focus.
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
    lines.push_back({number(line, "GameState"), player == std::string::npos ? -9999 : number(line, "PosX", player)});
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
