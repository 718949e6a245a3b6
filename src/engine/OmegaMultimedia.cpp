// Music and speech items over the sound backend.
#include "engine/OmegaMultimedia.h"

#include <algorithm>

#include "engine/OmegaSound3D.h"

namespace {
// Plays media items through an audio backend, either as its one music track or as clips on a
// single voice kept by the owner. Initialize sets the backend and opens the items; playing one
// before that throws. Since the items share an output, each compares its id with what is sounding
// before it stops anything or changes the gain.
float Gain(int volume) { return static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f; }
} // namespace

TOmegaVolume& TOmegaVolume::operator=(int volume) {
  // Stored before ApplyVolume, which reads it back through the item; 130 is kept as 100.
  value_ = std::clamp(volume, 0, 100);
  item_->ApplyVolume();
  return *this;
}

TMediaItem::TMediaItem(TOmegaMultimedia& owner, std::string name, std::string fileName)
    : Name(std::move(name)), FileName(std::move(fileName)), Audio{TOmegaVolume(*this)}, owner_(&owner) {}

void TMediaItem::Open() {
  TAudioBackend& backend = *owner_->backend_;
  // Read outside the try block, so an error from reading the file keeps its own message.
  const std::vector<std::uint8_t> bytes = ReadAudioFile(FileName);
  try {
    id_ = owner_->output_ == TMediaOutput::Stream ? backend.LoadTrack(FileName, bytes) : backend.LoadClip(FileName, bytes);
  } catch (const TOmegaAudioError& e) {
    throw TOmegaAudioError("Cannot open media file " + FileName + " (" + e.what() + ")");
  }
}

void TMediaItem::Play() {
  TAudioBackend* backend = owner_->backend_;
  if (!backend || id_ < 0) throw TOmegaAudioError("Media file " + FileName + " is not open");
  const float gain = Gain(Audio.OmegaVolume);
  const bool started = owner_->output_ == TMediaOutput::Stream ? backend->PlayTrack(id_, gain)
                                                                : backend->PlayClip(owner_->channel_, id_, {gain, 1, 1});
  if (!started) throw TOmegaAudioError("Cannot play media file " + FileName);
}

void TMediaItem::Stop() {
  if (!Playing()) return; // another item of the list may be the one sounding
  if (owner_->output_ == TMediaOutput::Stream)
    owner_->backend_->StopTrack();
  else
    owner_->backend_->StopVoice(owner_->channel_);
}

bool TMediaItem::Playing() const {
  TAudioBackend* backend = owner_->backend_;
  if (!backend || id_ < 0) return false;
  const int sounding = owner_->output_ == TMediaOutput::Stream ? backend->PlayingTrack() : backend->VoiceClip(owner_->channel_);
  return sounding == id_;
}

void TMediaItem::ApplyVolume() {
  // A silent item only keeps its volume, and the next Play uses it.
  if (!Playing()) return;
  const float gain = Gain(Audio.OmegaVolume);
  if (owner_->output_ == TMediaOutput::Stream)
    owner_->backend_->SetTrackGain(gain);
  else
    owner_->backend_->SetVoiceMix(owner_->channel_, {gain, 1, 1});
}

TMediaItem& TOmegaMultimedia::Add(const std::string& name, const std::string& fileName) {
  return Media.emplace_back(*this, name, fileName);
}

void TOmegaMultimedia::Initialize(TAudioBackend& backend) {
  backend_ = &backend;
  // The voice is requested once and kept, so calling Initialize again does not add another.
  if (output_ == TMediaOutput::Channel && channel_ < 0) channel_ = backend.AddVoice();
  if (!backend.DecodesMp3()) throw TOmegaAudioError("No MP3 decoder installed");
  // An exception from Open ends the loop with later items unopened; a further call skips those
  // already open.
  for (TMediaItem& item : Media)
    if (!item.Opened()) item.Open();
}
