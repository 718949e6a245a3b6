// Torches give off flames only in frames that move the sprites: a still screen over the stage would
// otherwise stack unmoving flames on every torch and release them all at once when play resumes.
#include <gtest/gtest.h>

#include <functional>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TFixtureStage;
using play_test::TPlayHarness;

namespace {
// The floor stage with a torch beside the start door, in view of the player.
TFixtureStage TorchStage() {
  TFixtureStage stage = FloorStage();
  stage.Set(6, 9, 79);
  return stage;
}

int Flames(TPlayHarness& h) {
  int n = 0;
  for (int i = 0; i < h.form->Keshsprite.Count(); ++i)
    if (h.form->Keshsprite[i].Name == "particle") ++n;
  return n;
}
} // namespace

TEST(TorchFlames, RiseInPlay) {
  TPlayHarness h;
  h.Start(TorchStage());
  h.S.DetailLevel = 2;
  h.Tick(100);
  EXPECT_GT(Flames(h), 0);
}

TEST(TorchFlames, AreNotGivenOffWhileTheStageStandsStill) {
  struct TCase {
    const char* screen;
    int state;
    std::function<void(TPlayHarness&)> enter;
  };
  const TCase cases[] = {
      {"stage map", 4, [](TPlayHarness& h) { h.form->StartStage(); }},
      {"pause", 22, [](TPlayHarness& h) { h.Press(inPause); }},
      {"quit question", 23, [](TPlayHarness& h) { h.Press(inQuit); }},
      {"stage tally", 2, [](TPlayHarness& h) { h.form->StageDone(); }},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    h.Start(TorchStage());
    h.S.DetailLevel = 2;
    h.WaitForDoor();
    c.enter(h);
    ASSERT_EQ(h.S.GameState, c.state) << c.screen;
    const int before = Flames(h);
    for (int i = 0; i < 400 && h.S.GameState == c.state; ++i) h.Tick();
    ASSERT_EQ(h.S.GameState, c.state) << c.screen;
    EXPECT_EQ(Flames(h), before) << c.screen;
  }
}
