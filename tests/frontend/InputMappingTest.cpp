// Virtual-key conversion, the menu input tests and the switch between keyboard and joystick.
#include <gtest/gtest.h>

#include "frontend/VirtualKeys.h"
#include "support/KeshFixture.h"

using kesh_test::Headless;
using kesh_test::MakeHeadlessForm;
using kesh_test::TTempFolder;

TEST(VirtualKeys, ConvertTheTabledKeys) {
  const std::pair<int, int> cases[] = {
      {8, 14},   {13, 28},  {27, 1},   {32, 57},  {33, 201}, {46, 211}, {48, 11},  {49, 2},
      {57, 10},  {65, 30},  {77, 50},  {90, 44},  {91, 219}, {93, 221}, {96, 82},  {105, 73},
      {106, 55}, {111, 181}, {112, 59}, {121, 68}, {122, 87}, {123, 88}, {144, 69}, {145, 70},
      {160, 42}, {163, 157}, {165, 184}, {186, 26}, {192, 39}, {219, 12}, {222, 40},
  };
  for (const auto& [vk, code] : cases) {
    const auto converted = VirtualKeyToKeyboardCode(vk);
    ASSERT_TRUE(converted.has_value()) << vk;
    EXPECT_EQ(*converted, code) << vk;
  }
}

TEST(VirtualKeys, CodesOutsideTheTableHaveNoKey) {
  for (int vk : {-1, 0, 1, 10, 19, 47, 58, 64, 94, 108, 124, 146, 185, 193, 218, 223, 255, 256, 1000})
    EXPECT_FALSE(VirtualKeyToKeyboardCode(vk).has_value()) << vk;
}

namespace {
std::unique_ptr<TKeshForm> InputForm(const TTempFolder& home, const char* ini = "") {
  home.WriteFile("Keshvale.ini", ini);
  auto form = MakeHeadlessForm();
  EXPECT_TRUE(form->KeshScreen.Initialize());
  form->S.ProgramFolder = home.Path();
  form->ReadConfiguration();
  return form;
}

void Poll(TKeshForm& form) { form.KeshInput.Update(); }
} // namespace

TEST(MenuInput, AHeldKeyPressesOnce) {
  TTempFolder home;
  auto form = InputForm(home);
  THeadlessBackend& keys = Headless(*form);
  keys.SetKey(208, true); // cursor down
  Poll(*form);
  EXPECT_TRUE(form->MenuDownPressed());
  EXPECT_FALSE(form->MenuUpPressed());
  for (int i = 0; i < 5; ++i) {
    Poll(*form);
    EXPECT_FALSE(form->MenuDownPressed());
  }
  keys.SetKey(208, false);
  Poll(*form);
  keys.SetKey(208, true);
  Poll(*form);
  EXPECT_TRUE(form->MenuDownPressed());
}

TEST(MenuInput, EachTestReadsItsOwnBit) {
  TTempFolder home;
  auto form = InputForm(home);
  struct TCase {
    int key;
    bool (TKeshForm::*test)() const;
  } cases[] = {{200, &TKeshForm::MenuUpPressed},   {208, &TKeshForm::MenuDownPressed},
               {203, &TKeshForm::MenuLeftPressed}, {205, &TKeshForm::MenuRightPressed},
               {2, &TKeshForm::MenuFirePressed}};
  for (const TCase& pressed : cases) {
    Headless(*form).ReleaseAllKeys();
    Poll(*form);
    Headless(*form).SetKey(pressed.key, true);
    Poll(*form);
    for (const TCase& other : cases)
      EXPECT_EQ((*form.*other.test)(), other.key == pressed.key) << pressed.key << " vs " << other.key;
  }
}

TEST(MenuInput, Fire11AsEnterLeavesTheDigitOneIdle) {
  TTempFolder home;
  auto form = InputForm(home, "[USER INPUT]\nFIRE11=13\n");
  Headless(*form).SetKey(2, true); // digit 1
  Poll(*form);
  EXPECT_FALSE(form->MenuFirePressed());
  EXPECT_EQ(form->KeshInput.Keyboard.InputState, 0u);
  Headless(*form).SetKey(28, true); // Enter
  Poll(*form);
  EXPECT_TRUE(form->MenuFirePressed());
}

TEST(MenuInput, JoystickModeSwitchesTheMenusToTheJoystick) {
  TTempFolder home;
  auto form = InputForm(home);
  EXPECT_FALSE(form->S.JoystickMode);
  form->ButtonInputClick();
  EXPECT_TRUE(form->S.JoystickMode);

  // The keyboard's arrows and fire no longer count, and with no joystick attached nothing moves;
  // Escape and P still reach the keyboard's set.
  Headless(*form).SetKey(208, true);
  Headless(*form).SetKey(2, true);
  Headless(*form).SetKey(1, true);
  Headless(*form).SetKey(25, true);
  Poll(*form);
  EXPECT_FALSE(form->MenuDownPressed());
  EXPECT_FALSE(form->MenuFirePressed());
  EXPECT_EQ(form->KeshInput.Joystick.InputState, 0u);
  EXPECT_TRUE(form->KeshInput.Keyboard.InputPressed & (1u << 6));
  EXPECT_TRUE(form->KeshInput.Keyboard.InputPressed & (1u << 10));

  TJoystickReading stick;
  stick.present = true;
  stick.y = 1000;      // pushed down
  stick.buttons = 1u;  // button 1
  Headless(*form).SetJoystick(stick);
  Poll(*form);
  EXPECT_TRUE(form->MenuDownPressed());
  EXPECT_TRUE(form->MenuFirePressed());

  form->ButtonInputClick();
  EXPECT_FALSE(form->S.JoystickMode);
}

TEST(MenuInput, EscapeAndLeftAltAreAnyKeyWhateverTheConfigurationAssigns) {
  // Quit moved off Escape: the fixed entries 30 and 31 still report both keys, as no movement or fire.
  TTempFolder home;
  auto form = InputForm(home, "[USER INPUT]\nQUIT=8\n");
  const struct {
    int key;
    std::uint32_t bit;
  } cases[] = {{1, 1u << 30}, {56, 1u << 31}};
  for (const auto& c : cases) {
    Headless(*form).ReleaseAllKeys();
    Poll(*form);
    Headless(*form).SetKey(c.key, true);
    Poll(*form);
    EXPECT_EQ(form->KeshInput.Keyboard.InputPressed, c.bit) << c.key;
    EXPECT_FALSE(form->MenuFirePressed() || form->MenuUpPressed() || form->MenuDownPressed() ||
                 form->MenuLeftPressed() || form->MenuRightPressed())
        << c.key;
  }
}
