// The sound-effect list: wave files loaded once, each played on a mixing channel of its own,
// placed in space around the listener by a 3-D position.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

class TOmegaSound3D;

enum TAudioPathType { apt3D, aptStereo };

// A group of mixing channels; sound items draw their channel from the pooled 3-D paths.
struct TAudioPath {
  std::string Name;
  TAudioPathType PathType = apt3D;
  bool Pooled = true;
  int Channels = 16;
};

// The listener sits at the origin looking along +Z, +X to the right, +Y down (screen axes);
// one unit is 100 pixels of the stage.
//  - Loudness: Volume / 100, times 1 / (1 + 0.35 (d - 1)) for a distance d beyond one unit, so a
//    creature at the 4-unit hearing limit still plays at half its level.
//  - Panning by X: p = X / max(d, 1) (the sine of the bearing), the far side fading linearly to a
//    quarter at |p| = 1 while the near side stays whole; a centred sound plays at full level on both.
TVoiceMix SpatialMix(float x, float y, float z, int volume);

class TSoundListItem {
public:
  TSoundListItem(TOmegaSound3D& owner, std::string name, std::string fileName);

  std::string Name;
  std::string FileName; // relative to the current directory
  int Volume = 100;     // 0..100
  float SoundPositionX = 0, SoundPositionY = 0, SoundPositionZ = 0;

  // Reads and decodes the file and takes a channel; throws TOmegaAudioError naming the file.
  void Load();
  bool Loaded() const { return clip_ >= 0; }
  // From the start, with the current position and volume; a playing item starts over.
  // Throws TOmegaAudioError "Error playing sound" when it cannot start.
  void Play();
  void Stop();
  bool IsPlaying() const;

private:
  TOmegaSound3D* owner_;
  int clip_ = -1;
  int voice_ = -1;
};

class TOmegaSound3D {
public:
  TOmegaSound3D() = default;
  TOmegaSound3D(const TOmegaSound3D&) = delete;
  TOmegaSound3D& operator=(const TOmegaSound3D&) = delete;

  std::deque<TSoundListItem> SoundList; // addressed by index
  std::vector<TAudioPath> AudioPaths;

  TSoundListItem& Add(const std::string& name, const std::string& fileName);
  void Initialize(TAudioBackend& backend);
  void AddAudioPath(const TAudioPath& path) { AudioPaths.push_back(path); }

  TAudioBackend* Backend() const { return backend_; }

private:
  friend class TSoundListItem;
  int TakeChannel(const std::string& forFile); // throws when the pooled paths are full

  TAudioBackend* backend_ = nullptr;
  int channelsTaken_ = 0;
};

// Reads a whole file; throws TOmegaAudioError naming it when that fails.
std::vector<std::uint8_t> ReadAudioFile(const std::string& fileName);
