// The extras screens through the headless runner: from the main menu by keys into each, with the real art.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/SimRunner.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

TEST(ExtrasRun, TheExtrasButtonsOpenTheBestiaryTheCreditsAndTheItemGuide) {
  struct TCase {
    int downs;
    const char* state;
  };
  for (const TCase& c : {TCase{0, "\"GameState\":19,"}, TCase{1, "\"GameState\":8,"}, TCase{2, "\"GameState\":20,"}}) {
    TTempFolder home, out;
    // Past the intro and its sequence, down to Extras, then down to the button and Fire.
    std::string input = "5 QUIT\n6\n8 QUIT\n9\n20 DOWN\n21\n25 DOWN\n26\n30 DOWN\n31\n35 FIRE1\n36\n";
    for (int i = 0; i < c.downs; ++i) input += std::to_string(40 + 3 * i) + " DOWN\n" + std::to_string(41 + 3 * i) + "\n";
    input += "50 FIRE1\n51\n";
    out.WriteFile("input.txt", input);
    std::ostringstream err;
    const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--ini",
                                               "/nonexistent/Keshvale.ini", "--seed", "2", "--frames", "120",
                                               "--input", out.Path() + "input.txt", "--state",
                                               out.Path() + "state.json"}),
                              err);
    ASSERT_EQ(status, 0) << err.str();
    const std::string state = out.ReadFile("state.json");
    EXPECT_NE(state.find(c.state), std::string::npos) << c.downs << ": " << state.substr(0, 120);
    EXPECT_NE(state.find("\"MissingDraws\":0"), std::string::npos) << "every picture is in the image lists";
  }
}
