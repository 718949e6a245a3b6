// ReadConfiguration and SaveConfiguration: "Keshvale.ini", read once at start-up, written back when
// the player changes the options, the keys, the pad's buttons or the window.
#include "form/KeshForm.h"
#include "frontend/IniFile.h"
#include "frontend/UserSettings.h"
#include "frontend/VirtualKeys.h"

namespace {
// Keeps the lowest byte, so values outside 0 to 255 wrap instead of being clamped: 300 becomes 44
// and -1 becomes 255.
std::uint8_t Low8(std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
} // namespace

// A ConfigurationFile that is set wins. Otherwise the name is appended to ProgramFolder as it
// stands, so that folder has to end with its separator.
std::string TKeshForm::ConfigurationPath() const {
  return ConfigurationFile.empty() ? S.ProgramFolder + "Keshvale.ini" : ConfigurationFile;
}

// Values the player can change arrive through ReadUserSettings and stay in StartSettings; the
// remaining ones are read straight from the file with the defaults given here. Bad key or button
// entries are logged and do not stop the loading.
void TKeshForm::ReadConfiguration() {
  const std::string path = ConfigurationPath();
  const TIniFile ini = TIniFile::FromFile(path);
  const char* game = "Keshvale";
  StartSettings = ReadUserSettings(ini);

  S.DriverSetting = ini.ReadInteger(game, "Driver", 0);
  S.DetailLevel = Low8(StartSettings[setDetail]);
  S.MusicSetting = Low8(ini.ReadInteger(game, "Music", 0));
  S.GameSpeed = Low8(ini.ReadInteger(game, "Speed", 0));
  S.ColourDepthSetting = Low8(ini.ReadInteger(game, "Resolution", 3));
  S.FullScreenSetting = StartSettings[setFullscreen] != 0;
  S.VSyncSetting = ini.ReadBool(game, "VSync", false);
  S.ZBufferSetting = ini.ReadBool(game, "ZBuffer", true);
  S.OnlineSetting = ini.ReadBool(game, "Online", true);
  S.RenderModeSetting = ini.ReadInteger(game, "Rendermode", 0);
  S.ScalingSetting = StartSettings[setScaling];
  S.PauseOnFocusLoss = ini.ReadBool(game, "PauseOnFocusLoss", true);
  // The panel skins 1 and 2 are images 7 and 8 of the interface list.
  const std::int32_t skin = ini.ReadInteger(game, "Interface", 0);
  // Other numbers pass through unchanged, so 0 stays 0.
  S.InterfaceImage = skin == 1 ? 7 : skin == 2 ? 8 : skin;

  const char* online = "ONLINE";
  // The present values serve as defaults, so a key absent from the file leaves the server setting
  // as it was.
  S.ScoreServerHost = ini.ReadString(online, "Host", S.ScoreServerHost);
  S.ScoreServerPort = ini.ReadInteger(online, "Port", S.ScoreServerPort);
  S.UploadCheckMultiplier = ini.ReadInteger(online, "CheckMultiplier", S.UploadCheckMultiplier);
  S.ScoreServerTimeout = ini.ReadInteger(online, "Timeout", S.ScoreServerTimeout);

  // One index serves kKeyActions, KeyBindings and the settings from setFirstKey on, so all three
  // must keep the same order. The pad loop below relies on the same rule from setFirstPadButton
  // on.
  for (std::size_t i = 0; i < kKeyActions.size(); ++i) {
    const TKeyAction& a = kKeyActions[i];
    const std::int32_t virtualKey = StartSettings[setFirstKey + i];
    KeyBindings[i] = virtualKey;
    const std::string line = path + ": [USER INPUT] " + a.key + "=";
    // Text that is no number is reported first, together with the key used in its place. Only
    // otherwise is the key code itself looked up, so one entry logs at most one line.
    if (const std::optional<std::string> text = ini.Read("USER INPUT", a.key); text && !ParseIniInteger(*text))
      LogException(line + *text + " is no number; the key stays " + std::to_string(virtualKey));
    else if (!VirtualKeyToKeyboardCode(virtualKey))
      LogException(line + std::to_string(virtualKey) + " is no key this game knows; that input has no key");
  }
  for (std::size_t i = 0; i < kPadActions.size(); ++i) {
    const TPadAction& a = kPadActions[i];
    PadBindings[i] = static_cast<TPadButton>(StartSettings[setFirstPadButton + i]);
    if (const std::optional<std::string> text = ini.Read("USER INPUT", a.key); text && !BindablePadButton(*text))
      LogException(path + ": [USER INPUT] " + a.key + "=" + *text + " is no pad button this game binds; it stays " +
                   kPadButtonNames[PadBindings[i]].name);
  }
  ApplyKeyBindings();
  KeshInput.Reinitialize();
}

// Rewrites the entry of every action from KeyBindings. A virtual key without a keyboard code gives
// 0, which also clears the code that stood there before.
void TKeshForm::ApplyKeyBindings() {
  for (std::size_t i = 0; i < kKeyActions.size(); ++i)
    KeshInput.Assigns[static_cast<std::size_t>(kKeyActions[i].entry)] =
        VirtualKeyToKeyboardCode(KeyBindings[i]).value_or(0);
}

// Starts from the saved settings and overwrites only what the running game holds, so a value not
// touched here, such as the scaling, goes back as it was read.
TUserSettings TKeshForm::CurrentSettings(const TUserSettings& saved) const {
  TUserSettings now = saved;
  now[setDetail] = S.DetailLevel;
  now[setSoundVolume] = S.SoundVolume;
  now[setMusicVolume] = S.MusicVolume;
  now[setBrightness] = S.Brightness;
  now[setJoystick] = S.JoystickMode ? 1 : 0;
  for (std::size_t i = 0; i < kKeyActions.size(); ++i) now[setFirstKey + i] = KeyBindings[i];
  for (std::size_t i = 0; i < kPadActions.size(); ++i) now[setFirstPadButton + i] = PadBindings[i];
  const TBackend& window = KeshScreen.Backend();
  // Full screen or not is kept once the player switched it; --window and --fullscreen last one run.
  if (window.FullScreen() != KeshScreen.FullScreen) now[setFullscreen] = window.FullScreen() ? 1 : 0;
  // Without a window place to report, the four saved numbers stay.
  if (const std::optional<TWindowPlace> place = window.WindowPlace()) {
    now[setWindowLeft] = place->x;
    now[setWindowTop] = place->y;
    now[setWindowWidth] = place->width;
    now[setWindowHeight] = place->height;
  }
  return now;
}

// Reads the file again and lays the current settings over it, rather than writing from
// StartSettings. False means that the write failed; true also covers settings that are not to be
// kept and a file that needed no change.
bool TKeshForm::SaveConfiguration() {
  if (!KeepSettings) return true;
  const std::string path = ConfigurationPath();
  TIniFile ini = TIniFile::FromFile(path);
  // Taken before WriteUserSettings alters ini, since the comparison below decides whether to write
  // at all.
  const std::string before = ini.Text();
  WriteUserSettings(ini, CurrentSettings(ReadUserSettings(ini)));
  if (ini.Text() == before) return true; // nothing changed: the file is left as it is
  if (!ini.Save(path)) {
    TellSaveFailure(TSaveKind::Settings, path + ": the settings could not be saved");
    return false;
  }
  // Reached only after a successful write; the early returns above leave the flag alone.
  SaveFailureTold[static_cast<std::size_t>(TSaveKind::Settings)] = false;
  return true;
}
