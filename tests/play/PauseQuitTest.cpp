// Pause and the quit question: the stage stands still behind them; only keyboard keys answer.
#include <gtest/gtest.h>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

// Steps a floor stage into the pause and the quit question and checks what stands still there and
// which input leads back to play. Every test builds its own harness, sets the player's fields
// directly, presses a key through the input bits and ticks frame by frame. State is read from the
// form, and the picture from the draw calls of the last presented frame. Two tests switch to
// joystick mode first, to show that the controller cannot answer either screen.
TEST(Pause, FreezesTheStageAndSwingsTheView) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  p.HasSilverKey = true;
  h.Hold(inLeft);
  h.Tick(5);
  h.Hold(inLeft | inPause);
  h.Tick(); // the frame of the key still plays
  ASSERT_EQ(h.S.GameState, gsPause);
  // A spark flying sideways stops with everything else.
  h.S.DetailLevel = 2;
  h.form->SpawnParticle(65, 0, 0, false, 0.1f, 0.01f, 200, 1000, 0, 0, 0, 3, 200, 200);
  ASSERT_EQ(h.form->Keshsprite.Count(), 2);
  // The order of the sprite list is not assumed: with exactly two sprites, the one not named
  // player is the spark.
  const TSprite& spark = h.form->Keshsprite[0].Name == "player" ? h.form->Keshsprite[1] : h.form->Keshsprite[0];
  const float sparkX = spark.X, sparkY = spark.Y;
  const int x = p.PosX, timer = h.S.ScreenTimer, demoFrame = h.S.DemoFrame;
  for (int i = 0; i < 120; ++i) {
    h.Tick();
    ASSERT_EQ(h.S.GameState, gsPause);
    // A pulse of 25 is the level view; 30 turns it by 5.
    EXPECT_EQ(h.LastFrame().rotation, static_cast<float>(h.S.Pulse - 25));
    EXPECT_EQ(h.Texts("PAUSE").size(), 1u);
  }
  EXPECT_EQ(p.PosX, x);
  EXPECT_EQ(spark.X, sparkX);
  EXPECT_EQ(spark.Y, sparkY);
  EXPECT_EQ(h.S.ScreenTimer, timer);
  EXPECT_EQ(h.S.DemoFrame, demoFrame);
  // Both key slots opaque, the silver key over its slot.
  int slots = 0, silver = 0;
  for (const TDrawCall& call : h.LastFrame().calls) {
    if (call.list != h.form->Imagelistmonster.Name() || call.image != 6) continue;
    if (call.color == OmegaColor(55, 55, 0, 255)) ++slots;
    if (call.color == clWhite && call.x == 620) ++silver;
  }
  EXPECT_EQ(slots, 2);
  EXPECT_EQ(silver, 1);

  h.S.Brightness = 60;
  // Pause has been held since the stage froze and 120 frames did not end it, so it must be
  // released for a tick before holding it counts as a new press.
  h.Hold(0);
  h.Tick();
  // Counted after the release tick, so that only the leaving tick is measured.
  const long presented = h.form->KeshScreen.FramesPresented();
  h.Hold(inPause);
  h.Tick(); // leaving: this frame is not drawn
  EXPECT_EQ(h.S.GameState, gsPlay);
  EXPECT_EQ(h.form->KeshScreen.FramesPresented(), presented);
  EXPECT_EQ(h.form->KeshScreen.Rotation, 0.0f);
  EXPECT_EQ(h.form->KeshScreen.Red, 215);
  EXPECT_EQ(h.form->KeshScreen.Blue, 215);
  h.Tick(); // a held Pause does not pause again
  EXPECT_EQ(h.S.GameState, gsPlay);
}

TEST(Pause, OnlyTheKeyboardEndsIt) {
  TPlayHarness h;
  h.Start(FloorStage());
  h.WaitForDoor();
  h.form->ButtonInputClick(); // joystick mode, the controller enabled
  h.Press(inPause);
  ASSERT_EQ(h.S.GameState, gsPause);
  TJoystickReading stick;
  stick.present = true;
  stick.buttons = 0x7f; // every button: bits 4 and up
  kesh_test::Headless(*h.form).SetJoystick(stick);
  h.Tick(10);
  EXPECT_EQ(h.S.GameState, gsPause);
  // The stick is cleared first, so only the keyboard press can end the pause.
  kesh_test::Headless(*h.form).SetJoystick({});
  h.Press(inPause);
  EXPECT_EQ(h.S.GameState, gsPlay);
}

TEST(QuitQuestion, AnyOtherKeyReturnsToPlayAndTheJoystickIsNotAsked) {
  TPlayHarness h;
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  h.form->ButtonInputClick(); // joystick mode, the controller enabled
  h.Press(inQuit);
  ASSERT_EQ(h.S.GameState, gsQuit);
  const int x = p.PosX;
  TJoystickReading stick;
  stick.present = true;
  stick.buttons = 0x7f;
  // Full deflection to the left, which would walk the player during play.
  stick.x = -1000;
  kesh_test::Headless(*h.form).SetJoystick(stick);
  h.Tick(10);
  EXPECT_EQ(h.S.GameState, gsQuit);
  EXPECT_EQ(p.PosX, x);
  kesh_test::Headless(*h.form).SetJoystick({});
  h.Press(inPause); // a key like any other
  EXPECT_EQ(h.S.GameState, gsPlay);
  EXPECT_EQ(h.Texts("REALLY QUIT???").size(), 1u); // the frame of the answer is still drawn
}

TEST(QuitQuestion, IsIgnoredWhileThePlayerCannotActButPauseIsNot) {
  struct TCase {
    const char* what;
    std::uint8_t TPlayer::*timer; // null: the start door is still open
    std::uint8_t value;
  };
  for (const TCase c : {TCase{"door", nullptr, 0}, TCase{"stunned", &TPlayer::StunTimer, 100},
                        TCase{"empty weapon", &TPlayer::NoAmmoTimer, 15}}) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    if (c.timer != nullptr) {
      h.WaitForDoor();
      // The timer must outlast the three ticks and the quit press, four frames in all.
      p.*c.timer = c.value;
    }
    h.Tick(3);
    h.Press(inQuit);
    EXPECT_EQ(h.S.GameState, gsPlay) << c.what;
    h.Press(inPause);
    EXPECT_EQ(h.S.GameState, gsPause) << c.what;
  }
}

TEST(FrozenStage, BothScreensShowBothKeysOverOpaqueSlotsAndTheScore) {
  struct TCase {
    std::uint32_t key;
    // Plain numbers pin the states: renumbering gsPause or gsQuit fails here, though the tests
    // using the names would still pass.
    int state;
    const char* text;
  };
  for (const TCase c : {TCase{inPause, 22, "PAUSE"}, TCase{inQuit, 23, "REALLY QUIT???"}}) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    h.WaitForDoor();
    p.HasSilverKey = p.HasGoldenKey = true;
    p.Score = 4711;
    h.Press(c.key);
    ASSERT_EQ(h.S.GameState, c.state);
    // The frame of the key still plays, so one more tick is needed to draw the frozen screen.
    h.Tick();
    ASSERT_EQ(h.Texts(c.text).size(), 1u) << c.text;
    EXPECT_EQ(h.Texts("004711").size(), 1u) << c.text;
    int slots = 0, silver = 0, golden = 0;
    for (const TDrawCall& call : h.LastFrame().calls) {
      if (call.list != h.form->Imagelistmonster.Name() || call.image != 6) continue;
      EXPECT_EQ(call.blend, bmNormal);
      EXPECT_FALSE(call.additive);
      if (call.color == OmegaColor(55, 55, 0, 255)) ++slots;
      // Place and pattern are checked together, so exchanged keys would fail.
      if (call.color == clWhite && call.x == 620 && call.y == 405 && call.pattern == 0) ++silver;
      if (call.color == clWhite && call.x == 700 && call.y == 405 && call.pattern == 1) ++golden;
    }
    EXPECT_EQ(slots, 2) << c.text;
    EXPECT_EQ(silver, 1) << c.text;
    EXPECT_EQ(golden, 1) << c.text;
  }
}
