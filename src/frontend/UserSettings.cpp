// Reading and writing the settings that the game keeps in "Keshvale.ini", one row per key.
#include "frontend/UserSettings.h"

#include <string>

#include "frontend/IniFile.h"

namespace {
enum class TRule {
  Low8,    // only the low 8 bits count (258 is 2)
  Percent, // 0..100, else the default
  Bool,    // 0 false, any other integer true
  Integer,
};

struct TSettingRow {
  const char* section;
  const char* key;
  std::int32_t def;
  TRule rule;
};

// The options and the window in the game's own section, then the keys, all by their TSetting.
constexpr TSettingRow kOptionRows[setFirstKey] = {
    {"Keshvale", "Detail", 2, TRule::Low8},          {"Keshvale", "SoundVolume", 100, TRule::Percent},
    {"Keshvale", "MusicVolume", 75, TRule::Percent}, {"Keshvale", "Brightness", 100, TRule::Percent},
    {"Keshvale", "Joystick", 0, TRule::Bool},        {"Keshvale", "Fullscreen", 1, TRule::Bool},
    {"Keshvale", "Scaling", 0, TRule::Integer},      {"Keshvale", "WindowLeft", 0, TRule::Integer},
    {"Keshvale", "WindowTop", 0, TRule::Integer},    {"Keshvale", "WindowWidth", 0, TRule::Integer},
    {"Keshvale", "WindowHeight", 0, TRule::Integer},
};

TSettingRow Row(std::size_t setting) {
  if (setting < setFirstKey) return kOptionRows[setting];
  const TKeyAction& action = kKeyActions[setting - setFirstKey];
  return {"USER INPUT", action.key, action.defaultVirtualKey, TRule::Integer};
}

std::int32_t ReadRow(const TIniFile& ini, const TSettingRow& row) {
  const std::int32_t v = ini.ReadInteger(row.section, row.key, row.def);
  switch (row.rule) {
  case TRule::Low8: return v & 0xFF;
  case TRule::Percent: return v >= 0 && v <= 100 ? v : row.def;
  case TRule::Bool: return v != 0 ? 1 : 0;
  case TRule::Integer: return v;
  }
  return v;
}
} // namespace

TUserSettings ReadUserSettings(const TIniFile& ini) {
  TUserSettings values{};
  for (std::size_t i = 0; i < kSettingCount; ++i) values[i] = ReadRow(ini, Row(i));
  return values;
}

TUserSettings DefaultUserSettings() { return ReadUserSettings(TIniFile()); }

void WriteUserSettings(TIniFile& ini, const TUserSettings& now) {
  const TUserSettings was = ReadUserSettings(ini);
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (now[i] == was[i]) continue;
    const TSettingRow row = Row(i);
    ini.Write(row.section, row.key, std::to_string(now[i]));
  }
}
