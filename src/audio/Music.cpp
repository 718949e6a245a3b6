// Sound effects from the listener's place, the music chosen by screen, and the speech clips.
#include "core/KeshForm.h"

namespace {

constexpr int kNoTrack = -1;

// The rules in their order; a later rule that applies replaces the choice of an earlier one.
// playRoll is the random 0..3 that picks one of the four play tracks.
int TrackFor(int gameState, int resumeState, int playRoll) {
  int track = kNoTrack;
  if (gameState == 24 || gameState == 25) track = 0;                                           // intro, sequences
  if (gameState == 0 || gameState == 6) track = 1;                                             // menu, score table
  if ((resumeState == 1 || resumeState == 15) && gameState != 24 && gameState != 6) track = 7; // leading into play
  if (gameState == 5) track = 6;                                                               // game over
  if (gameState == 1 || gameState == 15) track = 2 + playRoll;                                 // play, demo
  return track;
}

} // namespace

void TKeshForm::play_wav(int index) {
  TSoundListItem& sound = Keshsound.SoundList.at(static_cast<std::size_t>(index));
  sound.SoundPositionX = 0;
  sound.SoundPositionY = 0;
  sound.SoundPositionZ = 0;
  sound.Volume = S.SoundVolume;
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
    const bool play = S.GameState == 1 || S.GameState == 15;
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
