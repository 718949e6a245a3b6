// The game's command line: folders, window or full screen, help and version; anything else refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "frontend/CommandLine.h"
#include "support/KeshFixture.h"

// Of --window and --fullscreen the later one counts. An option that is not given stays empty
// instead of getting a default, so the caller can tell the two apart. The seed accepts the full
// 32-bit range, up to 4294967295.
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
  EXPECT_FALSE(ParseGameOptions({}).seed.has_value()); // the clock seeds the game
  EXPECT_EQ(ParseGameOptions({"--seed", "4294967295"}).seed, std::optional<std::uint32_t>(4294967295u));
}

// An empty folder counts as missing. A seed must be a whole number without sign or trailing
// letters: "7z" is refused, and so is 4294967296, one above the largest value.
TEST(CommandLine, RefusesUnknownOptionsAndMissingFolders) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--data"}, {"--home", ""}, {"play"}, {"--window", "-x"}, {"--seed"},
           {"--seed", "x"}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7z"}}) {
    EXPECT_THROW(ParseGameOptions(args), std::invalid_argument) << args.back();
  }
}

// Starts the built program itself, so this covers the way from the parser to the exit status: 0
// for a plain answer, 2 for a refused option.
TEST(CommandLine, TheGameAnswersWithItsStatus) {
  struct TCase {
    const char* args;
    int status;
  };
  for (const TCase& c : {TCase{"--help", 0}, TCase{"--version", 0}, TCase{"--frobnicate", 2}}) {
    EXPECT_EQ(kesh_test::RunBuiltProgram("keshvale", c.args), c.status) << c.args;
  }
}
