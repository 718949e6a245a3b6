// The menus through the headless runner: past the intro and its sequence into the main menu, then the options.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimRunner.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

// Each call of stateAt plays the whole script again from the start and reads the state at the end
// of the run. Seed and script are the same, so the longer run passes through the menu that the
// shorter one stops in.
TEST(MenuRun, EscapeTwiceReachesTheMainMenuAndDownFireOpensTheOptions) {
  TTempFolder home, out;
  // Each line holds a tick and the keys down from then on; a bare number releases them. Frame 15
  // falls between the second QUIT and DOWN, frame 40 after Fire.
  out.WriteFile("input.txt", "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n21\n30 FIRE1\n31\n");
  auto stateAt = [&](const char* frames) {
    std::ostringstream err;
    const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--ini",
                                               "/nonexistent/Keshvale.ini", "--seed", "2", "--frames", frames,
                                               "--input", out.Path() + "input.txt", "--state",
                                               out.Path() + "state.json"}),
                              err);
    EXPECT_EQ(status, 0) << err.str();
    return out.ReadFile("state.json");
  };
  const std::string menu = stateAt("15");
  // The comma ends the number, so a state that merely begins with the same digit does not match.
  EXPECT_NE(menu.find("\"GameState\":0,"), std::string::npos) << menu.substr(0, 200);
  EXPECT_NE(menu.find("\"FocusIndex\":1,"), std::string::npos);
  EXPECT_NE(menu.find("\"VisiblePages\":[\"MainMenuPage\"]"), std::string::npos);
  const std::string options = stateAt("40");
  EXPECT_NE(options.find("\"GameState\":9,"), std::string::npos);
  EXPECT_NE(options.find("\"VisiblePages\":[\"OptionsPage\"]"), std::string::npos);
  EXPECT_NE(options.find("\"FocusIndex\":6,"), std::string::npos) << "the options' first button";
}
