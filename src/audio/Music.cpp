// Sound effects from the listener's place, the music chosen by screen, and the speech clips.
#include "form/KeshForm.h"

namespace {

constexpr int kNoTrack = -1;

// The rules in their order; a later rule that applies replaces the choice of an earlier one.
// playRoll is the random 0..3 that picks one of the four play tracks.
int TrackFor(TGameState gameState, TGameState resumeState, int playRoll) {
  int track = kNoTrack;
  if (gameState == gsSequence || gameState == gsIntro) track = 0;
  if (gameState == gsMenu || gameState == gsScoreTable) track = 1;
  if ((resumeState == gsPlay || resumeState == gsDemo) && gameState != gsSequence && gameState != gsScoreTable)
    track = 7; // leading into play
  if (gameState == gsGameOver) track = 6;
  if (gameState == gsPlay || gameState == gsDemo) track = 2 + playRoll;
  return track;
}

} // namespace

void TKeshForm::play_wav(TSoundIndex index) { PlaySoundAt(index, 0, 0, 0, S.SoundVolume); }

void TKeshForm::PlaySoundAt(TSoundIndex index, float x, float y, float z, int volume) {
  TSoundListItem& sound = Keshsound.SoundList.at(static_cast<std::size_t>(index));
  sound.SoundPositionX = x;
  sound.SoundPositionY = y;
  sound.SoundPositionZ = z;
  sound.Volume = volume;
  sound.Play();
}

void TKeshForm::PlayMusic(bool restart) {
  if (S.MusicSetting == 1) return;
  try {
    if (restart) {
      for (TMediaItem& track : KeshMultimedia.Media) {
        track.Stop();
        track.Audio.OmegaVolume = S.MusicVolume;
      }
    }
    // Drawn only when a play track is chosen, so other screens leave the generator alone.
    const bool play = S.GameState == gsPlay || S.GameState == gsDemo;
    const int chosen = TrackFor(S.GameState, S.ResumeState, play ? Random(4) : 0);
    if (chosen == kNoTrack) return;
    if (static_cast<std::size_t>(chosen) >= KeshMultimedia.Media.size())
      throw TOmegaAudioError("The music list is not open");
    TMediaItem& track = KeshMultimedia.Media[static_cast<std::size_t>(chosen)];
    if (!restart && track.Playing()) return;
    StopMusic();
    track.Audio.OmegaVolume = S.MusicVolume;
    track.Play();
  } catch (const TOmegaAudioError&) {
    S.MediaProblem = true; // the game goes on without this music
  }
}

void TKeshForm::StopMusic() {
  try {
    for (TMediaItem& track : KeshMultimedia.Media) track.Stop();
  } catch (const TOmegaAudioError&) {
    S.MediaProblem = true;
  }
}

void TKeshForm::PlaySpeech(int index) {
  try {
    TMediaItem& clip = KeshSpeech.Media.at(static_cast<std::size_t>(index));
    clip.Audio.OmegaVolume = S.SoundVolume; // speech follows the effects, not the music
    clip.Play();
  } catch (const std::exception&) {
    // The sequence goes on silently; its timing does not depend on the clip.
  }
}

void TKeshForm::StopSpeech() {
  try {
    for (TMediaItem& clip : KeshSpeech.Media) clip.Stop();
  } catch (const TOmegaAudioError&) {
    S.MediaProblem = true;
  }
}
