// A play harness for the map screens and the demo: map, figure and menu images, the music list,
// stages and demo files written into its data folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "play/PlayHarness.h"

namespace demo_test {

// The overview map's fixture size: its top-left corner lies at (360 - 20, 270 - 15).
constexpr int OverviewWidth = 40, OverviewHeight = 30;

class TDemoRig : public play_test::TPlayHarness {
public:
  TDemoRig();

  // The stage as the files of environment / stage index (any of the forty).
  void WriteStage(const play_test::TFixtureStage& stage, int environment, int stageIndex);
  // The two demo files of a stage: input of frame i is input(i) (0 without), random pair i is
  // ((7 i + 3) mod 255, (i + 3) mod 10).
  void WriteDemo(int environment, int stageIndex, std::uint32_t (*input)(int) = nullptr);
  // A fixture stage and its demo files for each of the 28 demo stages.
  void WriteDemoStages(std::uint32_t (*input)(int) = nullptr);
  // Clears the demo record, loads the demo files of StagePath and expects the record back as it was.
  void ExpectReloadGivesBackTheRecord();
  // A new game at the stage, left in the stage map as StartStage leaves it.
  void EnterStageMap(int environment, int stageIndex);
  // The music track playing now (0..7), or -1.
  int Track() const;
  // Image draws of the last frame from one list (and image, when >= 0).
  std::vector<TDrawCall> Draws(const std::string& list, int image = -1) const;
  std::string Path(const std::string& relative) const { return data.Path() + relative; }
};

} // namespace demo_test
