// The settings the game writes back into "Keshvale.ini": the options, the window and the key bindings.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

class TIniFile;

// One value each, read and written by the rows of kSettingRows (UserSettings.cpp).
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
  kSettingCount = setFirstKey + 8,
};
using TUserSettings = std::array<std::int32_t, kSettingCount>;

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

// Each value as the file gives it: a missing or unreadable one (no integer, out of its range) is
// its default.
TUserSettings ReadUserSettings(const TIniFile& ini);
TUserSettings DefaultUserSettings();
// Writes the values of `now` that differ from what ReadUserSettings(ini) gives; a key that already
// reads as its value keeps its line as it is (its spelling, "$26" or "0x26", included).
void WriteUserSettings(TIniFile& ini, const TUserSettings& now);
