// The game's command line: folders, window or full screen, help and version; anything else refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>

#include "frontend/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
  const TGameOptions o = ParseGameOptions({"--data", "/d", "--home", "/h", "--window", "--version"});
  EXPECT_EQ(o.dataFolder, "/d");
  EXPECT_EQ(o.homeFolder, "/h");
  EXPECT_EQ(o.fullScreen, std::optional<bool>(false));
  EXPECT_TRUE(o.version);
  EXPECT_FALSE(o.help);
  EXPECT_EQ(ParseGameOptions({"--window", "--fullscreen"}).fullScreen, std::optional<bool>(true));
  EXPECT_FALSE(ParseGameOptions({}).fullScreen.has_value()); // the configuration decides
  EXPECT_TRUE(ParseGameOptions({"--help"}).help);
}

TEST(CommandLine, RefusesUnknownOptionsAndMissingFolders) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--data"}, {"--home", ""}, {"play"}, {"--window", "-x"}}) {
    EXPECT_THROW(ParseGameOptions(args), std::invalid_argument) << args.back();
  }
}

TEST(CommandLine, TheGameAnswersWithItsStatus) {
  const std::string game = std::string(KESH_BIN_DIR) + "/keshvale";
  struct TCase {
    const char* args;
    int status;
  };
  for (const TCase& c : {TCase{"--help", 0}, TCase{"--version", 0}, TCase{"--frobnicate", 2}}) {
    const int raw = std::system((game + " " + c.args + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << c.args;
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args;
  }
}
