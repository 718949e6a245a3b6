// The stage-code page by keyboard and joystick: the focus on its own buttons, keys turning and typing digits, backing out.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "audio/AudioFiles.h"

using menu_test::TMenuRig;

namespace {
constexpr int kDikEnter = 28, kDikSpace = 57;

// Keys held for a frame, then released for one.
void Tap(TMenuRig& r, std::uint32_t bits) {
  r.Press(bits);
  r.Tick();
}

// The start page with its code button focused, then Fire: the page opened as a player opens it.
void OpenByKeys(TMenuRig& r) {
  r.Open(r.form->StartPage, 21, r.form->StartButtons[1]);
  Tap(r, inFire);
  ASSERT_EQ(r.S.GameState, gsStageCode);
}

void PressKey(TMenuRig& r, int dik) {
  r.Backend().SetKey(dik, true);
  r.Tick();
  r.Backend().SetKey(dik, false);
  r.Tick();
}

void Joystick(TMenuRig& r, TJoystickReading reading) {
  r.Backend().SetJoystick(reading);
  r.Tick();
  r.Backend().SetJoystick({true, 0, 0, 0});
  r.Tick();
}
} // namespace

TEST(StageCodeKeys, OpeningFocusesThePagesStartButtonSoFireStartsTheCodeShown) {
  TMenuRig r;
  OpenByKeys(r);
  EXPECT_EQ(r.Focused(), r.form->CodeButtons[0]->Id());
  EXPECT_EQ(r.form->EnteredCode, "000");
  r.ClearSounds();
  Tap(r, inFire);
  EXPECT_TRUE(r.Played(sndLock)) << "Fire starts the game instead of opening the page again";
  EXPECT_EQ(r.S.GameState, gsStageMap);
  EXPECT_EQ(r.S.NextEnvironment, 0);
}

TEST(StageCodeKeys, EnterAndSpaceStartTheCodeToo) {
  for (const int key : {kDikEnter, kDikSpace}) {
    TMenuRig r;
    OpenByKeys(r);
    r.form->EnteredCode = "436";
    PressKey(r, key);
    EXPECT_EQ(r.S.GameState, gsStageMap) << key;
    EXPECT_EQ(r.S.NextEnvironment, 7) << key;
  }
}

TEST(StageCodeKeys, ArrowsSelectAndTurnTheDigits) {
  struct TCase {
    std::vector<std::uint32_t> presses;
    const char* code;
  };
  const TCase cases[] = {
      {{inUp}, "100"},
      {{inDown}, "900"}, // 0 turns down to 9
      {{inRight, inUp, inUp}, "020"},
      {{inLeft, inDown}, "009"}, // Left from the first digit wraps to the last
      {{inRight, inRight, inRight, inUp}, "100"},
      {{inDown, inDown, inDown, inRight, inUp, inUp, inUp, inUp, inRight, inDown, inDown, inDown}, "747"},
  };
  for (const TCase& c : cases) {
    TMenuRig r;
    OpenByKeys(r);
    for (std::uint32_t bits : c.presses) Tap(r, bits);
    EXPECT_EQ(r.form->EnteredCode, c.code);
    EXPECT_EQ(r.S.GameState, gsStageCode);
    EXPECT_EQ(r.Focused(), r.form->CodeButtons[0]->Id()) << "the keys leave the focus on the start button";
  }
}

TEST(StageCodeKeys, TheSelectedDigitsArrowsAreLitAndAClickedArrowSelectsItsDigit) {
  TMenuRig r;
  OpenByKeys(r);
  const auto& d = r.form->CodeDigitButtons;
  auto lit = [&] {
    std::string columns;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(d[i]->Latched, d[i + 3]->Latched);
      columns += d[i]->Latched ? '1' : '0';
    }
    return columns;
  };
  EXPECT_EQ(lit(), "100");
  Tap(r, inRight);
  EXPECT_EQ(lit(), "010");
  r.ClickOn(*d[5]); // the third digit's down arrow
  EXPECT_EQ(lit(), "001");
  r.Backend().SetMouse({0, 0, false}); // the cursor off the arrows
  r.Tick();
  Tap(r, inUp);
  EXPECT_EQ(r.form->EnteredCode, "000") << "9 from the click, turned up to 0";
}

TEST(StageCodeKeys, TypedDigitsFillTheCodeAndTheDigitOneIsNoFire) {
  TMenuRig r;
  OpenByKeys(r);
  // The digit 1 is the default Fire key: typed, it is a digit.
  r.ClearSounds();
  r.Hold(inFire);
  r.Backend().TypeText("1");
  r.Tick();
  r.Hold(0);
  r.Backend().TypeText("59");
  r.Tick();
  EXPECT_EQ(r.form->EnteredCode, "159");
  EXPECT_FALSE(r.Played(sndSwitch)) << "no code was tried";
  r.Backend().TypeText("8");
  r.Tick();
  EXPECT_EQ(r.form->EnteredCode, "859") << "after the last digit the first comes again";
  EXPECT_EQ(r.S.GameState, gsStageCode);
}

TEST(StageCodeKeys, EscapeBacksOutToTheMainMenu) {
  TMenuRig r;
  OpenByKeys(r);
  Tap(r, inQuit);
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
}

TEST(StageCodeKeys, TheJoystickTurnsTheDigitsAndBacksOutWithItsSecondButton) {
  TMenuRig r;
  r.form->ButtonInputClick();
  ASSERT_TRUE(r.S.JoystickMode);
  r.Open(r.form->StartPage, 21, r.form->StartButtons[1]);
  Joystick(r, {true, 0, 0, 1}); // Fire
  ASSERT_EQ(r.S.GameState, gsStageCode);
  Joystick(r, {true, 1000, 0, 0});  // right
  Joystick(r, {true, 0, -1000, 0}); // up
  Joystick(r, {true, 0, -1000, 0});
  EXPECT_EQ(r.form->EnteredCode, "020");
  Tap(r, inUp); // the keyboard's arrows are not read now
  EXPECT_EQ(r.form->EnteredCode, "020");
  Joystick(r, {true, 0, 0, 2}); // the second button
  EXPECT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
}

TEST(StageCodeKeys, JoystickFireStartsAKnownCode) {
  TMenuRig r;
  r.form->ButtonInputClick();
  r.Open(r.form->StartPage, 21, r.form->StartButtons[1]);
  Joystick(r, {true, 0, 0, 1});
  r.form->EnteredCode = "436";
  Joystick(r, {true, 0, 0, 1});
  EXPECT_EQ(r.S.GameState, gsStageMap);
  EXPECT_EQ(r.S.NextEnvironment, 7);
}
