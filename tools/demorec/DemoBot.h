// The demo recorder's player: a bot that plays one stage in the real game while DemoRecording is set, collecting
// treasure and supplies along the stage checker's routes and shooting the monsters in its way, and the playback
// of a saved demo through the game's own demo path, both traced frame by frame.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Stage.h"

class TKeshForm;
class THeadlessBackend;

// The game started on the headless backend from the assets in `data`, with `home` as its program folder
// and its random generator seeded from `seed`; form is empty (and err told why) when start-up fails.
struct THeadlessGame {
  THeadlessBackend* keys = nullptr;
  std::unique_ptr<TKeshForm> form;
};
THeadlessGame StartHeadlessGame(const std::string& data, const std::string& home, std::uint32_t seed, std::ostream& err);

// The player after one frame of play: what a playback of the recording must reproduce.
struct TTrackPoint {
  std::int32_t demoFrame = 0, posX = 0, posY = 0, score = 0;
  int energy = 0, bullets = 0, rockets = 0, action = 0;
  bool operator==(const TTrackPoint&) const = default;
};
using TTrack = std::vector<TTrackPoint>;

struct TRecording {
  bool ok = false;
  std::string why;   // why the run failed
  TTrack track;      // every frame of play (GameState 1), the last one before the save left out
  int items = 0;     // items the bot went for and reached
  int shots = 0;     // bullets fired at monsters
  int lowestEnergy = 0;
};

// Records the demo of `stage` on a started headless form whose keyboard `keys` drives: a new game at the
// stage with DemoRecording set, played by a bot seeded with `seed` until the demo is full and saved
// (GameState 0), or until the run fails (the player dies, is hurt too much or gets stuck).
TRecording RecordDemo(TKeshForm& form, THeadlessBackend& keys, const TStage& stage, std::uint32_t seed);

// The saved demo of a stage played as the menu plays it: SetupDemo of that stage, the stage map and
// GameState 15 untouched until the demo ends; every frame of playback.
TTrack PlayBackDemo(TKeshForm& form, int environment, int stageIndex);

// "" when both tracks agree, else where they part.
std::string CompareTracks(const TTrack& recorded, const TTrack& played);
