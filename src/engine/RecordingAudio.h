// A sound backend without a device: plays nothing, keeps time by a clock, and records the latest
// plays, stops and volume changes so that tests and the headless runner can tell what would have sounded.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

enum class TAudioEventKind { Play, Stop, Volume };

struct TAudioEvent {
  TAudioEventKind kind = TAudioEventKind::Play;
  int voice = -1;    // -1: the music track
  std::string name;  // the clip's or track's name
  TVoiceMix mix;     // for Play and Volume
  double time = 0;   // seconds of the clock
};

class TRecordingAudio : public TAudioBackend {
public:
  // Without a clock, time stands still until Advance moves it. Without `record` nothing is kept
  // (the stand-in for a missing sound device, which may run for hours).
  explicit TRecordingAudio(std::function<double()> clock = {}, bool record = true);

  void Advance(double seconds) { manualTime_ += seconds; }
  // Pretend the MP3 decoder is missing (as on a system without one).
  void SetDecodesMp3(bool decodes) { decodesMp3_ = decodes; }
  // The most recent events, oldest first: at most kKeptEvents, so a run of millions of frames keeps
  // a flat footprint while a test still reads everything since its last ClearEvents.
  static constexpr std::size_t kKeptEvents = 4096;
  const std::deque<TAudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  bool HasDevice() const override { return false; }
  bool DecodesMp3() const override { return decodesMp3_; }
  int LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
  int LoadTrack(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
  int AddVoice() override;
  bool PlayClip(int voice, int clip, const TVoiceMix& mix) override;
  void StopVoice(int voice) override;
  void SetVoiceMix(int voice, const TVoiceMix& mix) override;
  int VoiceClip(int voice) const override;
  bool PlayTrack(int track, float gain) override;
  void StopTrack() override;
  void SetTrackGain(float gain) override;
  int PlayingTrack() const override;

private:
  struct TSound {
    std::string name;
    double seconds = 0;
  };
  struct TChannel {
    int sound = -1;
    double endsAt = 0;
    TVoiceMix mix;
  };
  double Now() const { return clock_ ? clock_() : manualTime_; }
  int Sounding(const TChannel& channel) const { return channel.sound >= 0 && Now() < channel.endsAt ? channel.sound : -1; }
  int Load(std::vector<TSound>& into, const std::string& name, const std::vector<std::uint8_t>& bytes, bool mp3);
  void Record(TAudioEventKind kind, int voice, const std::string& name, const TVoiceMix& mix);

  std::function<double()> clock_;
  bool record_;
  double manualTime_ = 0;
  bool decodesMp3_ = true;
  std::vector<TSound> clips_, tracks_;
  std::vector<TChannel> voices_;
  TChannel track_;
  std::deque<TAudioEvent> events_;
};
