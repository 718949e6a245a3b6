// Every menu page walked through the headless runner by keyboard alone, by joystick alone and by the pad
// without a trip to the options, into a game by stage code or a new game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <variant>

#include "sim/SimRunner.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

namespace {

// A walk: key presses (held one tick, then four ticks apart), waits and named marks.
struct TWait {
  // A wait adds to the tick count and writes nothing to the script, so the keys stay released as
  // the step before left them.
  int ticks;
};
// A type of its own, so that the variant can tell a mark's name from a key press, which is a bare
// string.
struct TMark {
  const char* name;
};
using TStep = std::variant<const char*, TWait, TMark>;

// Turns the steps into the runner's input script and notes the tick of each mark, so that the
// checks can be made after the whole session has run. A script line holds a tick and the keys down
// from then on; a line with a tick alone releases them.
struct TWalk {
  std::string script = "5 QUIT\n6\n8 QUIT\n9\n"; // past the intro and its sequence
  std::map<std::string, long> marks;             // the tick after which each mark is checked
  // The opening script lets go of its last key at tick 9. The steps start at 20, so a mark put
  // first falls on tick 19.
  long tick = 20;

  explicit TWalk(std::initializer_list<TStep> steps) {
    for (const TStep& step : steps) {
      if (const auto* keys = std::get_if<const char*>(&step)) {
        // DOWN as the first step gives the lines "20 DOWN" and "21", and a FIRE1 after it gives
        // "24 FIRE1" and "25". Without the release line, the same key twice in a row would be one
        // long press.
        script += std::to_string(tick) + " " + *keys + "\n" + std::to_string(tick + 1) + "\n";
        tick += 4;
      } else if (const auto* wait = std::get_if<TWait>(&step)) {
        tick += wait->ticks;
      } else {
        // By now tick is that of the next press, so one less is the last tick before it: after
        // DOWN at 20 and FIRE1 at 24 the mark falls on 27. A name used twice would keep the later
        // tick.
        marks[std::get<TMark>(step).name] = tick - 1;
      }
    }
  }

  // The state of every tick, one JSON line each.
  std::vector<std::string> Run() const {
    // Made anew for each run, so what one walk leaves in its home folder does not reach the next.
    TTempFolder home, out;
    out.WriteFile("input.txt", script);
    std::ostringstream err;
    // The fixed seed and the ini path outside the home folder keep a walk the same from run to
    // run; the counted presses rely on the default settings. A mark is at most tick - 1, so two
    // frames past the count cover the last one.
    const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--ini",
                                               "/nonexistent/Keshvale.ini", "--seed", "2", "--frames",
                                               std::to_string(tick + 2), "--input", out.Path() + "input.txt",
                                               "--trace", out.Path() + "trace.jsonl"}),
                              err);
    // An ASSERT cannot stand in a function that returns a value. If the run fails, the length test
    // in Check stops a short trace from being read past its end.
    EXPECT_EQ(status, 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.ReadFile("trace.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

// What a mark expects the state line to hold.
struct TExpect {
  const char* mark;
  // Looked for as plain pieces of the JSON text, so each needs enough punctuation around its value
  // to match no other.
  std::vector<std::string> fields;
};

void Check(const TWalk& walk, const std::vector<TExpect>& expects) {
  const std::vector<std::string> trace = walk.Run();
  for (const TExpect& e : expects) {
    // A mark the walk does not have makes at() throw, so a misspelt name fails the test instead of
    // reading tick 0.
    const long at = walk.marks.at(e.mark);
    ASSERT_LT(at, static_cast<long>(trace.size())) << e.mark;
    const std::string& line = trace[static_cast<std::size_t>(at)];
    for (const std::string& field : e.fields)
      EXPECT_NE(line.find(field), std::string::npos) << e.mark << " lacks " << field << ": " << line.substr(0, 160);
  }
}

// The brackets on both sides make this match when the page is the sole visible one, not one of
// several.
std::string Page(const char* name) { return std::string("\"VisiblePages\":[\"") + name + "\"]"; }
// The comma ends the number: without it, state 1 would also match 11, 17 and 19.
std::string State(int state) { return "\"GameState\":" + std::to_string(state) + ","; }

// The walks by joystick and by pad visit the same pages in the same order: each page, and the main
// menu after it.
std::vector<TExpect> WithPageTour(std::vector<TExpect> others) {
  // A walk checked with this tour must carry all seven of these marks.
  const TExpect tour[] = {{"options", {State(9), Page("OptionsPage")}},
                          {"options left", {State(0), Page("MainMenuPage")}},
                          {"table", {State(6), Page("ScoreTablePage")}},
                          {"table left", {State(0), Page("MainMenuPage")}},
                          {"extras", {State(17), Page("ExtrasPage")}},
                          {"bestiary", {State(19), Page("BrowsePage")}},
                          {"bestiary left", {State(0), Page("MainMenuPage")}}};
  // The order of the list does not matter, since Check finds each tick by the mark's name.
  others.insert(others.end(), std::begin(tour), std::end(tour));
  return others;
}

} // namespace

// The Downs are counted from the first button, where the focus stands again after each return to
// the main menu: none opens the start page, one the options, two the table, three the extras. The
// code page is opened twice, first to leave it by QUIT. The second time three Ups make 300, Right
// moves to the second digit, and the typed 8 and 4 give 384, the code of environment 1.
TEST(MenuWalk, TheKeyboardAloneReachesEveryMenuPageAndStartsAGameByStageCode) {
  const TWalk walk{TMark{"menu"},
                   "DOWN", "FIRE1", TMark{"options"},
                   "DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "FIRE1", TMark{"options left"},
                   "DOWN", "DOWN", "FIRE1", TWait{200}, TMark{"table"},
                   "FIRE1", TWait{150}, TMark{"table left"},
                   "DOWN", "DOWN", "DOWN", "FIRE1", TMark{"extras"},
                   "DOWN", "DOWN", "DOWN", "FIRE1", TMark{"extras left"},
                   "FIRE1", TMark{"start page"},
                   "DOWN", "FIRE1", TMark{"code"},
                   "QUIT", TMark{"code left"},
                   "FIRE1", "DOWN", "FIRE1",
                   "UP", "UP", "UP", "RIGHT", "text:8", "text:4", TMark{"code typed"},
                   "ENTER", TWait{4}, TMark{"started"}};
  Check(walk, {{"menu", {State(0), Page("MainMenuPage")}},
               {"options", {State(9), Page("OptionsPage")}},
               {"options left", {State(0), Page("MainMenuPage")}},
               {"table", {State(6), Page("ScoreTablePage")}},
               {"table left", {State(0), Page("MainMenuPage")}},
               {"extras", {State(17), Page("ExtrasPage")}},
               {"extras left", {State(0), Page("MainMenuPage")}},
               {"start page", {State(21), Page("StartPage")}},
               {"code", {State(11), Page("StageCodePage"), "\"EnteredCode\":\"000\""}},
               {"code left", {State(0), Page("MainMenuPage")}},
               {"code typed", {State(11), "\"EnteredCode\":\"384\""}},
               {"started", {State(4), "\"NextEnvironment\":1,"}}});
}

// Four Downs on the options page reach the input button and one more the back button; later a
// single Up gets there by wrapping from the first. The code is turned by arrows alone: Down takes
// the first digit from 0 to 9, five Ups make the second 5, two make the third 2, and 952 starts
// environment 6.
TEST(MenuWalk, TheJoystickAloneReachesEveryMenuPageAndStartsAGameByStageCode) {
  // The keyboard chooses the joystick on the options page; from then on only the joystick.
  const TWalk walk{"DOWN", "FIRE1", "DOWN", "DOWN", "DOWN", "DOWN", "FIRE1", TMark{"joystick chosen"},
                   "JDOWN", "JFIRE1", TMark{"menu"},
                   "JDOWN", "JFIRE1", TMark{"options"},
                   "JUP", "JFIRE1", TMark{"options left"},
                   "JDOWN", "JDOWN", "JFIRE1", TWait{200}, TMark{"table"},
                   "JRIGHT", "JLEFT", "JFIRE1", TWait{150}, TMark{"table left"},
                   "JDOWN", "JDOWN", "JDOWN", "JFIRE1", TMark{"extras"},
                   "JFIRE1", TMark{"bestiary"},
                   "JRIGHT", "JLEFT", "JFIRE1", TWait{150}, TMark{"bestiary left"},
                   "JFIRE1", TMark{"start page"},
                   "JDOWN", "JFIRE1", TMark{"code"},
                   "JFIRE2", TMark{"code left"},
                   "JFIRE1", "JDOWN", "JFIRE1",
                   "JDOWN", "JRIGHT", "JUP", "JUP", "JUP", "JUP", "JUP", "JRIGHT", "JUP", "JUP", TMark{"code turned"},
                   "JFIRE1", TWait{4}, TMark{"started"}};
  Check(walk, WithPageTour({{"joystick chosen", {State(9), "\"JoystickMode\":true"}},
                            {"menu", {State(0), Page("MainMenuPage")}},
                            {"start page", {State(21), Page("StartPage")}},
                            {"code", {State(11), Page("StageCodePage")}},
                            {"code left", {State(0), Page("MainMenuPage")}},
                            {"code turned", {State(11), "\"EnteredCode\":\"952\""}},
                            {"started", {State(4), "\"NextEnvironment\":6,"}}}));
}

// On the main menu there is no page to go back to, so JBACK moves the focus to the quit button and
// JFIRE2 leaves it there. The keyboard's DOWN then wraps to the first button, which the pad's Fire
// opens: both devices move one focus. The last two presses take the first button of the start
// page, so this game starts without a code, in state 10.
TEST(MenuWalk, ThePadDrivesEveryPageInKeyboardModeAndBGoesBack) {
  // No trip to the options: the pad works beside the keyboard from the first press.
  const TWalk walk{"JDOWN", "JFIRE1", TMark{"options"},
                   "JFIRE2", TMark{"options left"},
                   "JDOWN", "JDOWN", "JFIRE1", TWait{200}, TMark{"table"},
                   "JFIRE2", TWait{150}, TMark{"table left"},
                   "JDOWN", "JDOWN", "JDOWN", "JFIRE1", TMark{"extras"},
                   "JFIRE1", TMark{"bestiary"},
                   "JBACK", TWait{150}, TMark{"bestiary left"},
                   "JBACK", TMark{"quit focused"},
                   "JFIRE2", TMark{"quit still focused"},
                   "DOWN", "JFIRE1", TMark{"start page"},
                   "JFIRE2", TMark{"start page left"},
                   "JFIRE1", "JDOWN", "JFIRE1", TMark{"code"},
                   "JBACK", TMark{"code left"},
                   "JFIRE1", "JFIRE1", TWait{4}, TMark{"started"}};
  // Checked at the last mark, after all the pad's presses, so a press that switched the mode for
  // good would show.
  const std::string keyboardMode = "\"JoystickMode\":false";
  const std::string quitFocused = "\"FocusIndex\":5,";
  Check(walk, WithPageTour({{"quit focused", {State(0), Page("MainMenuPage"), quitFocused}},
                            {"quit still focused", {State(0), quitFocused}},
                            {"start page", {State(21), Page("StartPage")}},
                            {"start page left", {State(0), Page("MainMenuPage")}},
                            {"code", {State(11), Page("StageCodePage")}},
                            {"code left", {State(0), Page("MainMenuPage")}},
                            {"started", {State(10), keyboardMode}}}));
}
