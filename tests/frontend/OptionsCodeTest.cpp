// The options screen's values and the stage-code entry.
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "audio/AudioFiles.h"

using menu_test::TMenuRig;

namespace {
// Indexes into the form's OptionsButtons, in the order of the page. The underlying type lets them
// be used as indexes without a cast.
enum : std::size_t { kDetail, kSound, kMusic, kBrightness, kInput, kBack };

// Opens the page and puts the focus on one button, with a tick after each step so that the GUI
// takes it up before the focus is checked. The sounds are cleared last, so a test counts just
// those of its own keys.
void Options(TMenuRig& r, std::size_t button) {
  r.form->ButtonOptionsClick();
  r.Tick();
  r.form->FocusButton(r.form->OptionsButtons[button]);
  r.Tick();
  ASSERT_EQ(r.Focused(), r.form->OptionsButtons[button]->Id());
  r.ClearSounds();
}

// Counts since the last ClearSounds; other sounds are passed over.
int Beeps(const TMenuRig& r) {
  int n = 0;
  for (int s : r.Sounds()) n += s == sndBeep;
  return n;
}
} // namespace

// One step a frame: 30 frames take 50 to 80. Of the next 30, twenty reach 100 and ten change
// nothing and stay silent. The sounds are not cleared in between, so the second count is 30 + 20 =
// 50.
TEST(Options, HoldingRightOnSoundRaisesItEveryFrameWithABeepUpToAHundred) {
  TMenuRig r;
  Options(r, kSound);
  r.S.SoundVolume = 50;
  r.Hold(inRight);
  r.Tick(30);
  EXPECT_EQ(r.S.SoundVolume, 80);
  EXPECT_EQ(Beeps(r), 30);
  r.Tick(30);
  EXPECT_EQ(r.S.SoundVolume, 100) << "capped";
  EXPECT_EQ(Beeps(r), 50) << "no beep once it stops";
  EXPECT_EQ(r.form->OptionBars[1]->Position, 100);
}

// Covers plain steps and the stop at zero: 4 held Left for ten frames ends at 0 and does not wrap
// round, as an unsigned byte would if it were lowered further.
TEST(Options, HeldLeftAndRightMoveTheFocusedValueOnly) {
  struct TCase {
    std::size_t button;
    std::uint32_t key;
    int frames;
    // A pointer to the member, so that one loop body can set and read whichever value the case
    // names.
    std::uint8_t TKeshState::*value;
    int from, to;
  };
  const TCase cases[] = {
      {kMusic, inLeft, 10, &TKeshState::MusicVolume, 75, 65},
      {kMusic, inLeft, 10, &TKeshState::MusicVolume, 4, 0},
      {kBrightness, inLeft, 200, &TKeshState::Brightness, 100, 0},
      {kBrightness, inRight, 7, &TKeshState::Brightness, 90, 97},
      {kSound, inLeft, 3, &TKeshState::SoundVolume, 1, 0},
  };
  // A new rig for each case, so no value or held key carries over.
  for (const TCase& c : cases) {
    TMenuRig r;
    Options(r, c.button);
    r.S.*c.value = static_cast<std::uint8_t>(c.from);
    // Noted after the page is open and compared after the hold: the arrows also move the detail
    // level when its own button has the focus.
    const std::uint8_t detail = r.S.DetailLevel;
    r.Hold(c.key);
    r.Tick(c.frames);
    EXPECT_EQ(r.S.*c.value, c.to) << "button " << c.button << " from " << c.from;
    EXPECT_EQ(r.S.DetailLevel, detail);
  }
}

// Unlike the held arrows, which stop at the ends, a click past the top starts again at 0. The
// handlers are called directly, with neither the page open nor a tick run.
TEST(Options, ClickingWrapsEachValue) {
  TMenuRig r;
  r.S.SoundVolume = 100;
  r.ClearSounds();
  r.form->ButtonSoundClick();
  EXPECT_EQ(r.S.SoundVolume, 0);
  EXPECT_EQ(Beeps(r), 1) << "the beep comes before the wrap";
  r.S.MusicVolume = 100;
  r.form->ButtonMusicClick();
  EXPECT_EQ(r.S.MusicVolume, 0);
  // Starting from 99 shows that 100 is still reached and that the wrap comes with the click after
  // it.
  r.S.Brightness = 99;
  r.form->ButtonBrightnessClick();
  EXPECT_EQ(r.S.Brightness, 100);
  r.form->ButtonBrightnessClick();
  EXPECT_EQ(r.S.Brightness, 0);
  r.S.DetailLevel = 2;
  r.form->ButtonDetailClick();
  EXPECT_EQ(r.S.DetailLevel, 0);
}

// Detail takes one step for a press however long it lasts, where the volumes step each frame.
// Right at 2 stays at 2, ten frames of Left give 1, and two more presses end at 0 without wrapping
// to 2.
TEST(Options, DetailMovesOnePerPressAndStopsAtItsEnds) {
  TMenuRig r;
  Options(r, kDetail);
  r.S.DetailLevel = 2;
  r.Press(inRight);
  EXPECT_EQ(r.S.DetailLevel, 2);
  r.Hold(inLeft);
  r.Tick(10);
  EXPECT_EQ(r.S.DetailLevel, 1) << "a held key is one press";
  // A tick with no key down ends the long press, so that the next Left counts as a new one.
  r.Hold(0);
  r.Tick();
  r.Press(inLeft);
  r.Press(inLeft);
  EXPECT_EQ(r.S.DetailLevel, 0);
  EXPECT_EQ(r.form->OptionBars[0]->Position, 0);
  EXPECT_EQ(r.form->OptionBars[0]->Max, 2);
}

// Brightness 0 dims the picture to 155 in each channel, not to black. The frame is read three
// ticks after the page is left, so the tint is seen on the main menu.
TEST(Options, BrightnessTintsTheScreenAndStaysAfterLeaving) {
  TMenuRig r;
  Options(r, kBrightness);
  r.S.Brightness = 0;
  r.Tick();
  r.form->ButtonBackClick();
  r.Tick(3);
  EXPECT_EQ(r.S.GameState, gsMenu);
  const TFrameRecord& f = r.LastFrame();
  EXPECT_EQ(f.red, 155);
  EXPECT_EQ(f.green, 155);
  EXPECT_EQ(f.blue, 155);
}

TEST(Options, TheInputButtonSwitchesTheDeviceAndItsLabel) {
  TMenuRig r;
  Options(r, kInput);
  // Collects the label images drawn in the last frame. Comparing the whole list with one number
  // also shows that the other label is not drawn along with it.
  auto labels = [&] {
    std::vector<int> images;
    for (const TDrawCall& c : r.LastFrame().calls)
      if (c.list == "Imagelistmenu" && (c.image == 35 || c.image == 36)) images.push_back(c.image);
    return images;
  };
  EXPECT_EQ(labels(), std::vector<int>{36});
  r.Press(inFire);
  EXPECT_TRUE(r.S.JoystickMode);
  // One more tick, so that the last frame is one drawn after the switch.
  r.Tick();
  EXPECT_EQ(labels(), std::vector<int>{35});
}

// Buttons 0 to 2 are the up arrows of the three digits and 3 to 5 the down arrows. The clicks give
// 900, 901, 902, then 002 and 092.
TEST(StageCode, TheDigitArrowsTurnEachDigitWithWrap) {
  TMenuRig r;
  r.form->ButtonCodeClick();
  EXPECT_EQ(r.S.GameState, gsStageCode);
  EXPECT_EQ(r.form->EnteredCode, "000");
  const auto& d = r.form->CodeDigitButtons;
  r.ClickOn(*d[3]); // down under the first digit: 0 to 9
  r.ClickOn(*d[2]); // up over the third
  r.ClickOn(*d[2]);
  EXPECT_EQ(r.form->EnteredCode, "902");
  r.ClickOn(*d[0]); // 9 to 0
  r.ClickOn(*d[4]);
  EXPECT_EQ(r.form->EnteredCode, "092");
}

// The timer is lifted to 1000 if it is lower and otherwise left alone, so 3000 is not cut down. No
// tick runs between setting and reading it.
TEST(StageCode, ADigitRaisesTheTimerToAThousand) {
  TMenuRig r;
  r.form->ButtonCodeClick();
  r.S.ScreenTimer = 10;
  r.form->ButtonChangeCodeClick(*r.form->CodeDigitButtons[1]);
  EXPECT_EQ(r.S.ScreenTimer, 1000);
  r.S.ScreenTimer = 3000;
  r.form->ButtonChangeCodeClick(*r.form->CodeDigitButtons[1]);
  EXPECT_EQ(r.S.ScreenTimer, 3000);
}

TEST(StageCode, AKnownCodeStartsItsEnvironmentWithAFreshScore) {
  struct TCase {
    const char* code;
    int environment;
  };
  for (const TCase& c : {TCase{"000", 0}, TCase{"436", 7}}) {
    TMenuRig r;
    r.form->ButtonCodeClick();
    r.Tick();
    // A score other than zero, so that the reset is seen.
    r.S.CarriedScore = 500;
    r.form->EnteredCode = c.code;
    r.ClearSounds();
    r.ClickOn(*r.form->CodeButtons[0]);
    EXPECT_TRUE(r.Played(sndLock)) << c.code;
    EXPECT_EQ(r.S.NextEnvironment, c.environment);
    EXPECT_EQ(r.S.NextStageIndex, 0);
    EXPECT_EQ(r.S.CarriedScore, 0);
    EXPECT_EQ(r.S.GameState, 4) << "the stage map of the new stage";
    EXPECT_EQ(r.VisiblePage(), nullptr);
  }
}

TEST(StageCode, AWrongCodeOnlyClicksAndKeepsTheDigits) {
  TMenuRig r;
  r.form->ButtonCodeClick();
  r.Tick();
  r.form->EnteredCode = "123";
  r.ClearSounds();
  r.ClickOn(*r.form->CodeButtons[0]);
  EXPECT_TRUE(r.Played(sndSwitch));
  EXPECT_FALSE(r.Played(sndLock));
  EXPECT_EQ(r.form->EnteredCode, "123");
  EXPECT_EQ(r.S.GameState, gsStageCode);
}

// The code 384 is a known one, but its stage is not among the rig's, so the start fails after the
// code is accepted. The form must then be back on a working menu: the page visible, the first
// button focused, Down moving to the second, and a click there opening the options, state 9.
TEST(StageCode, AStageThatCannotStartBringsBackAMenuThatTakesTheMouseAndTheKeys) {
  TMenuRig r; // holds stages for the codes 000 and 436 only
  r.form->ButtonCodeClick();
  r.Tick();
  r.form->EnteredCode = "384";
  r.ClickOn(*r.form->CodeButtons[0]);
  ASSERT_EQ(r.S.GameState, gsMenu);
  EXPECT_EQ(r.VisiblePage(), r.form->MainMenuPage);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[0]->Id());
  r.Press(inDown);
  r.Tick();
  EXPECT_EQ(r.Focused(), r.form->MainMenuButtons[1]->Id()) << "the keys move the focus again";
  r.ClickOn(*r.form->MainMenuButtons[1]);
  EXPECT_EQ(r.S.GameState, 9) << "the mouse clicks a menu button again";
}

TEST(StageCode, TheDigitsAreDrawnInTheStageFont) {
  TMenuRig r;
  // The name given here is the one the recorded text calls are picked out by below.
  r.form->KeshStageFont.Bind(&r.form->ImageListFont, 2, "0123456789", "KeshStageFont");
  r.form->ButtonCodeClick();
  r.form->EnteredCode = "547";
  r.Tick();
  std::vector<std::pair<float, std::string>> digits;
  // Each digit is a text call of its own, 60 apart from x = 210. Three different digits would show
  // a swapped order, and comparing the whole list rules out further text in this font.
  for (const TDrawCall& c : r.LastFrame().calls)
    if (c.kind == TDrawCall::Kind::Text && c.list == "KeshStageFont") {
      digits.emplace_back(c.x, c.text);
      EXPECT_EQ(c.y, 170);
      EXPECT_EQ(c.blend, bmAlphaAdd);
    }
  EXPECT_EQ(digits, (std::vector<std::pair<float, std::string>>{{210, "5"}, {270, "4"}, {330, "7"}}));
}
