// The seam between the sound and media components and a sound device: SDL_mixer, or a silent recorder.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by the sound and media components; the message is the text the game shows or logs.
class TOmegaAudioError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// How loud a voice plays: overall gain 0..1 and the share of each side 0..1.
struct TVoiceMix {
  float gain = 1, left = 1, right = 1;
  bool operator==(const TVoiceMix&) const = default;
};

// Clips are decoded sounds held in memory and played on voices (one clip per voice at a time);
// tracks are streamed, and only one track plays at a time. Ids are counted from 0.
class TAudioBackend {
public:
  virtual ~TAudioBackend() = default;

  virtual bool HasDevice() const = 0;
  virtual bool DecodesMp3() const = 0;

  // name is for diagnostics and the recording; throws TOmegaAudioError when the bytes are unreadable.
  // A clip's or a track's name is its file, which a backend may read again when it plays.
  virtual int LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
  virtual int LoadTrack(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;

  virtual int AddVoice() = 0;
  // Starts clip on voice from its beginning, replacing what the voice played; false when it cannot.
  virtual bool PlayClip(int voice, int clip, const TVoiceMix& mix) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual void SetVoiceMix(int voice, const TVoiceMix& mix) = 0;
  // The clip the voice is still sounding, or -1.
  virtual int VoiceClip(int voice) const = 0;

  virtual bool PlayTrack(int track, float gain) = 0;
  virtual void StopTrack() = 0;
  virtual void SetTrackGain(float gain) = 0;
  // The track still sounding, or -1.
  virtual int PlayingTrack() const = 0;
};

// SDL_mixer on the default device; without a device, a silent recorder on the wall clock.
std::unique_ptr<TAudioBackend> CreateMixerAudio();
