// The sound backend over SDL_mixer: clips as chunks on mixing channels, tracks as the one music stream.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

#include "engine/AudioBackend.h"
#include "engine/AudioFileInfo.h"
#include "engine/RecordingAudio.h"

namespace {

int MixLevel(float share, int full) {
  const float clamped = share < 0 ? 0 : (share > 1 ? 1 : share);
  return static_cast<int>(clamped * static_cast<float>(full) + 0.5f);
}

class TMixerAudio : public TAudioBackend {
public:
  // Opens the device; Opened() tells whether that worked.
  TMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;
    decodesMp3_ = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return;
    Mix_AllocateChannels(0);
    opened_ = true;
  }

  ~TMixerAudio() override {
    if (opened_) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
      for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
      if (longChunk_) Mix_FreeChunk(longChunk_);
      if (music_) Mix_FreeMusic(music_);
      Mix_CloseAudio();
    }
    if (subsystem_) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  bool Opened() const { return opened_; }

  bool HasDevice() const override { return true; }
  bool DecodesMp3() const override { return decodesMp3_; }

  int LoadClip(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    // A long clip (a spoken sequence) is decoded from its file when it plays, and only the one played
    // last stays decoded; here a decoder is only opened on it, which is quick. The short ones, played
    // in the middle of play, are decoded now and stay ready.
    Mix_Chunk* chunk = nullptr;
    if (DecodedSize(bytes) > kKeptDecodedBytes) {
      Mix_Music* check = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (!check) throw TOmegaAudioError(name + ": " + Mix_GetError());
      Mix_FreeMusic(check);
    } else {
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (!chunk) throw TOmegaAudioError(name + ": " + Mix_GetError());
      if (chunk->alen > kKeptDecodedBytes) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
      }
    }
    chunks_.push_back(chunk);
    clipFiles_.push_back(name);
    return static_cast<int>(chunks_.size()) - 1;
  }

  int LoadTrack(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    // Tried here so that an unreadable track is known at once; while it plays the stream reads its file,
    // so that no track sits in memory, and only the track playing keeps a decoder.
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!music) throw TOmegaAudioError(name + ": " + Mix_GetError());
    Mix_FreeMusic(music);
    trackFiles_.push_back(name);
    return static_cast<int>(trackFiles_.size()) - 1;
  }

  int AddVoice() override {
    voiceClip_.push_back(-1);
    Mix_AllocateChannels(static_cast<int>(voiceClip_.size()));
    return static_cast<int>(voiceClip_.size()) - 1;
  }

  bool PlayClip(int voice, int clip, const TVoiceMix& mix) override {
    if (!ValidVoice(voice) || clip < 0 || clip >= static_cast<int>(chunks_.size())) return false;
    SetVoiceMix(voice, mix); // before the start, so no sample plays at the old level
    Mix_Chunk* chunk = Decoded(clip);
    if (!chunk || Mix_PlayChannel(voice, chunk, 0) != voice) return false;
    voiceClip_[static_cast<std::size_t>(voice)] = clip;
    return true;
  }

  void StopVoice(int voice) override {
    if (ValidVoice(voice)) Mix_HaltChannel(voice);
  }

  void SetVoiceMix(int voice, const TVoiceMix& mix) override {
    if (!ValidVoice(voice)) return;
    Mix_Volume(voice, MixLevel(mix.gain, MIX_MAX_VOLUME));
    Mix_SetPanning(voice, static_cast<Uint8>(MixLevel(mix.left, 255)), static_cast<Uint8>(MixLevel(mix.right, 255)));
  }

  int VoiceClip(int voice) const override {
    return ValidVoice(voice) && Mix_Playing(voice) ? voiceClip_[static_cast<std::size_t>(voice)] : -1;
  }

  bool PlayTrack(int track, float gain) override {
    if (track < 0 || track >= static_cast<int>(trackFiles_.size())) return false;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    track_ = -1;
    music_ = Mix_LoadMUS(trackFiles_[static_cast<std::size_t>(track)].c_str());
    if (!music_) return false;
    SetTrackGain(gain);
    if (Mix_PlayMusic(music_, 0) != 0) return false;
    track_ = track;
    return true;
  }

  void StopTrack() override { Mix_HaltMusic(); }
  void SetTrackGain(float gain) override { Mix_VolumeMusic(MixLevel(gain, MIX_MAX_VOLUME)); }
  int PlayingTrack() const override { return Mix_PlayingMusic() ? track_ : -1; }

private:
  static constexpr int kRate = 44100;
  static constexpr Uint32 kKeptDecodedBytes = 2 << 20; // about 12 s at 44.1 kHz, 16-bit stereo

  // The bytes a clip takes decoded for the device (44.1 kHz, 16-bit stereo), by its header; 0 when
  // the header does not tell.
  static double DecodedSize(const std::vector<std::uint8_t>& bytes) {
    try {
      return SoundFileSeconds(bytes) * kRate * 4;
    } catch (const TOmegaAudioError&) {
      return 0;
    }
  }

  Mix_Chunk* Decoded(int clip) {
    const auto at = static_cast<std::size_t>(clip);
    if (chunks_[at]) return chunks_[at];
    if (longClip_ != clip) {
      if (longChunk_) Mix_FreeChunk(longChunk_); // halts a voice still playing it
      longChunk_ = Mix_LoadWAV(clipFiles_[at].c_str());
      longClip_ = longChunk_ ? clip : -1;
    }
    return longChunk_;
  }

  bool ValidVoice(int voice) const { return voice >= 0 && voice < static_cast<int>(voiceClip_.size()); }

  bool subsystem_ = false;
  bool opened_ = false;
  bool decodesMp3_ = false;
  std::vector<Mix_Chunk*> chunks_; // null: a long clip, decoded when played
  std::vector<std::string> clipFiles_;
  Mix_Chunk* longChunk_ = nullptr;
  int longClip_ = -1;
  std::vector<std::string> trackFiles_;
  Mix_Music* music_ = nullptr; // the track last started
  std::vector<int> voiceClip_;
  int track_ = -1;
};

} // namespace

std::unique_ptr<TAudioBackend> CreateMixerAudio() {
  auto mixer = std::make_unique<TMixerAudio>();
  if (mixer->Opened()) return mixer;
  mixer.reset();
  // No sound device: the game runs silently, with sounds taking their real time to "play".
  const auto start = std::chrono::steady_clock::now();
  return std::make_unique<TRecordingAudio>(
      [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); },
      /*record=*/false);
}
