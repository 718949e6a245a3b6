// Media lists for music and speech: compressed tracks opened at start-up, one playing at a time per list.
#pragma once
#include <deque>
#include <string>

#include "engine/AudioBackend.h"

class TOmegaMultimedia;
class TMediaItem;

// Where a list's items sound: the one music stream (streamed from memory), or a channel of the
// list's own with each item decoded whole (speech), so both kinds can play at once.
enum class TMediaOutput { Stream, Channel };

// Audio.OmegaVolume, 0..100: reading gives the value, assigning applies it at once to a playing item.
class TOmegaVolume {
public:
  explicit TOmegaVolume(TMediaItem& item) : item_(&item) {}
  TOmegaVolume& operator=(int volume);
  operator int() const { return value_; }

private:
  TMediaItem* item_;
  int value_ = 100;
};

class TMediaItem {
public:
  TMediaItem(TOmegaMultimedia& owner, std::string name, std::string fileName);
  TMediaItem(const TMediaItem&) = delete;
  TMediaItem& operator=(const TMediaItem&) = delete;

  std::string Name;
  std::string FileName; // relative to the current directory
  struct {
    TOmegaVolume OmegaVolume;
  } Audio;

  // From the start, once (no looping); throws TOmegaAudioError when the item cannot play.
  void Play();
  void Stop();
  bool Playing() const;
  bool Opened() const { return id_ >= 0; }

private:
  friend class TOmegaMultimedia;
  friend class TOmegaVolume;
  void Open();
  void ApplyVolume();

  TOmegaMultimedia* owner_;
  int id_ = -1; // clip or track of the backend
};

class TOmegaMultimedia {
public:
  explicit TOmegaMultimedia(TMediaOutput output) : output_(output) {}
  TOmegaMultimedia(const TOmegaMultimedia&) = delete;
  TOmegaMultimedia& operator=(const TOmegaMultimedia&) = delete;

  std::deque<TMediaItem> Media; // addressed by index

  TMediaItem& Add(const std::string& name, const std::string& fileName);
  // Opens every item in list order; throws TOmegaAudioError at the first that cannot be opened
  // (no MP3 decoder, a missing or unreadable file); the items opened so far stay usable.
  void Initialize(TAudioBackend& backend);

  TMediaOutput Output() const { return output_; }

private:
  friend class TMediaItem;
  TMediaOutput output_;
  TAudioBackend* backend_ = nullptr;
  int channel_ = -1;
};
