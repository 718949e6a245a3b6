// The settings the game writes back into "Keshvale.ini": the options, the window, the key and pad bindings.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/PadButtons.h"

class TIniFile;

// The "USER INPUT" keys: the virtual-key default, the Assigns entry (input bit) each drives and
// the face (Imagelistmenu image) of its button on the keys page.
struct TKeyAction {
  const char* key;
  int defaultVirtualKey;
  int entry;
  int face;
};
inline constexpr std::array<TKeyAction, 8> kKeyActions = {{
    {"UP1", 38, 0, 40},
    {"DOWN1", 40, 1, 41},
    {"LEFT1", 37, 2, 42},
    {"RIGHT1", 39, 3, 43},
    {"FIRE11", 49, 4, 44},
    {"FIRE12", 32, 5, 45},
    {"PAUSE", 80, 10, 46},
    {"QUIT", 27, 6, 6},
}};

// The play actions a pad button is bound to, beside their "USER INPUT" key action (index into
// kKeyActions): the defaults are the pad's buttons of old, so a player who never rebinds plays as before.
// The menus keep the pad's own meaning (A chooses, B goes back) whatever is bound here.
struct TPadAction {
  const char* key; // its "USER INPUT" key; the value is a button's name as mapping files write it
  TPadButton defaultButton;
  std::size_t keyAction;
};
inline constexpr std::array<TPadAction, 4> kPadActions = {{
    {"PADFIRE1", pbA, 4},
    {"PADFIRE2", pbB, 5},
    {"PADPAUSE", pbStart, 6},
    {"PADQUIT", pbBack, 7},
}};

// The pad bindings' places in kPadActions.
enum : std::size_t { kPadFire1, kPadFire2, kPadPause, kPadQuit };

// One value each, read and written by the setting rows (UserSettings.cpp).
enum TSetting : std::size_t {
  setDetail,
  setSoundVolume,
  setMusicVolume,
  setBrightness,
  setJoystick,
  setFullscreen,
  setScaling,
  setWindowLeft,
  setWindowTop,
  setWindowWidth, // 0: no place kept, the window opens centred at the frame's size
  setWindowHeight,
  setFirstKey, // the eight "USER INPUT" keys, as virtual-key codes, in kKeyActions' order
  // the pad's four play buttons, as TPadButton, in kPadActions' order
  setFirstPadButton = setFirstKey + kKeyActions.size(),
  kSettingCount = setFirstPadButton + kPadActions.size(),
};
using TUserSettings = std::array<std::int32_t, kSettingCount>;

constexpr std::array<TPadButton, kPadActions.size()> DefaultPadBindings() {
  std::array<TPadButton, kPadActions.size()> buttons{};
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = kPadActions[i].defaultButton;
  return buttons;
}

// The stick and the d-pad move; every other button can be bound to a play action.
constexpr bool PadButtonBindable(TPadButton b) {
  return b != pbDpadUp && b != pbDpadDown && b != pbDpadLeft && b != pbDpadRight;
}
// The pad action bound beside a key action, or null (the four directions).
const TPadAction* PadActionOf(std::size_t keyAction);
// A "USER INPUT" pad value that names a button that can be bound.
std::optional<TPadButton> BindablePadButton(std::string_view name);

// Each value as the file gives it: a missing or unreadable one (no integer, out of its range) is
// its default.
TUserSettings ReadUserSettings(const TIniFile& ini);
TUserSettings DefaultUserSettings();
// Writes the values of `now` that differ from what ReadUserSettings(ini) gives; a key that already
// reads as its value keeps its line as it is (its spelling, "$26" or "0x26", included).
void WriteUserSettings(TIniFile& ini, const TUserSettings& now);
