// Input mapping: virtual-key conversion, the menu input tests, the keyboard/joystick switch and the pad's buttons.
#include <algorithm>
#include <array>
#include <filesystem>

#include "core/InputBits.h"
#include "engine/ProgramFolder.h"
#include "form/KeshForm.h"
#include "frontend/VirtualKeys.h"

namespace {
struct TKeyPair {
  int virtualKey;
  int keyboardCode;
};

// Every virtual key the configuration may name. The punctuation rows follow the German
// layout's key positions (186, right of P, is keyboard code 26).
constexpr TKeyPair kVirtualKeys[] = {
    {8, 14},    {9, 15},    {12, 76},   {13, 28},   {16, 42},   {17, 29},   {18, 56},
    {20, 58},   {27, 1},    {32, 57},   {33, 201},  {34, 209},  {35, 207},  {36, 199},
    {37, 203},  {38, 200},  {39, 205},  {40, 208},  {45, 210},  {46, 211},  {48, 11},
    {49, 2},    {50, 3},    {51, 4},    {52, 5},    {53, 6},    {54, 7},    {55, 8},
    {56, 9},    {57, 10},   {65, 30},   {66, 48},   {67, 46},   {68, 32},   {69, 18},
    {70, 33},   {71, 34},   {72, 35},   {73, 23},   {74, 36},   {75, 37},   {76, 38},
    {77, 50},   {78, 49},   {79, 24},   {80, 25},   {81, 16},   {82, 19},   {83, 31},
    {84, 20},   {85, 22},   {86, 47},   {87, 17},   {88, 45},   {89, 21},   {90, 44},
    {91, 219},  {92, 220},  {93, 221},  {96, 82},   {97, 79},   {98, 80},   {99, 81},
    {100, 75},  {101, 76},  {102, 77},  {103, 71},  {104, 72},  {105, 73},  {106, 55},
    {107, 78},  {109, 74},  {110, 83},  {111, 181}, {112, 59},  {113, 60},  {114, 61},
    {115, 62},  {116, 63},  {117, 64},  {118, 65},  {119, 66},  {120, 67},  {121, 68},
    {122, 87},  {123, 88},  {144, 69},  {145, 70},  {160, 42},  {161, 54},  {162, 29},
    {163, 157}, {164, 56},  {165, 184}, {186, 26},  {187, 27},  {188, 51},  {189, 53},
    {190, 52},  {191, 43},  {192, 39},  {219, 12},  {220, 41},  {221, 13},  {222, 40},
};

// Logical input bits the menus test.
enum : int { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kFire1 = 4 };
} // namespace

std::optional<int> VirtualKeyToKeyboardCode(int virtualKey) {
  for (const TKeyPair& pair : kVirtualKeys)
    if (pair.virtualKey == virtualKey) return pair.keyboardCode;
  return std::nullopt;
}

namespace {
bool Pressed(const TKeshForm& form, int bit) {
  const TOmegaInput& in = form.KeshInput;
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
  for (const std::string& folder : {DataFolder, S.ProgramFolder}) {
    const std::string path = WithTrailingSeparator(folder) + "gamecontrollerdb.txt";
    std::error_code ec;
    const bool known = std::any_of(files.begin(), files.end(), [&](const std::string& f) {
      return std::filesystem::equivalent(f, path, ec);
    });
    if (!known && std::filesystem::is_regular_file(path, ec)) files.push_back(path);
  }
  return files;
}

void TKeshForm::ButtonInputClick() { S.JoystickMode = !S.JoystickMode; }

void TKeshForm::PollInput() {
  KeshInput.Update();
  PadLost = KeshInput.PadPulled && (S.JoystickMode || S.PadUsed);
  if (KeshInput.PadPulled) S.PadUsed = false; // a pad plugged in later is in use once pressed
  if (KeshInput.Joystick.InputPressed != 0) S.PadUsed = true;
}

bool TKeshForm::PadPressed(TPadButton button) const {
  return (KeshInput.Joystick.InputPressed >> PadButtonBit(button)) & 1u;
}

bool TKeshForm::QuitPressed() const { return (KeshInput.Keyboard.InputPressed & inQuit) || PadPressed(pbBack); }
bool TKeshForm::PausePressed() const { return (KeshInput.Keyboard.InputPressed & inPause) || PadPressed(pbStart); }
bool TKeshForm::PadBackPressed() const { return PadPressed(pbB) || PadPressed(pbBack); }
bool TKeshForm::BackPressed() const { return (KeshInput.Keyboard.InputPressed & inQuit) || PadBackPressed(); }
bool TKeshForm::SkipPressed() const { return BackPressed() || PadPressed(pbA) || PadPressed(pbStart); }

bool TKeshForm::AnyKeyPressed() const {
  return KeshInput.Keyboard.InputPressed != 0 || KeshInput.Joystick.InputPressed != 0;
}

bool TKeshForm::PlayInterrupted() const {
  return PadLost || (S.PauseOnFocusLoss && !KeshInput.WindowFocused);
}

void TKeshForm::ClearInput() {
  for (TInputDevice* device : {&KeshInput.Keyboard, &KeshInput.Joystick}) device->InputPressed = device->InputState = 0;
}
