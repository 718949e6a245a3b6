// Pause and the quit question: the stage stands still behind them; the keyboard's keys and the pad's Start and Back answer.
#include <gtest/gtest.h>

#include <utility>

#include "PlayHarness.h"

using play_test::FloorStage;
using play_test::TPlayHarness;

// Drives a small floor stage into the pause and the quit question, by keyboard bits and by pad
// readings, and checks the game state, the recorded draw calls and the screen settings that
// result. The start door is waited for first, except where the open door is itself the case,
// because the question is refused while the player cannot act. A press counts once per hold, so an
// input is let go for a frame before it is used again. The frame that brings the key still plays,
// so the values that must stay frozen are read after it.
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
  // The player and the spark are the two sprites here; the name finds the spark whichever of them
  // comes first in the list.
  const TSprite& spark = h.form->Keshsprite[0].Name == "player" ? h.form->Keshsprite[1] : h.form->Keshsprite[0];
  const float sparkX = spark.X, sparkY = spark.Y;
  const int x = p.PosX, timer = h.S.ScreenTimer, demoFrame = h.S.DemoFrame;
  for (int i = 0; i < 120; ++i) {
    h.Tick();
    ASSERT_EQ(h.S.GameState, gsPause);
    // The view swings around a middle of 25: a Pulse of 40 turns it by 15, a Pulse of 10 by -15.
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
  // Pause has been down since before the stage froze; without a frame that sees it released, the
  // next Hold would continue the old press and not resume.
  h.Hold(0);
  h.Tick();
  const long presented = h.form->KeshScreen.FramesPresented();
  h.Hold(inPause);
  h.Tick(); // leaving: this frame is not drawn
  EXPECT_EQ(h.S.GameState, gsPlay);
  EXPECT_EQ(h.form->KeshScreen.FramesPresented(), presented);
  // Leaving has to undo the swing, or play would go on with the view tilted at the last angle of
  // the pause.
  EXPECT_EQ(h.form->KeshScreen.Rotation, 0.0f);
  EXPECT_EQ(h.form->KeshScreen.Red, 215);
  EXPECT_EQ(h.form->KeshScreen.Blue, 215);
  h.Tick(); // a held Pause does not pause again
  EXPECT_EQ(h.S.GameState, gsPlay);
}

namespace {
// A connected pad with the given button bits and sideways stick position. With 0 and no x it is a
// pad at rest, which differs from a pad that is not present.
TJoystickReading PadHolding(std::uint32_t buttons, int x = 0) {
  TJoystickReading pad;
  pad.present = true;
  pad.buttons = buttons;
  pad.x = x;
  return pad;
}
// The bit at the button's own position, so several buttons can be joined or masked out of one
// reading.
constexpr std::uint32_t Button(TPadButton b) { return 1u << b; }
} // namespace

TEST(Pause, OnlyThePauseKeyOrThePadsStartEndsIt) {
  struct TCase {
    const char* what;
    bool joystickMode;
    TJoystickReading pad;
    bool resumes;
  };
  // The low 21 bits without Start's. Back is pressed along with the rest, so the cases also show
  // that it does not quit from the pause.
  const std::uint32_t allButStart = 0x1fffffu & ~Button(pbStart);
  const TCase cases[] = {
      {"every other button, joystick mode", true, PadHolding(allButStart, -1000), false},
      {"every other button, keyboard mode", false, PadHolding(allButStart, -1000), false},
      {"Start, joystick mode", true, PadHolding(Button(pbStart)), true},
      {"Start, keyboard mode", false, PadHolding(Button(pbStart)), true},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    h.Start(FloorStage());
    h.WaitForDoor();
    h.S.JoystickMode = c.joystickMode;
    h.Press(inPause);
    ASSERT_EQ(h.S.GameState, gsPause) << c.what;
    kesh_test::Headless(*h.form).SetJoystick(c.pad);
    // Ten frames with the button held also test that it counts once: if Start switched on every
    // frame, an even number of frames would end in the pause again.
    h.Tick(10);
    EXPECT_EQ(h.S.GameState, c.resumes ? gsPlay : gsPause) << c.what;
    // One frame with the pad at rest ends its press before the keyboard's turn.
    kesh_test::Headless(*h.form).SetJoystick(PadHolding(0));
    h.Tick();
    // These cases are already back in play, where another Pause would stop the stage again.
    if (c.resumes) continue;
    h.Press(inPause);
    EXPECT_EQ(h.S.GameState, gsPlay) << c.what << ": the keyboard's Pause";
  }
}

TEST(Pause, ThePadsStartPausesAndItsBackAsksToQuitInEitherInputChoice) {
  // Each button here both opens its screen and answers it, so a hold wrongly read as a second
  // press would show: Start would resume play and Back would confirm the quit.
  for (const auto& [button, screen] : {std::pair{pbStart, gsPause}, std::pair{pbBack, gsQuit}}) {
    for (const bool joystickMode : {false, true}) {
      TPlayHarness h;
      h.Start(FloorStage());
      h.WaitForDoor();
      h.S.JoystickMode = joystickMode;
      kesh_test::Headless(*h.form).SetJoystick(PadHolding(Button(button)));
      h.Tick();
      EXPECT_EQ(h.S.GameState, screen) << button << " " << joystickMode;
      h.Tick(5); // still held: no second press, no answer
      EXPECT_EQ(h.S.GameState, screen) << button << " " << joystickMode;
    }
  }
}

TEST(QuitQuestion, ThePadsBackConfirmsAndAnyOtherKeyOrButtonReturnsToPlay) {
  struct TCase {
    const char* what;
    TJoystickReading pad; // held after the question is asked
    std::uint32_t keys;   // or keyboard keys
    TGameState after;
  };
  const TCase cases[] = {
      {"the pad's A", PadHolding(Button(pbA)), 0, gsPlay},
      {"the pad's B", PadHolding(Button(pbB)), 0, gsPlay},
      {"the pad's Start", PadHolding(Button(pbStart)), 0, gsPlay},
      {"the stick", PadHolding(0, -1000), 0, gsPlay},
      {"the Pause key", PadHolding(0), inPause, gsPlay},
      {"the pad's Back", PadHolding(Button(pbBack)), 0, gsGameOver},
      {"the Quit key", PadHolding(0), inQuit, gsGameOver},
  };
  for (const TCase& c : cases) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    h.WaitForDoor();
    h.Press(inQuit);
    // The released frame separates question from answer; without it the Quit key case would still
    // be in the press that asked.
    h.Tick(); // Quit released
    ASSERT_EQ(h.S.GameState, gsQuit) << c.what;
    const int x = p.PosX;
    kesh_test::Headless(*h.form).SetJoystick(c.pad);
    // In the pad cases the keys are 0, so this runs one frame with only the pad speaking.
    h.Press(c.keys);
    EXPECT_EQ(static_cast<int>(h.S.GameState), static_cast<int>(c.after)) << c.what;
    // The stick pushed left is the telling case, since the same push walks the player once play
    // has resumed.
    EXPECT_EQ(p.PosX, x) << c.what << ": the answer's frame does not move the player";
    if (c.after == gsPlay) {
      // This differs from leaving the pause, where the frame of the key is not presented at all.
      EXPECT_EQ(h.Texts("REALLY QUIT???").size(), 1u) << c.what; // the answer's frame is still drawn
    }
  }
}

TEST(QuitQuestion, IsIgnoredWhileThePlayerCannotActButPauseIsNot) {
  struct TCase {
    const char* what;
    // A pointer to member lets one loop body set whichever timer the case names.
    std::uint8_t TPlayer::*timer; // null: the start door is still open
    std::uint8_t value;
  };
  for (const TCase c : {TCase{"door", nullptr, 0}, TCase{"stunned", &TPlayer::StunTimer, 100},
                        TCase{"empty weapon", &TPlayer::NoAmmoTimer, 15}}) {
    TPlayHarness h;
    TPlayer& p = h.Start(FloorStage());
    if (c.timer != nullptr) {
      h.WaitForDoor();
      // The timer is written directly instead of being brought about by a hit or an empty shot.
      // Its value must outlast the four frames up to the check: three of waiting and one with Quit
      // pressed.
      p.*c.timer = c.value;
    }
    h.Tick(3);
    h.Press(inQuit);
    EXPECT_EQ(h.S.GameState, gsPlay) << c.what;
    // The same blocked player can still be paused, so the refusal belongs to the question and not
    // to input as a whole.
    h.Press(inPause);
    EXPECT_EQ(h.S.GameState, gsPause) << c.what;
  }
}

TEST(FrozenStage, BothScreensShowBothKeysOverOpaqueSlotsAndTheScore) {
  struct TCase {
    std::uint32_t key;
    // The state as its number, 22 for the pause and 23 for the question.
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
    // The press frame was still drawn as play, so the frozen screen is first seen one frame later.
    h.Tick();
    ASSERT_EQ(h.Texts(c.text).size(), 1u) << c.text;
    // The score is padded with zeros to six digits, 4711 becoming 004711.
    EXPECT_EQ(h.Texts("004711").size(), 1u) << c.text;
    int slots = 0, silver = 0, golden = 0;
    for (const TDrawCall& call : h.LastFrame().calls) {
      // Slots and keys share image 6, so colour, place and pattern tell them apart: pattern 0 at x
      // 620 is the silver key, pattern 1 at x 700 the golden one.
      if (call.list != h.form->Imagelistmonster.Name() || call.image != 6) continue;
      EXPECT_EQ(call.blend, bmNormal);
      EXPECT_FALSE(call.additive);
      if (call.color == OmegaColor(55, 55, 0, 255)) ++slots;
      if (call.color == clWhite && call.x == 620 && call.y == 405 && call.pattern == 0) ++silver;
      if (call.color == clWhite && call.x == 700 && call.y == 405 && call.pattern == 1) ++golden;
    }
    EXPECT_EQ(slots, 2) << c.text;
    EXPECT_EQ(silver, 1) << c.text;
    EXPECT_EQ(golden, 1) << c.text;
  }
}
