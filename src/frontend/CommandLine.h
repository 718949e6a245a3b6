// The game's command line: folders, window or full screen, help and version.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TGameOptions {
  std::string dataFolder;             // --data DIR
  std::string homeFolder;             // --home DIR
  std::optional<bool> fullScreen;     // --fullscreen / --window, the last one given
  std::optional<std::uint32_t> seed;  // --seed N: every random source seeded, as the runner's
  bool help = false, version = false;
};

// Throws std::invalid_argument with a one-line message for an unknown option or a missing folder.
TGameOptions ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();
