// The two returns into the main menu: the fade after Back on the score and browse screens (GameState 14)
// and the return after a demo (GameState 12).
#include <gtest/gtest.h>

#include "demo/DemoRig.h"

using demo_test::TDemoRig;

namespace {
struct TReturnRig : TDemoRig {
  TReturnRig(std::uint8_t state, std::int32_t timer) {
    WriteDemoStages(); // stages for the backdrop
    form->BuildMenuPages();
    S.ScreenTimer = timer;
    S.GameState = static_cast<TGameState>(state);
  }
};
} // namespace

TEST(BackFade, TheWorldMapFadesOutOverTheStillMenuThenTheMenuMusicStarts) {
  TReturnRig rig(14, 120);
  rig.form->CreateShowMonster(0, 300, 2, 2, 520); // a backdrop creature: not drawn while the map fades
  for (int t = 119; t >= 1; --t) {
    SCOPED_TRACE("t = " + std::to_string(t));
    rig.Tick();
    ASSERT_EQ(rig.S.GameState, gsBackFade);
    const auto map = rig.Draws("Imagelistkarten", 1);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].color, OmegaColor(255, 255, 255, 2 * t));
    EXPECT_TRUE(map[0].additive);
    EXPECT_EQ(rig.Draws("Imagelistmenu", 8).size(), 10u) << "the five main-menu frames with their shadows";
    EXPECT_TRUE(rig.Draws("Imagelistmonster").empty()) << "no sprites";
    EXPECT_EQ(rig.Draws("ImageListInterface").size(), 1u) << "the side panel";
    EXPECT_EQ(rig.Track(), -1);
  }
  EXPECT_GT(rig.form->Keshsprite.Count(), 0) << "the creature is still there, only not drawn";
  rig.Tick();
  EXPECT_EQ(rig.S.GameState, gsMenu);
  EXPECT_EQ(rig.Track(), 1) << "the menu's music, restarted";
}

TEST(DemoReturn, ToBlackThenUpFromBlackOnAFreshBackdropThenTheMenu) {
  TReturnRig rig(12, 250);
  TKeshForm& f = *rig.form;
  f.KeshFader1.Reset();
  f.KeshFader2.Reset();
  rig.S.ResumeState = gsDemo;
  // 250 down to 121: darkening; the fader from black waits.
  for (int t = 249; t > 120; --t) {
    rig.Tick();
    ASSERT_EQ(rig.S.GameState, gsDemoFade);
  }
  EXPECT_EQ(f.KeshFader1.Progress(), 100) << "black well before the backdrop changes";
  EXPECT_EQ(f.KeshFader2.Progress(), 0);
  EXPECT_EQ(rig.S.ResumeState, gsDemo);

  // At 120 both faders start again, the menu's own music is chosen next and a backdrop stage is loaded.
  rig.S.MapMaxX = rig.S.MapMaxY = 0;
  rig.Tick();
  EXPECT_EQ(rig.S.ScreenTimer, 120);
  EXPECT_EQ(f.KeshFader1.Progress(), 0);
  EXPECT_EQ(f.KeshFader2.Progress(), 0);
  EXPECT_EQ(rig.S.ResumeState, gsMenu);
  EXPECT_GT(rig.S.MapMaxX, 0) << "the backdrop stage";
  EXPECT_EQ(rig.S.Player, nullptr);

  // From 119 the screen lightens from black over the new backdrop.
  rig.Tick(50);
  EXPECT_EQ(f.KeshFader1.Progress(), 0);
  EXPECT_EQ(f.KeshFader2.Progress(), 50);
  rig.Tick(68);
  EXPECT_EQ(rig.S.GameState, gsDemoFade);
  EXPECT_EQ(rig.Track(), -1);
  rig.Tick(); // at 1: over to the menu with the timer at 0
  EXPECT_EQ(rig.S.GameState, gsMenu);
  EXPECT_EQ(rig.S.ScreenTimer, 0);
  EXPECT_EQ(rig.Track(), 1) << "the menu's music, restarted";
}
