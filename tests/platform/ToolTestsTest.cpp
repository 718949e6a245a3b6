// A cross-built suite says which tests it leaves to the build machine, and why, instead of
// dropping them silently.
#include <gtest/gtest.h>

#ifdef KESH_TOOL_TESTS_LEFT_OUT
TEST(CrossBuild, TheBuildToolsTestsRunOnTheBuildMachine) {
  GTEST_SKIP() << "these tests drive the build machine's tools (cairo, LAME, espeak-ng, SQLite, PostgreSQL), which are "
                  "not cross-built; the native suite runs them: " KESH_TOOL_TESTS_LEFT_OUT;
}
#endif
