// The checker's shortest route, played by the real player: every stage is driven through the game
// loop with scripted input along the route the checker found, and must end at the exit. This holds
// the checker's movement model to the player's own rules.
#include <gtest/gtest.h>

#include "StageCheck.h"
#include "StageList.h"
#include "StageText.h"
#include "play/PlayHarness.h"
#include "sim/RouteWalker.h"

namespace {

using play_test::TPlayHarness;

play_test::TFixtureStage ToFixture(const TStage& s) {
  play_test::TFixtureStage f;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) f.Set(x, y, s.Tile(x, y));
  for (std::size_t i = 0; i < s.doors.size(); ++i) f.links[i] = static_cast<std::uint8_t>(s.doors[i].link);
  return f;
}

class StageReplay : public testing::TestWithParam<const char*> {};

TEST_P(StageReplay, ThePlayerWalksTheCheckersRouteToTheExit) {
  const TStage stage = LoadStageText(std::string(KESH_SOURCE_DIR) + "/content/stages/" + GetParam() + ".txt");
  const TCheckResult check = CheckStage(stage);
  ASSERT_TRUE(check.Ok()) << DescribeCheck(GetParam(), check);
  TPlayHarness h;
  h.Start(ToFixture(stage), stage.id.environment, stage.id.stageIndex);
  // The route tests the player's own movement: the stage's monsters are taken out, so that none hurts or
  // pushes him on the way.
  for (const auto& sprite : h.form->Keshsprite.Sprites())
    if (sprite->Name == "monster") sprite->Dead();
  h.WaitForDoor();
  TRouteWalker replay = h.Walker();
  for (std::size_t i = 1; i < check.route.size(); ++i) {
    std::string why;
    const auto [x, y] = check.route[i];
    // A map item on the way opens the overview map in the middle of a step; he closes it and goes on.
    bool arrived = replay.Step(x, y, why);
    if (!arrived && replay.CloseMap()) arrived = replay.Step(x, y, why);
    ASSERT_TRUE(arrived) << "step " << i << ": " << why;
    ASSERT_TRUE(h.S.GameState == 1 || replay.CloseMap()) << "step " << i << ": the overview map stays open";
  }
  EXPECT_TRUE(replay.EnterExit());
}

INSTANTIATE_TEST_SUITE_P(All, StageReplay, testing::ValuesIn(AllStageNames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
