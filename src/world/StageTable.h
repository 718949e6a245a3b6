// The eight environments and their five stages: codes, sizes, file names, colours and wall decorations.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int EnvironmentCount = 8;
constexpr int StagesPerEnvironment = 5;
constexpr std::uint8_t BonusStageIndex = 2;

struct TEnvironmentInfo {
  const char* code;                // three-digit stage code
  std::array<std::uint8_t, 3> tint; // red, green, blue of background and gates
  std::int32_t decorFirst;         // decorated walls 200 + decorFirst ..
  std::int32_t decorCount;         // .. + decorCount - 1
};

inline constexpr std::array<TEnvironmentInfo, EnvironmentCount> Environments{{
    {"000", {125, 255, 125}, 0, 6},
    {"384", {255, 205, 205}, 5, 5},
    {"547", {255, 155, 155}, 9, 5},
    {"820", {255, 255, 105}, 12, 4},
    {"159", {205, 105, 255}, 16, 4},
    {"846", {255, 55, 55}, 18, 3},
    {"952", {225, 225, 55}, 21, 3},
    {"436", {55, 255, 205}, 24, 3},
}};
inline constexpr std::array<std::uint8_t, 3> BonusTint{105, 105, 105};

// Highest column and row index of a stage: 23 + 2e up to 31; every bonus stage 31 x 15.
constexpr std::uint8_t StageMaxX(int environment, int stageIndex) {
  if (stageIndex == BonusStageIndex) return 31;
  const int m = 23 + 2 * environment;
  return static_cast<std::uint8_t>(m > 31 ? 31 : m);
}
constexpr std::uint8_t StageMaxY(int environment, int stageIndex) {
  return stageIndex == BonusStageIndex ? 15 : StageMaxX(environment, stageIndex);
}

// Base path of a stage's three files as the game names its assets (see AssetPath): stages 1, 2, 4 and 5 are
// numbered 1..4 in their file names, the bonus stage has its own name.
inline std::string StageBasePath(int environment, int stageIndex) {
  const std::string world = std::to_string(environment + 1);
  if (stageIndex == BonusStageIndex) return "Level\\Kesh_Bonus_" + world;
  const int fileNumber = stageIndex < BonusStageIndex ? stageIndex + 1 : stageIndex;
  return "Level\\Kesh_" + world + std::to_string(fileNumber);
}
