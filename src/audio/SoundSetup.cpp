// Start-up of the sound effects, music and speech: the lists, their files and the sound device.
#include "audio/AudioFiles.h"
#include "engine/RecordingAudio.h"
#include "form/KeshForm.h"

namespace {
// Headless runs keep sound time by the frames shown at the default 55 per second, so a run
// records the same plays whatever the machine's speed.
constexpr double kHeadlessFramesPerSecond = 55.0;
} // namespace

void TKeshForm::InitializeSound() {
  if (!KeshAudio) {
    if (KeshScreen.Backend().Headless())
      KeshAudio = std::make_unique<TRecordingAudio>(
          [this] { return static_cast<double>(KeshScreen.FramesPresented()) / kHeadlessFramesPerSecond; });
    else
      KeshAudio = CreateMixerAudio();
  }
  Keshsound.Initialize(*KeshAudio);
  Keshsound.AudioPaths.clear();
  for (int n = 0; n < 16; ++n) Keshsound.AddAudioPath({std::to_string(n), apt3D, true, 16});
  Keshsound.SoundList.clear();
  for (const TAudioFile& sound : kSoundFiles) Keshsound.Add(sound.name, RequireAsset(sound.file)).Load();
}

void TKeshForm::InitializeMedia() {
  struct TMediaList {
    TOmegaMultimedia& list;
    const TAudioFile* files;
    std::size_t count;
  };
  const TMediaList lists[] = {{KeshMultimedia, kMusicFiles.data(), kMusicFiles.size()},
                              {KeshSpeech, kSpeechFiles.data(), kSpeechFiles.size()}};
  for (const TMediaList& media : lists) {
    media.list.Media.clear();
    for (std::size_t i = 0; i < media.count; ++i) media.list.Add(media.files[i].name, AssetPath(media.files[i].file));
    try {
      media.list.Initialize(*KeshAudio);
    } catch (const TOmegaAudioError&) {
      S.MediaProblem = true; // the menu warns; the game goes on without this list
    }
  }
}
