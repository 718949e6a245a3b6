// Input mapping: virtual-key conversion, the menu input tests, the keyboard/joystick switch and the pad's buttons.
#include <algorithm>
#include <array>
#include <filesystem>

#include "core/InputBits.h"
#include "engine/ProgramFolder.h"
#include "form/KeshForm.h"
#include "frontend/VirtualKeys.h"

namespace {
// Turns raw keyboard and pad readings into the yes-or-no questions the screens ask. PollInput
// refreshes KeshInput, and the tests below it only read what that poll left, so a screen polls
// first and asks afterwards. The menu tests obey S.JoystickMode, while the quit, pause, back and
// skip tests read both devices in either mode. The key table serves the bindings: both conversions
// and the name lookup search it from the top, so row order decides which row wins when several
// share a code.
struct TKeyPair {
  int virtualKey;
  // Not unique: 16 and 160 both carry 42. Whether two bindings clash is therefore decided on this
  // code, as BindKey does, not on the virtual key.
  int keyboardCode;
  const char* name; // as the keys page shows it, in the menu font's characters
};

// Every virtual key the configuration may name. The punctuation rows follow the German
// layout's key positions (186, right of P, is keyboard code 26), and so do their names, spelt in
// the menu font's letters (UE for the key right of P).
constexpr TKeyPair kVirtualKeys[] = {
    {8, 14, "BACKSPACE"},
    {9, 15, "TAB"},
    {12, 76, "CLEAR"},
    {13, 28, "ENTER"},
    {16, 42, "SHIFT"},
    {17, 29, "CTRL"},
    {18, 56, "ALT"},
    {20, 58, "CAPS LOCK"},
    {27, 1, "ESCAPE"},
    {32, 57, "SPACE"},
    {33, 201, "PAGE UP"},
    {34, 209, "PAGE DOWN"},
    {35, 207, "END"},
    {36, 199, "HOME"},
    {37, 203, "LEFT"},
    {38, 200, "UP"},
    {39, 205, "RIGHT"},
    {40, 208, "DOWN"},
    {45, 210, "INSERT"},
    {46, 211, "DELETE"},
    {48, 11, "0"},
    {49, 2, "1"},
    {50, 3, "2"},
    {51, 4, "3"},
    {52, 5, "4"},
    {53, 6, "5"},
    {54, 7, "6"},
    {55, 8, "7"},
    {56, 9, "8"},
    {57, 10, "9"},
    {65, 30, "A"},
    {66, 48, "B"},
    {67, 46, "C"},
    {68, 32, "D"},
    {69, 18, "E"},
    {70, 33, "F"},
    {71, 34, "G"},
    {72, 35, "H"},
    {73, 23, "I"},
    {74, 36, "J"},
    {75, 37, "K"},
    {76, 38, "L"},
    {77, 50, "M"},
    {78, 49, "N"},
    {79, 24, "O"},
    {80, 25, "P"},
    {81, 16, "Q"},
    {82, 19, "R"},
    {83, 31, "S"},
    {84, 20, "T"},
    {85, 22, "U"},
    {86, 47, "V"},
    {87, 17, "W"},
    {88, 45, "X"},
    {89, 21, "Y"},
    {90, 44, "Z"},
    {91, 219, "LEFT WIN"},
    {92, 220, "RIGHT WIN"},
    {93, 221, "MENU"},
    {96, 82, "PAD 0"},
    {97, 79, "PAD 1"},
    {98, 80, "PAD 2"},
    {99, 81, "PAD 3"},
    {100, 75, "PAD 4"},
    {101, 76, "PAD 5"},
    {102, 77, "PAD 6"},
    {103, 71, "PAD 7"},
    {104, 72, "PAD 8"},
    {105, 73, "PAD 9"},
    {106, 55, "PAD *"},
    {107, 78, "PAD +"},
    {109, 74, "PAD -"},
    {110, 83, "PAD ."},
    {111, 181, "PAD /"},
    {112, 59, "F1"},
    {113, 60, "F2"},
    {114, 61, "F3"},
    {115, 62, "F4"},
    {116, 63, "F5"},
    {117, 64, "F6"},
    {118, 65, "F7"},
    {119, 66, "F8"},
    {120, 67, "F9"},
    {121, 68, "F10"},
    {122, 87, "F11"},
    {123, 88, "F12"},
    {144, 69, "NUM LOCK"},
    {145, 70, "SCROLL LOCK"},
    {160, 42, "LEFT SHIFT"},
    {161, 54, "RIGHT SHIFT"},
    {162, 29, "LEFT CTRL"},
    {163, 157, "RIGHT CTRL"},
    {164, 56, "LEFT ALT"},
    {165, 184, "RIGHT ALT"},
    {186, 26, "UE"},
    {187, 27, "+"},
    {188, 51, ","},
    {189, 53, "-"},
    {190, 52, "."},
    {191, 43, "HASH"},
    {192, 39, "OE"},
    {219, 12, "?"},
    {220, 41, "CARET"},
    {221, 13, "ACCENT"},
    {222, 40, "AE"},
};

// Logical input bits the menus test.
enum : int { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kFire1 = 4 };
} // namespace

// Empty for a virtual key without a row, so the result has to be tested before it is used.
std::optional<int> VirtualKeyToKeyboardCode(int virtualKey) {
  for (const TKeyPair& pair : kVirtualKeys)
    if (pair.virtualKey == virtualKey) return pair.keyboardCode;
  return std::nullopt;
}

// The first row with the code wins, so a sided key comes back as its general one: 42 gives 16, not
// 160, and 76 gives 12, not 101. Converting the answer back still yields the same code. The keys
// page ignores a pressed key that has no row, Escape aside.
std::optional<int> KeyboardCodeToVirtualKey(int keyboardCode) {
  for (const TKeyPair& pair : kVirtualKeys)
    if (pair.keyboardCode == keyboardCode) return pair.virtualKey;
  return std::nullopt;
}

// Null for a key without a row; the keys page then shows "NONE".
const char* VirtualKeyName(int virtualKey) {
  for (const TKeyPair& pair : kVirtualKeys)
    if (pair.virtualKey == virtualKey) return pair.name;
  return nullptr;
}

namespace {
bool Pressed(const TKeshForm& form, int bit) {
  const TOmegaInput& in = form.KeshInput;
  // Joystick mode shuts the keyboard out of the menu tests, but the other mode still lets the pad
  // in, so a pad can work the menus in both.
  const std::uint32_t pressed =
      form.S.JoystickMode ? in.Joystick.InputPressed : in.Keyboard.InputPressed | in.Joystick.InputPressed;
  return (pressed >> bit) & 1u;
}
} // namespace

bool TKeshForm::MenuFirePressed() const { return Pressed(*this, kFire1); }
bool TKeshForm::MenuUpPressed() const { return Pressed(*this, kUp); }
bool TKeshForm::MenuDownPressed() const { return Pressed(*this, kDown); }
bool TKeshForm::MenuLeftPressed() const { return Pressed(*this, kLeft); }
bool TKeshForm::MenuRightPressed() const { return Pressed(*this, kRight); }

std::vector<std::string> TKeshForm::ControllerMappingFiles() const {
  std::vector<std::string> files;
  // The data folder comes first, so its file precedes the program folder's in the result.
  for (const std::string& folder : {DataFolder, S.ProgramFolder}) {
    const std::string path = WithTrailingSeparator(folder) + "gamecontrollerdb.txt";
    std::error_code ec;
    const bool known = std::any_of(files.begin(), files.end(), [&](const std::string& f) {
      // Compares the files themselves, not the spelling of their paths, so two names for one
      // folder list its file once. With the error code passed in, a missing file counts as
      // different instead of throwing.
      return std::filesystem::equivalent(f, path, ec);
    });
    if (!known && std::filesystem::is_regular_file(path, ec)) files.push_back(path);
  }
  return files;
}

void TKeshForm::ButtonInputClick() { S.JoystickMode = !S.JoystickMode; }

void TKeshForm::PollInput() {
  KeshInput.Update();
  // Has to come before PadUsed is cleared below: outside joystick mode, PadUsed is what makes a
  // pulled pad count as lost.
  PadLost = KeshInput.PadPulled && (S.JoystickMode || S.PadUsed);
  if (KeshInput.PadPulled) S.PadUsed = false; // a pad plugged in later is in use once pressed
  if (KeshInput.Joystick.InputPressed != 0) S.PadUsed = true;
}

bool TKeshForm::PadPressed(TPadButton button) const {
  return (KeshInput.Joystick.InputPressed >> PadButtonBit(button)) & 1u;
}

std::uint32_t TKeshForm::PadPlayBits() const {
  const std::uint32_t held = KeshInput.Joystick.InputState;
  // Tests the untouched reading, not the result being built, so swapped bindings work: with Fire1
  // on B and Fire2 on A, holding A alone yields just inFire2.
  const auto bound = [&](std::size_t action) { return ((held >> PadButtonBit(PadBindings[action])) & 1u) != 0; };
  // A and B stand in the fire bits of their own; with the default binding this is the reading as it is.
  std::uint32_t bits = held & ~(inFire | inFire2);
  if (bound(kPadFire1)) bits |= inFire;
  if (bound(kPadFire2)) bits |= inFire2;
  return bits;
}

// Follows the player's pad binding, whereas BackPressed keeps to the fixed B and Back buttons, so
// rebinding quit leaves the menus' way back as it was.
bool TKeshForm::QuitPressed() const {
  return (KeshInput.Keyboard.InputPressed & inQuit) || PadPressed(PadBindings[kPadQuit]);
}
bool TKeshForm::PausePressed() const {
  return (KeshInput.Keyboard.InputPressed & inPause) || PadPressed(PadBindings[kPadPause]);
}
bool TKeshForm::PadBackPressed() const { return PadPressed(pbB) || PadPressed(pbBack); }
bool TKeshForm::BackPressed() const { return (KeshInput.Keyboard.InputPressed & inQuit) || PadBackPressed(); }
bool TKeshForm::SkipPressed() const { return BackPressed() || PadPressed(pbA) || PadPressed(pbStart); }

bool TKeshForm::AnyKeyPressed() const {
  return KeshInput.Keyboard.InputPressed != 0 || KeshInput.Joystick.InputPressed != 0;
}

bool TKeshForm::PlayInterrupted() const {
  // Losing the window's focus counts only when the player's setting asks for it; a lost pad counts
  // regardless.
  return PadLost || (S.PauseOnFocusLoss && !KeshInput.WindowFocused);
}

void TKeshForm::ClearInput() {
  // Both the held and the newly pressed bits go, on both devices; PadLost and PadUsed keep their
  // values.
  for (TInputDevice* device : {&KeshInput.Keyboard, &KeshInput.Joystick}) device->InputPressed = device->InputState = 0;
}
