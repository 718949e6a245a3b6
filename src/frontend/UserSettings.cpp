// Reading and writing the settings that the game keeps in "Keshvale.ini", one row per key.
#include "frontend/UserSettings.h"

#include <string>

#include "frontend/IniFile.h"

namespace {
// The rules are applied on reading only, so a value outside its range in the file is mended in
// memory and not in the file.
enum class TRule {
  Low8,    // only the low 8 bits count (258 is 2)
  Percent, // 0..100, else the default
  Bool,    // 0 false, any other integer true
  Integer,
  PadButton, // a button's name (kPadButtonNames), kept as its TPadButton; an unknown name is the default
};

// For PadButton rows def holds the TPadButton as a number, while the file holds its name.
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
  // Tested before the keys, because the last return takes whatever is left as a key.
  if (setting >= setFirstPadButton) {
    const TPadAction& action = kPadActions[setting - setFirstPadButton];
    return {"USER INPUT", action.key, action.defaultButton, TRule::PadButton};
  }
  const TKeyAction& action = kKeyActions[setting - setFirstKey];
  return {"USER INPUT", action.key, action.defaultVirtualKey, TRule::Integer};
}

std::int32_t ReadRow(const TIniFile& ini, const TSettingRow& row) {
  if (row.rule == TRule::PadButton) {
    const std::optional<std::string> name = ini.Read(row.section, row.key);
    // A missing key, an unknown name and a button that may not be bound all end at the default.
    return name ? BindablePadButton(*name).value_or(static_cast<TPadButton>(row.def)) : row.def;
  }
  const std::int32_t v = ini.ReadInteger(row.section, row.key, row.def);
  switch (row.rule) {
  case TRule::Low8: return v & 0xFF;
  // Out of range means the default, not the nearest limit: a MusicVolume of 150 reads as 75.
  case TRule::Percent: return v >= 0 && v <= 100 ? v : row.def;
  case TRule::Bool: return v != 0 ? 1 : 0;
  case TRule::Integer:
  case TRule::PadButton: return v;
  }
  return v;
}

std::string ValueText(const TSettingRow& row, std::int32_t value) {
  // Indexes the name table directly, so the value must be a valid TPadButton.
  if (row.rule == TRule::PadButton) return kPadButtonNames[static_cast<std::size_t>(value)].name;
  return std::to_string(value);
}
} // namespace

// Null when the key action has no pad counterpart; callers have to check.
const TPadAction* PadActionOf(std::size_t keyAction) {
  for (const TPadAction& a : kPadActions)
    if (a.keyAction == keyAction) return &a;
  return nullptr;
}

std::optional<TPadButton> BindablePadButton(std::string_view name) {
  const std::optional<TPadButton> button = PadButtonFromName(name);
  if (button && PadButtonBindable(*button)) return button;
  return std::nullopt;
}

TUserSettings ReadUserSettings(const TIniFile& ini) {
  TUserSettings values{};
  for (std::size_t i = 0; i < kSettingCount; ++i) values[i] = ReadRow(ini, Row(i));
  return values;
}

// An empty ini has no keys, so each row falls back to its default by the same path as a real file.
TUserSettings DefaultUserSettings() { return ReadUserSettings(TIniFile()); }

void WriteUserSettings(TIniFile& ini, const TUserSettings& now) {
  // Compares with what the ini reads as now, so only changed settings are written. A key that is
  // absent stays absent while its setting equals the default, and a MusicVolume of 150 in the file
  // stays there while the setting is 75.
  const TUserSettings was = ReadUserSettings(ini);
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (now[i] == was[i]) continue;
    const TSettingRow row = Row(i);
    // Changes the ini object only; storing it is left to the caller.
    ini.Write(row.section, row.key, ValueText(row, now[i]));
  }
}
