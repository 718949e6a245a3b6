// A whole game through the runner: quit, game over, a name and statement typed by the input script, the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "sim/SimRunner.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

TEST(NameEntryRunner, AScriptedNameReachesTheTableAndTheFile) {
  TTempFolder home, out;
  // Escape over and over: the question, then the answer; game over runs its 500 frames.
  std::string script;
  for (int t = 500; t < 800; t += 10) script += std::to_string(t) + " QUIT\n" + std::to_string(t + 1) + "\n";
  // The name, Tab to the statement, then Enter there.
  script += "1400 text:Ann3\n1401\n1405 TAB\n1406\n1407 text:hi\n1408\n1410 ENTER\n1411\n";
  out.WriteFile("input.txt", script);
  std::ostringstream err;
  const int status = RunSim(ParseSimOptions({"--data", KESH_DATA_DIR, "--home", home.Path(), "--stage", "0", "0",
                                             "--seed", "3", "--input", out.Path() + "input.txt", "--frames", "1420",
                                             "--state", out.Path() + "state.json"}),
                            err);
  ASSERT_EQ(status, 0) << err.str();
  const std::string state = out.ReadFile("state.json");
  EXPECT_NE(state.find("\"GameState\":6"), std::string::npos);
  EXPECT_NE(state.find("\"HighScoreTable\":[{\"Score\":0,\"Name\":\"ANN3\",\"Statement\":\"HI\"}"), std::string::npos)
      << state;
  EXPECT_NE(state.find("\"EnteredName\":\"ANN3\""), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(home.Path() + "Keshvale.HSC"), 1200u);
}
