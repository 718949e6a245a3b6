// Virtual-key conversion, the menu input tests, the switch between keyboard and joystick, the pad's buttons
// and its mapping files.
#include <gtest/gtest.h>

#include "engine/PadButtons.h"
#include "frontend/VirtualKeys.h"
#include "support/KeshFixture.h"

using kesh_test::Headless;
using kesh_test::MakeHeadlessForm;
using kesh_test::TTempFolder;

// Follows input from a key or pad button to the menu tests that read it. After the virtual-key
// conversion, the menu tests build a configured form with InputForm, set raw states on the
// headless backend, and call Poll, which turns them into the bits that MenuUpPressed and its
// siblings look at. A press shows only in the poll where the key goes down, so a release needs a
// poll of its own before the next press counts. The last tests check the pad's button names and
// bits, and the order of the controller mapping files.
TEST(VirtualKeys, ConvertTheTabledKeys) {
  const std::pair<int, int> cases[] = {
      {8, 14},   {13, 28},  {27, 1},   {32, 57},  {33, 201}, {46, 211}, {48, 11},  {49, 2},
      {57, 10},  {65, 30},  {77, 50},  {90, 44},  {91, 219}, {93, 221}, {96, 82},  {105, 73},
      {106, 55}, {111, 181}, {112, 59}, {121, 68}, {122, 87}, {123, 88}, {144, 69}, {145, 70},
      {160, 42}, {163, 157}, {165, 184}, {186, 26}, {192, 39}, {219, 12}, {222, 40},
  };
  for (const auto& [vk, code] : cases) {
    const auto converted = VirtualKeyToKeyboardCode(vk);
    // Stops the test before the next line reads an empty optional, which would be undefined
    // behaviour.
    ASSERT_TRUE(converted.has_value()) << vk;
    EXPECT_EQ(*converted, code) << vk;
  }
}

// Covers gaps inside the table as well as values below 0 and above 255. The answer must be an
// empty optional, not code 0.
TEST(VirtualKeys, CodesOutsideTheTableHaveNoKey) {
  for (int vk : {-1, 0, 1, 10, 19, 47, 58, 64, 94, 108, 124, 146, 185, 193, 218, 223, 255, 256, 1000})
    EXPECT_FALSE(VirtualKeyToKeyboardCode(vk).has_value()) << vk;
}

namespace {
// Gives a form with its screen initialised and its keys read from the given ini text; an empty
// text leaves the default keys.
std::unique_ptr<TKeshForm> InputForm(const TTempFolder& home, const char* ini = "") {
  home.WriteFile("Keshvale.ini", ini);
  auto form = MakeHeadlessForm();
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // a form.
  EXPECT_TRUE(form->KeshScreen.Initialize());
  form->S.ProgramFolder = home.Path();
  form->ReadConfiguration();
  return form;
}

// Stands for one frame of input. Pressed bits come from comparing with the previous poll, so how
// often this is called decides what counts as a press.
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
  // The release has to be polled; setting the key up and down again between two polls would look
  // like one long hold.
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
    // Without a polled release the previous case's key would still be held.
    Headless(*form).ReleaseAllKeys();
    Poll(*form);
    Headless(*form).SetKey(pressed.key, true);
    Poll(*form);
    // Checks all 25 pairs of key and test, so a test that also reacts to a neighbour's bit fails.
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
  // The whole state is 0, so the digit 1 is not merely off Fire but assigned to no entry at all.
  EXPECT_EQ(form->KeshInput.Keyboard.InputState, 0u);
  Headless(*form).SetKey(28, true); // Enter
  Poll(*form);
  // The digit 1 is still held here; Enter alone makes the new press.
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
  // Bits 6 and 10 are the entries for Quit and Pause, which stay on the keyboard in either mode.
  EXPECT_TRUE(form->KeshInput.Keyboard.InputPressed & (1u << 6));
  EXPECT_TRUE(form->KeshInput.Keyboard.InputPressed & (1u << 10));

  TJoystickReading stick;
  stick.present = true;
  // Far outside the dead zone, which ends at 20, so it counts as a full push down.
  stick.y = 1000;      // pushed down
  // The lowest button bit is button 1, which arrives as input bit 4, the same bit as the
  // keyboard's Fire 1.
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
  // Virtual key 8 is Backspace, so entry 6 no longer holds Escape. With the default keys, Escape
  // would set bits 6 and 30 together and the exact comparison below would fail.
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

TEST(MenuInput, InKeyboardModeThePadDrivesTheMenusBesideTheKeyboard) {
  TTempFolder home;
  auto form = InputForm(home);
  struct TCase {
    const char* what;
    int key; // keyboard code held, or 0
    TJoystickReading pad;
    bool down, fire;
  };
  // The pad is attached in every row, also in the keyboard rows, so these show that a resting pad
  // does not block the keys. Button B sets the Fire 2 bit, which the menus do not take as Fire.
  const TCase cases[] = {
      {"pad stick down", 0, {true, 0, 1000, 0}, true, false},
      {"pad A", 0, {true, 0, 0, 1u << pbA}, false, true},
      {"pad B is no Fire", 0, {true, 0, 0, 1u << pbB}, false, false},
      {"keyboard down", 208, {true, 0, 0, 0}, true, false},
      {"keyboard Fire 1", 2, {true, 0, 0, 0}, false, true},
  };
  for (const TCase& c : cases) {
    Headless(*form).ReleaseAllKeys();
    // The pad returns to rest together with the keys, and the poll after it clears the old bits,
    // so each row begins with a fresh press.
    Headless(*form).SetJoystick({true, 0, 0, 0});
    Poll(*form);
    if (c.key) Headless(*form).SetKey(c.key, true);
    Headless(*form).SetJoystick(c.pad);
    Poll(*form);
    EXPECT_EQ(form->MenuDownPressed(), c.down) << c.what;
    EXPECT_EQ(form->MenuFirePressed(), c.fire) << c.what;
  }
}

TEST(PadButtons, EachHasItsNameInOrderAndTheNamesReadBack) {
  int expected = 0;
  for (const TPadButtonName& b : kPadButtonNames) {
    // A button's value must equal its place in the table, so reordering either one alone fails
    // here.
    EXPECT_EQ(b.button, expected++) << b.name;
    EXPECT_EQ(PadButtonFromName(b.name), b.button) << b.name;
  }
  // The directions take bits 0 to 3, so button 1 starts at bit 4 and button 7 lands on 7 + 3 = 10,
  // where the keyboard has Pause.
  EXPECT_EQ(PadButtonBit(pbA), 4);     // the joystick's button 1: Fire 1
  EXPECT_EQ(PadButtonBit(pbB), 5);     // button 2: Fire 2
  EXPECT_EQ(PadButtonBit(pbStart), 10); // button 7: the Pause bit
  // Names match exactly: capitals, a trailing blank or an empty name find no button.
  for (const char* unknown : {"", "A", "start ", "button1"}) EXPECT_FALSE(PadButtonFromName(unknown)) << unknown;
}

TEST(ControllerMappings, TheFilesBesideTheContentAndInTheProgramFolderInThatOrder) {
  struct TCase {
    const char* what;
    bool inData, inProgram, sameFolder;
    int files;
  };
  const TCase cases[] = {
      {"none", false, false, false, 0},
      {"beside the content", true, false, false, 1},
      {"in the program folder", false, true, false, 1},
      {"both, the program folder's last", true, true, false, 2},
      {"one folder for both (portable), read once", true, true, true, 1},
  };
  for (const TCase& c : cases) {
    TTempFolder data, program;
    // With one folder for both, home is another name for data, so the second write below replaces
    // the first file and a single path must come back.
    const TTempFolder& home = c.sameFolder ? data : program;
    if (c.inData) data.WriteFile("gamecontrollerdb.txt", "# content\n");
    if (c.inProgram) home.WriteFile("gamecontrollerdb.txt", "# player\n");
    auto form = MakeHeadlessForm();
    form->DataFolder = data.Path();
    form->S.ProgramFolder = home.Path();
    const std::vector<std::string> files = form->ControllerMappingFiles();
    // Stops on a wrong count, so the indexing below cannot run past the end.
    ASSERT_EQ(static_cast<int>(files.size()), c.files) << c.what;
    if (c.files == 2) {
      EXPECT_EQ(files[0], data.Path() + "gamecontrollerdb.txt") << c.what;
      EXPECT_EQ(files[1], program.Path() + "gamecontrollerdb.txt") << c.what;
    }
    if (c.files == 1) {
      // In the shared case inData is true as well, so the expected path is the data folder's.
      EXPECT_EQ(files[0], (c.inData ? data : program).Path() + "gamecontrollerdb.txt") << c.what;
    }
  }
}
