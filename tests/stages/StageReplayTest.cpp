// The checker's shortest route, played by the real player: every stage is driven through the game
// loop with scripted input along the route the checker found, and must end at the exit. This holds
// the checker's movement model to the player's own rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "StageCheck.h"
#include "StageList.h"
#include "StageText.h"
#include "play/PlayHarness.h"

namespace {

using play_test::TPlayHarness;


play_test::TFixtureStage ToFixture(const TStage& s) {
  play_test::TFixtureStage f;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) f.Set(x, y, s.Tile(x, y));
  for (std::size_t i = 0; i < s.doors.size(); ++i) f.links[i] = static_cast<std::uint8_t>(s.doors[i].link);
  return f;
}

class Replay {
public:
  explicit Replay(TPlayHarness& h) : h_(h) {}

  // One route step; false (with a message) when the player does not get there.
  bool Step(int nx, int ny, std::string& why) {
    TPlayer& p = h_.P();
    const int x = p.CellX(), y = p.CellY();
    if (ny == y && std::abs(nx - x) == 1) {
      // At the foot of a rope he first lets go, so that he may walk onto a rope top as well.
      if (p.Action == TPlayer::acRope && !h_.form->IsFree(x, y + 1)) {
        h_.Press(inDown);
        h_.Tick();
      }
      if (!h_.WalkTo(nx)) return Fail(why, "walking", nx, ny);
    } else if (nx == x && std::abs(ny - y) == 1) {
      h_.Hold(ny < y ? inUp : inDown);
      for (int i = 0; i < 400 && !(p.CellY() == ny && p.AlignedUpDown() && p.BetweenMoves()); ++i) h_.Tick();
      h_.Hold(0);
      h_.Tick();
      if (p.CellY() != ny) return Fail(why, "climbing", nx, ny);
    } else {
      h_.Hold(inUp);
      for (int i = 0; i < 60 && p.Action != TPlayer::acDoorJourney; ++i) h_.Tick();
      h_.Hold(0);
      for (int i = 0; i < 4000 && !(p.Action == TPlayer::acStand && p.DoorTimer == 0); ++i) h_.Tick();
      if (p.CellX() != nx || p.CellY() != ny) return Fail(why, "travelling through a door", nx, ny);
    }
    PressSwitch();
    return true;
  }

  // Fire on the overview map returns to play; false when no map was open or it does not close.
  bool CloseMap() {
    if (h_.S.GameState != 3) return false;
    for (int i = 0; i < 800 && h_.S.GameState == 3; ++i) h_.Press(inFire);
    h_.Tick();
    return h_.S.GameState == 1;
  }

  bool EnterExit() {
    h_.Press(inUp, 2);
    h_.Tick(2);
    return h_.S.GameState == 2;
  }

private:
  // On a switch beside a closed gate he presses Up, then waits for his jump to end.
  void PressSwitch() {
    TPlayer& p = h_.P();
    const int x = p.CellX(), y = p.CellY();
    const std::int32_t v = h_.form->TileGrid.At(x, y);
    if (v != 1050 && v != 1051) return;
    if (!h_.form->TileGrid.Holds(x - 1, y, 1100) && !h_.form->TileGrid.Holds(x + 1, y, 1100)) return;
    h_.Press(inUp, 2);
    for (int i = 0; i < 200 && (p.JumpHeight > 0 || p.Action != TPlayer::acStand); ++i) h_.Tick();
  }

  bool Fail(std::string& why, const char* what, int nx, int ny) {
    const TPlayer& p = h_.P();
    why = std::string(what) + " from (" + std::to_string(p.CellX()) + ", " + std::to_string(p.CellY()) +
          ") to (" + std::to_string(nx) + ", " + std::to_string(ny) + ") failed; action " + std::to_string(p.Action);
    return false;
  }

  TPlayHarness& h_;
};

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
  Replay replay(h);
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
