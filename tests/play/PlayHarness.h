// A form on the headless backend playing a small fixture stage, driven by held input bits frame by frame.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/InputBits.h"
#include "engine/HeadlessBackend.h"
#include "engine/RecordingAudio.h"
#include "form/KeshForm.h"
#include "play/Player.h"
#include "sim/RouteWalker.h"
#include "support/KeshFixture.h"

namespace play_test {

// A stage in the binary formats: all cells 0 but what a test sets; doors link as told.
struct TFixtureStage {
  std::vector<std::int32_t> tiles = std::vector<std::int32_t>(101 * 101, 0);
  std::array<std::uint8_t, 31> links{};
  void Set(int x, int y, std::int32_t v) { tiles[static_cast<std::size_t>(x * 101 + y)] = v; }
  // Cells x0..x1 of row y.
  void Row(int y, int x0, int x1, std::int32_t v) {
    for (int x = x0; x <= x1; ++x) Set(x, y, v);
  }
  void Column(int x, int y0, int y1, std::int32_t v) {
    for (int y = y0; y <= y1; ++y) Set(x, y, v);
  }
  // The three files under folder + basePath.
  void Write(const std::string& folder, const std::string& basePath) const;
};

// A floor of wall along row 10 of columns 1..20 with the start door at (5, 9).
TFixtureStage FloorStage();

class TPlayHarness {
public:
  TPlayHarness();

  kesh_test::TTempFolder data;
  std::unique_ptr<TKeshForm> form;
  TKeshState& S;
  TRecordingAudio* audio = nullptr;

  // Writes the stage as environment/stageIndex, starts it unmirrored and enters play with the
  // stage clock at 0, as the stage map leaves it.
  TPlayer& Start(const TFixtureStage& stage, int environment = 0, int stageIndex = 0);
  // Starts a stage of the game as built into the data folder, unmirrored, and enters play.
  TPlayer& StartBuilt(int environment, int stageIndex);
  // Runs until the start door has closed behind the player (it is free to act).
  void WaitForDoor();
  TPlayer& P() { return *S.Player; }

  // Keys held from now on: logical input bits of play.
  void Hold(std::uint32_t bits);
  void Tick(int frames = 1);
  // Ticks with the bits held, then releases them.
  void Press(std::uint32_t bits, int frames = 1);
  // Walks (Left or Right held) until the player stands between moves at the left edge of column x;
  // false when it does not get there within the frames allowed.
  bool WalkTo(int x, int maxFrames = 2000);
  // A route walker over this harness's keys and ticks.
  TRouteWalker Walker();

  // Sound-list items played since the last ClearSounds, by index.
  std::vector<int> Sounds() const;
  bool Played(int sound) const;
  void ClearSounds() { audio->ClearEvents(); }

  const TFrameRecord& LastFrame() const { return form->KeshScreen.LastFrame(); }
  // Text draws of the last presented frame with exactly this text.
  std::vector<TDrawCall> Texts(const std::string& text) const;

private:
  THeadlessBackend& backend_;
};

} // namespace play_test
