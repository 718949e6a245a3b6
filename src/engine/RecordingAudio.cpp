// The silent, recording sound backend.
#include "engine/RecordingAudio.h"

#include <cstring>

#include "engine/AudioFileInfo.h"

TRecordingAudio::TRecordingAudio(std::function<double()> clock, bool record)
    : clock_(std::move(clock)), record_(record) {}

// Appends a sound and returns its index, which is the number PlayClip or PlayTrack later takes. A
// refused sound throws before anything is added, so earlier indices stay valid.
int TRecordingAudio::Load(std::vector<TSound>& into, const std::string& name, const std::vector<std::uint8_t>& bytes,
                          bool mp3) {
  // The size is checked first so that memcmp never reads past a short buffer. RIFF data is
  // accepted even while MP3 decoding is switched off.
  const bool wave = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
  if (!wave && !mp3) throw TOmegaAudioError("No decoder for " + name);
  into.push_back({name, SoundFileSeconds(bytes)});
  return static_cast<int>(into.size()) - 1;
}

int TRecordingAudio::LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return Load(clips_, name, bytes, decodesMp3_);
}

int TRecordingAudio::LoadTrack(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return Load(tracks_, name, bytes, decodesMp3_);
}

int TRecordingAudio::AddVoice() {
  voices_.emplace_back();
  return static_cast<int>(voices_.size()) - 1;
}

void TRecordingAudio::Record(TAudioEventKind kind, int voice, const std::string& name, const TVoiceMix& mix) {
  if (!record_) return;
  // Dropping the oldest event before adding one holds the queue at kKeptEvents.
  if (events_.size() == kKeptEvents) events_.pop_front();
  events_.push_back({kind, voice, name, mix, Now()});
}

bool TRecordingAudio::PlayClip(int voice, int clip, const TVoiceMix& mix) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || clip < 0 || clip >= static_cast<int>(clips_.size()))
    return false;
  TChannel& channel = voices_[static_cast<std::size_t>(voice)];
  // The end is fixed when the clip starts: a 2.5 second clip played at 10 ends at 12.5, and from
  // exactly 12.5 on the voice counts as silent. Whatever the voice was playing is replaced without
  // a Stop event.
  channel = {clip, Now() + clips_[static_cast<std::size_t>(clip)].seconds, mix};
  Record(TAudioEventKind::Play, voice, clips_[static_cast<std::size_t>(clip)].name, mix);
  return true;
}

void TRecordingAudio::StopVoice(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  TChannel& channel = voices_[static_cast<std::size_t>(voice)];
  // Asked before the sound is cleared, so a Stop is recorded only for a clip still sounding, not
  // for one that has run out by itself.
  const int sounding = Sounding(channel);
  if (sounding >= 0) Record(TAudioEventKind::Stop, voice, clips_[static_cast<std::size_t>(sounding)].name, channel.mix);
  channel.sound = -1;
}

void TRecordingAudio::SetVoiceMix(int voice, const TVoiceMix& mix) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  TChannel& channel = voices_[static_cast<std::size_t>(voice)];
  const int sounding = Sounding(channel);
  if (channel.mix == mix) return;
  // A silent voice keeps the new mix too, but no event is recorded, and the next PlayClip
  // overwrites it with its own.
  channel.mix = mix;
  if (sounding >= 0) Record(TAudioEventKind::Volume, voice, clips_[static_cast<std::size_t>(sounding)].name, mix);
}

int TRecordingAudio::VoiceClip(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return -1;
  return Sounding(voices_[static_cast<std::size_t>(voice)]);
}

bool TRecordingAudio::PlayTrack(int track, float gain) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return false;
  // The track's gain travels in a TVoiceMix with the other two values fixed at 1. SetTrackGain
  // builds the same form, so its comparison notices only a changed gain.
  const TVoiceMix mix{gain, 1, 1};
  track_ = {track, Now() + tracks_[static_cast<std::size_t>(track)].seconds, mix};
  Record(TAudioEventKind::Play, -1, tracks_[static_cast<std::size_t>(track)].name, mix);
  return true;
}

void TRecordingAudio::StopTrack() {
  const int sounding = Sounding(track_);
  if (sounding >= 0) Record(TAudioEventKind::Stop, -1, tracks_[static_cast<std::size_t>(sounding)].name, track_.mix);
  track_.sound = -1;
}

void TRecordingAudio::SetTrackGain(float gain) {
  const TVoiceMix mix{gain, 1, 1};
  if (track_.mix == mix) return;
  track_.mix = mix;
  const int sounding = Sounding(track_);
  if (sounding >= 0) Record(TAudioEventKind::Volume, -1, tracks_[static_cast<std::size_t>(sounding)].name, mix);
}

// Tracks do not loop here: once the length has passed by the clock this turns to -1, with no Stop
// event.
int TRecordingAudio::PlayingTrack() const { return Sounding(track_); }
