// The credits: lines rising on their timeline, the logo's path, and the ways back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "ExtrasRig.h"
#include "creatures/Particle.h"
#include "world/StageFixture.h"

using extras_test::TExtrasRig;

namespace {
// Opens the credits through the form's click handler and runs them one frame at a time, checking
// live text sprites, the last frame's draws and the game state left behind. ScreenTimer starts at
// 4000 and falls by one a frame, so a moment in the credits is named by its timer value. To look
// at a chosen moment, a test sets the timer or the frame counter one step before it and ticks
// once. The credits end by a key press or when the timer runs out, and both ways lead to the main
// menu with a timer of 1000.
TExtrasRig& Credits(TExtrasRig& r) {
  r.form->ButtonCreditsClick();
  EXPECT_EQ(r.S.GameState, gsCredits);
  EXPECT_EQ(r.S.ScreenTimer, 4000);
  return r;
}
} // namespace

// Watches for new texts frame by frame and notes the timer at which they first show, so a wrong
// time, order or starting place fails separately.
TEST(Credits, LinesRiseFromBelowAtTheirTimesAndTheLastComesAt1500) {
  TExtrasRig r;
  Credits(r);
  std::map<std::string, int> createdAt; // text -> the timer at its first frame
  std::vector<std::string> order;
  // Going on to 1400, a hundred frames past the last expected line at 1500, lets a surplus line
  // spoil the count below. The state check ends the loop if the credits are left early.
  while (r.S.GameState == gsCredits && r.S.ScreenTimer > 1400) {
    r.Tick();
    for (const TText* t : r.TextSprites())
      if (!createdAt.count(t->Text)) {
        // The timer is read after the tick, so CODING: at 3900 is seen on the hundredth frame.
        createdAt[t->Text] = r.S.ScreenTimer;
        order.push_back(t->Text);
        EXPECT_EQ(t->Mode, TText::CreditLine);
        EXPECT_FLOAT_EQ(t->X, 50) << t->Text;
        // An exact 610 holds because a line does not move in the frame that creates it.
        EXPECT_FLOAT_EQ(t->Y, 610) << t->Text << " starts below the screen";
      }
  }
  // Must stop the test on failure, since order[8] and order[10] are read below.
  ASSERT_EQ(order.size(), 17u);
  EXPECT_EQ(order.front(), "CODING:");
  EXPECT_EQ(createdAt["CODING:"], 3900);
  EXPECT_EQ(createdAt["GRAFIX AND SOUNDTRACK:"], 3600);
  EXPECT_EQ(createdAt["OUR THANKS GO TO"], 3100);
  EXPECT_EQ(createdAt["OF HIS EGYPTIAN TEXTURES"], 2200);
  EXPECT_EQ(createdAt["THE ONLINE HIGHSCORE LIST"], 1800);
  EXPECT_EQ(order.back(), "KESHVALE 2004");
  EXPECT_EQ(createdAt["KESHVALE 2004"], 1500);
  EXPECT_TRUE(order[8].ends_with(" FOR CODING")) << order[8];
  EXPECT_TRUE(order[10].ends_with(" FOR TESTING")) << order[10];
}

TEST(Credits, ALineRisesPointEightPixelsAFrameAndIsGoneAboveTheScreen) {
  TExtrasRig r;
  Credits(r);
  while (r.S.ScreenTimer > 3900) r.Tick();
  // The loop ends on the frame whose timer is 3900, when the first line has just been made and has
  // not moved.
  ASSERT_EQ(r.TextSprites().size(), 1u);
  // 99 frames bring the timer to 3801, one short of the second line, so index 0 is still the first
  // one.
  r.Tick(99); // the next line comes at 3800
  ASSERT_EQ(r.TextSprites().size(), 1u);
  // 99 steps of 0.8 are 79.2 pixels, which puts the line at 530.8. The tolerance takes up the
  // rounding of repeated float steps.
  EXPECT_NEAR(r.TextSprites()[0]->Y, 610 - 0.8f * 99, 0.01f);
  EXPECT_FALSE(r.Texts("CODING:").empty()) << "drawn while it rises";
  r.Tick(700); // past y -40 after about 813 frames
  for (const TText* t : r.TextSprites()) EXPECT_NE(t->Text, "CODING:");
}

TEST(Credits, TheLogoRisesStaysOpaqueAndFadesOutAsItLeaves) {
  // What one frame shows at the given timer; y and alpha count for nothing when drawn is false.
  struct TCase {
    std::int32_t timer;
    bool drawn;
    float y;
    int alpha;
  };
  // The heights follow 0.8 * timer - 2120, rounded: 3000 gives 280, and 2851 gives 160.8, so 161.
  // At 3600 the alpha is 3560 % 256 = 232. From 3549 down to 2851 it is 255, and from 2850 it is
  // the timer less 2600: 250 there, 1 at 2601, and at 2600 nothing is drawn.
  const TCase cases[] = {{3600, true, 760, (3600 - 40) % 256}, {3549, true, 719, 255}, {3000, true, 280, 255},
                         {2851, true, 161, 255},               {2850, true, 160, 250}, {2601, true, -39, 1},
                         {2600, false, 0, 0}};
  for (const TCase& c : cases) {
    TExtrasRig r;
    Credits(r);
    // One above the wanted value, because the tick counts down before the frame is looked at.
    r.S.ScreenTimer = c.timer + 1;
    r.Tick();
    const auto logo = kesh_test::DrawsOf(r.LastFrame(), "Imagelistmenu", 37);
    ASSERT_EQ(logo.size(), c.drawn ? 1u : 0u) << c.timer;
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(logo[0].x, 150) << c.timer;
    EXPECT_FLOAT_EQ(logo[0].y, c.y) << c.timer;
    EXPECT_EQ(ColorAlpha(logo[0].color), c.alpha) << c.timer;
    EXPECT_EQ(logo[0].blend, bmAlphaAdd);
    EXPECT_TRUE(logo[0].additive);
  }
}

TEST(Credits, AnyKeyOnTheFirstFrameReturnsToTheMenuOverAFreshBackdrop) {
  TExtrasRig r;
  // Cleared so that a positive value further down can come only from loading the stage on the way
  // back.
  r.S.MapMaxX = 0;
  Credits(r);
  r.form->KeshBMPfont.CharRotation = 40; // as a credit line may leave it
  r.Press(inPause);
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  EXPECT_GT(r.S.MapMaxX, 0) << "the backdrop stage is loaded";
  EXPECT_TRUE(r.MenuMusic());
  EXPECT_EQ(r.form->KeshBMPfont.CharRotation, 0);
  r.Tick();
  // The focus is looked at one frame after the return, once the menu has run a tick of its own.
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
}

TEST(Credits, LeftAloneTheyLastFourThousandFrames) {
  TExtrasRig r;
  Credits(r);
  // 3999 frames leave the timer at 1, the last value that still belongs to the credits.
  r.Tick(3999);
  EXPECT_EQ(r.S.GameState, gsCredits);
  r.Tick();
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
}

// The focus stays on the credits button of the extras page while the credits run. Joystick Fire
// clicks that button again, whereas keyboard Fire counts as the key that ends them.
TEST(Credits, JoystickFireRestartsThemFromTheExtrasButtonAndKeyboardFireEndsThem) {
  for (bool joystick : {true, false}) {
    TExtrasRig r;
    r.Open(r.form->ExtrasPage, 17, r.form->ExtrasButtons[1]);
    ASSERT_EQ(r.Focused(), r.form->ExtrasButtons[1]->Id());
    // Switches the menus from keyboard to joystick, which must happen before the credits start and
    // take over the input.
    if (joystick) r.form->ButtonInputClick();
    r.form->ButtonCreditsClick();
    // Brings the timer down to 3950, so that a later 4000 proves a restart.
    r.Tick(50);
    if (joystick) {
      r.Backend().SetJoystick({true, 0, 0, 1}); // the first button is Fire
      r.Tick();
      r.Backend().SetJoystick({true, 0, 0, 0});
    } else {
      r.Press(inFire);
    }
    // State 8 is the credits and 0 the main menu.
    EXPECT_EQ(r.S.GameState, joystick ? 8 : 0) << joystick;
    if (joystick) {
      EXPECT_EQ(r.S.ScreenTimer, 4000) << "started again";
    }
  }
}

// As a menu attraction the focus stays on a hidden main-menu button: Fire must neither quit nor start a game.
TEST(Credits, FireDuringTheMenuAttractionClicksNoHiddenMainMenuButton) {
  for (bool joystick : {true, false}) {
    TExtrasRig r;
    r.Open(r.form->MainMenuPage, 0, r.form->MainMenuButtons[4]); // the cursor left on Quit
    if (joystick) r.form->ButtonInputClick();
    r.form->ButtonCreditsClick();
    r.Tick(50);
    if (joystick) {
      r.Backend().SetJoystick({true, 0, 0, 1});
      r.Tick();
      r.Backend().SetJoystick({true, 0, 0, 0});
    } else {
      r.Press(inFire);
    }
    // A click reaching the focused Quit button would set this flag.
    EXPECT_FALSE(r.form->CloseRequested) << joystick;
    EXPECT_EQ(r.S.GameState, joystick ? 8 : 0) << joystick;
    if (joystick) {
      // 51 frames have passed, so the timer is at 3949; a second click on the credits would have
      // put it back to 4000.
      EXPECT_LT(r.S.ScreenTimer, 4000) << "the credits go on";
    }
  }
}

TEST(Credits, TheWallTorchesAndFlamesAreDrawn) {
  TExtrasRig r;
  Credits(r);
  // Flames come every twelve frames, and the tick raises the counter to 12.
  r.S.FrameCounter = 11; // the next frame is a flame frame
  r.Tick();
  EXPECT_EQ(kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 0).size(), 80u);
  const auto torches = kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 7);
  ASSERT_EQ(torches.size(), 2u);
  EXPECT_FLOAT_EQ(torches[0].x, 80);
  EXPECT_FLOAT_EQ(torches[1].x, 640);
  // One flame from each torch, rising from just above it; it has moved once by the end of the frame.
  std::vector<const TParticle*> flames;
  // The sprite list mixes kinds, so the cast picks out the particles and passes over the rest.
  for (const auto& s : r.form->Keshsprite.Sprites())
    if (const auto* p = dynamic_cast<const TParticle*>(s.get())) flames.push_back(p);
  ASSERT_EQ(flames.size(), 2u);
  for (const TParticle* flame : flames) {
    EXPECT_EQ(flame->Kind, 3);
    EXPECT_EQ(flame->Life, 40);
    EXPECT_FLOAT_EQ(flame->SpeedY, -1);
    EXPECT_FLOAT_EQ(flame->SpeedX, 0);
    EXPECT_FLOAT_EQ(flame->PhaseStep, 0.3f);
    EXPECT_NEAR(flame->Y, 107 - 1, 1) << "spread by a pixel, then one frame up";
  }
  // The order of the two flames in the list is left open, hence min and max. They start 18 pixels
  // right of their torches: 80 + 18 = 98 and 640 + 18 = 658.
  EXPECT_NEAR(std::min(flames[0]->X, flames[1]->X), 98, 1);
  EXPECT_NEAR(std::max(flames[0]->X, flames[1]->X), 658, 1);
  r.Tick();
  EXPECT_EQ(r.Named("particle"), 2) << "the next comes twelve frames later";

  // The glows flicker by a pixel about (40, 40) and (600, 40).
  const auto glows = kesh_test::DrawsOf(r.LastFrame(), "Imagelistwall", 9);
  ASSERT_EQ(glows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The flicker adds nought or one pixel, so the position is tested as a range while colour and
    // blending are exact.
    EXPECT_GE(glows[i].x, i == 0 ? 40 : 600);
    EXPECT_LE(glows[i].x, i == 0 ? 41 : 601);
    EXPECT_GE(glows[i].y, 40);
    EXPECT_LE(glows[i].y, 41);
    EXPECT_EQ(glows[i].color, OmegaColor(255, 255, 255, 30));
    EXPECT_TRUE(glows[i].additive);
  }
  const auto plaque = kesh_test::DrawsOf(r.LastFrame(), "ImageListInterface", 6);
  ASSERT_EQ(plaque.size(), 1u);
  EXPECT_FLOAT_EQ(plaque[0].x, 250);
  EXPECT_FLOAT_EQ(plaque[0].y, 0);
}
