// ReadConfiguration: the settings and key assignments of "Keshvale.ini", read once at start-up.
#include "form/KeshForm.h"
#include "frontend/IniFile.h"
#include "frontend/VirtualKeys.h"

namespace {
// The "USER INPUT" keys: virtual-key default and the Assigns entry (input bit) each drives.
struct TKeyAssignment {
  const char* key;
  int defaultVirtualKey;
  int entry;
};
constexpr TKeyAssignment kUserInput[] = {
    {"UP1", 38, 0},    {"DOWN1", 40, 1},  {"LEFT1", 37, 2}, {"RIGHT1", 39, 3},
    {"FIRE11", 49, 4}, {"FIRE12", 32, 5}, {"PAUSE", 80, 10}, {"QUIT", 27, 6},
};

std::uint8_t Low8(std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
} // namespace

void TKeshForm::ReadConfiguration() {
  const std::string path =
      ConfigurationFile.empty() ? S.ProgramFolder + "Keshvale.ini" : ConfigurationFile;
  const TIniFile ini = TIniFile::FromFile(path);
  const char* game = "Keshvale";

  S.DriverSetting = ini.ReadInteger(game, "Driver", 0);
  S.DetailLevel = Low8(ini.ReadInteger(game, "Detail", 2));
  S.MusicSetting = Low8(ini.ReadInteger(game, "Music", 0));
  S.GameSpeed = Low8(ini.ReadInteger(game, "Speed", 0));
  S.ColourDepthSetting = Low8(ini.ReadInteger(game, "Resolution", 3));
  S.FullScreenSetting = ini.ReadBool(game, "Fullscreen", true);
  S.VSyncSetting = ini.ReadBool(game, "VSync", false);
  S.ZBufferSetting = ini.ReadBool(game, "ZBuffer", true);
  S.OnlineSetting = ini.ReadBool(game, "Online", true);
  S.RenderModeSetting = ini.ReadInteger(game, "Rendermode", 0);
  S.ScalingSetting = ini.ReadInteger(game, "Scaling", 0);
  S.PauseOnFocusLoss = ini.ReadBool(game, "PauseOnFocusLoss", true);
  // The panel skins 1 and 2 are images 7 and 8 of the interface list.
  const std::int32_t skin = ini.ReadInteger(game, "Interface", 0);
  S.InterfaceImage = skin == 1 ? 7 : skin == 2 ? 8 : skin;

  const char* online = "ONLINE";
  S.ScoreServerHost = ini.ReadString(online, "Host", S.ScoreServerHost);
  S.ScoreServerPort = ini.ReadInteger(online, "Port", S.ScoreServerPort);
  S.UploadCheckMultiplier = ini.ReadInteger(online, "CheckMultiplier", S.UploadCheckMultiplier);
  S.ScoreServerTimeout = ini.ReadInteger(online, "Timeout", S.ScoreServerTimeout);

  for (const TKeyAssignment& a : kUserInput) {
    const std::int32_t virtualKey = ini.ReadInteger("USER INPUT", a.key, a.defaultVirtualKey);
    const std::optional<int> code = VirtualKeyToKeyboardCode(virtualKey);
    KeshInput.Assigns[static_cast<std::size_t>(a.entry)] = code.value_or(0);
    if (!code)
      LogException(path + ": [USER INPUT] " + a.key + "=" + std::to_string(virtualKey) +
                   " is no key this game knows; that input has no key");
  }
  KeshInput.Reinitialize();
}
