// Sound effects placed in space: loading, channels from the audio paths, and the 3-D mix.
#include "engine/OmegaSound3D.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// Turns list items into voices on the backend. Initialize comes first, because Load needs the
// backend; Load reads the file, claims a voice and decodes the clip, and Play works out a mix from
// the item's position and starts the clip on that voice. AudioPaths only limits how many voices
// can be claimed.
TVoiceMix SpatialMix(float x, float y, float z, int volume) {
  const float distance = std::sqrt(x * x + y * y + z * z);
  // Within one unit the max holds this at 1; at distance 3 it is 1 / 1.7, about 0.59.
  const float rolloff = 1.0f / (1.0f + 0.35f * std::max(0.0f, distance - 1.0f));
  // The floor of 1 avoids dividing by zero at the listener and softens panning close by: x = 0.5
  // alone gives 0.5, so left drops to 0.625.
  const float bearing = std::clamp(x / std::max(distance, 1.0f), -1.0f, 1.0f);
  TVoiceMix mix;
  mix.gain = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f * rolloff;
  mix.left = 1.0f - 0.75f * std::max(0.0f, bearing);
  mix.right = 1.0f - 0.75f * std::max(0.0f, -bearing);
  return mix;
}

std::vector<std::uint8_t> ReadAudioFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw TOmegaAudioError("Cannot open sound file " + fileName);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw TOmegaAudioError("Cannot read sound file " + fileName);
  return bytes;
}

TSoundListItem::TSoundListItem(TOmegaSound3D& owner, std::string name, std::string fileName)
    : Name(std::move(name)), FileName(std::move(fileName)), owner_(&owner) {}

void TSoundListItem::Load() {
  TAudioBackend* backend = owner_->backend_;
  if (!backend) throw TOmegaAudioError("Sound system not initialised for " + FileName);
  const std::vector<std::uint8_t> bytes = ReadAudioFile(FileName);
  // Claimed once and before decoding, so a reload or a retry after a failed decode reuses the same
  // voice.
  if (voice_ < 0) voice_ = owner_->TakeChannel(FileName);
  try {
    clip_ = backend->LoadClip(FileName, bytes);
  } catch (const TOmegaAudioError& e) {
    throw TOmegaAudioError("Cannot load sound file " + FileName + " (" + e.what() + ")");
  }
}

void TSoundListItem::Play() {
  TAudioBackend* backend = owner_->backend_;
  const TVoiceMix mix = SpatialMix(SoundPositionX, SoundPositionY, SoundPositionZ, Volume);
  // Tested left to right, so PlayClip is reached only with a backend and a loaded clip.
  if (!backend || clip_ < 0 || !backend->PlayClip(voice_, clip_, mix)) throw TOmegaAudioError("Error playing sound");
}

void TSoundListItem::Stop() {
  if (owner_->backend_ && voice_ >= 0) owner_->backend_->StopVoice(voice_);
}

bool TSoundListItem::IsPlaying() const {
  return owner_->backend_ && clip_ >= 0 && owner_->backend_->VoiceClip(voice_) == clip_;
}

TSoundListItem& TOmegaSound3D::Add(const std::string& name, const std::string& fileName) {
  return SoundList.emplace_back(*this, name, fileName);
}

void TOmegaSound3D::Initialize(TAudioBackend& backend) {
  backend_ = &backend;
  channelsTaken_ = 0;
}

int TOmegaSound3D::TakeChannel(const std::string& forFile) {
  // Summed afresh on each call, so paths added later count too: two pooled 3-D paths of 16 allow
  // 32 items.
  int capacity = 0;
  for (const TAudioPath& path : AudioPaths)
    if (path.PathType == apt3D && path.Pooled) capacity += std::max(0, path.Channels);
  if (channelsTaken_ >= capacity) throw TOmegaAudioError("No free 3D audio channel for " + forFile);
  ++channelsTaken_;
  return backend_->AddVoice();
}
