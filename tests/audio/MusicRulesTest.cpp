// Music chosen by screen, its restart rules and the music setting; speech and effects volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio/AudioRig.h"

using kesh_test::TAudioForm;

namespace {

// The states set before the call and the tracks that PlayMusic may then choose. It is a set
// because play may give a different track on each call, so only membership can be tested.
struct TMusicCase {
  int gameState, resumeState;
  std::set<int> tracks; // empty: no rule applies
};

// Neither state alone decides the track: ResumeState 1 stands here beside 24, 6, 4, 10, 5 and 1
// and gives track 0, 1, 7, 7, 6 or one of 2..5. A change to the rule order in PlayMusic shows up
// in these rows.
const TMusicCase kMusicCases[] = {
    {25, 0, {0}},          // intro
    {24, 1, {0}},          // a sequence before the next stage: not the stage-map track
    {24, 27, {0}},         // the sequence before the completion screen
    {0, 0, {1}},           // main menu
    {0, 6, {1}},           // back from the score table
    {6, 1, {1}},           // score table even with ResumeState 1
    {4, 1, {7}},           // stage map before a stage
    {4, 15, {7}},          // stage map before a demo
    {10, 1, {7}},          // the fade into a stage
    {5, 1, {6}},           // game over from play
    {5, 0, {6}},
    {1, 1, {2, 3, 4, 5}},  // play
    {15, 15, {2, 3, 4, 5}}, // demo playback
    {7, 6, {}},            // name entry
    {3, 0, {}},            // overview map
};

} // namespace

TEST(PlayMusic, ChoosesTheTrackOfTheScreen) {
  for (const TMusicCase& c : kMusicCases) {
    // A fresh rig for each row: a track left playing by the row before could otherwise hide a
    // missing start.
    TAudioForm rig;
    rig.form->S.GameState = static_cast<TGameState>(c.gameState);
    rig.form->S.ResumeState = static_cast<TGameState>(c.resumeState);
    rig.form->PlayMusic(true);
    const int track = rig.Track();
    // Track() gives -1 when nothing plays. The empty set needs its own branch, since count() on it
    // is 0 for every track.
    if (c.tracks.empty())
      EXPECT_EQ(track, -1) << "GameState " << c.gameState << ", ResumeState " << c.resumeState;
    else
      EXPECT_TRUE(c.tracks.count(track)) << "GameState " << c.gameState << ", ResumeState " << c.resumeState
                                         << " played " << track;
    EXPECT_FALSE(rig.form->S.MediaProblem);
  }
}

TEST(PlayMusic, MenuStateZeroWithResumeStateOneStillPlaysTheMapTrack) {
  // Rule 4 (ResumeState 1 or 15 outside 24 and 6) comes after rule 3 and replaces it in GameState 0.
  TAudioForm rig;
  rig.form->S.GameState = gsMenu;
  rig.form->S.ResumeState = gsPlay;
  rig.form->PlayMusic(true);
  // The table's row {0, 0} gives track 1 for the same screen, so ResumeState alone makes the
  // difference here.
  EXPECT_EQ(rig.Track(), 7);
}

TEST(PlayMusic, PlayPicksEachOfTheFourTracks) {
  TAudioForm rig;
  rig.form->S.GameState = gsPlay;
  std::set<int> seen;
  // The loop ends as soon as four different tracks were seen. With equally likely picks, 200 calls
  // miss one of them with a chance of about 4 * 0.75^200, which is practically zero.
  for (int i = 0; i < 200 && seen.size() < 4; ++i) {
    rig.form->PlayMusic(true);
    seen.insert(rig.Track());
  }
  // A stray track would take one of the four places in the set, so the comparison catches it as
  // well.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST(PlayMusic, WithoutRestartAPlayingTrackGoesOnAndWithRestartItStartsOver) {
  TAudioForm rig;
  rig.form->S.GameState = gsIntro;
  rig.form->PlayMusic(true);
  rig.audio->Advance(4);
  // Drops the start of the intro, so that the empty list below speaks for the no-restart call
  // alone.
  rig.audio->ClearEvents();
  rig.form->S.GameState = gsSequence; // the intro hands over to the sequence
  rig.form->PlayMusic(false);
  EXPECT_TRUE(rig.audio->Events().empty()) << "track 0 goes on untouched";
  rig.form->PlayMusic(true);
  EXPECT_EQ(rig.Stopped(), std::vector<std::string>{"musix/Kesh01.mux"});
  EXPECT_EQ(rig.Played(), std::vector<std::string>{"musix/Kesh01.mux"});
  // Without a real restart the track would now be at 4 + 9.9 = 13.9 s and past its end at 10 s.
  rig.audio->Advance(9.9);
  EXPECT_EQ(rig.Track(), 0) << "restarted 9.9 s ago, the 10 s track still plays";
}

TEST(PlayMusic, ChangingScreensSwitchesTracksAndUsesMusicVolume) {
  TAudioForm rig;
  rig.form->S.MusicVolume = 40;
  rig.form->S.GameState = gsStageMap;
  rig.form->S.ResumeState = gsPlay;
  rig.form->PlayMusic(true);
  rig.form->S.GameState = gsPlay;
  // No restart is asked for, yet the track changes, because the one that plays is not one the new
  // screen allows.
  rig.form->PlayMusic(false);
  const int track = rig.Track();
  // ResumeState is still gsPlay, which gave track 7 on the stage map; GameState 1 overrides it
  // with a play track.
  EXPECT_GE(track, 2);
  EXPECT_LE(track, 5);
  ASSERT_EQ(rig.Played().size(), 2u);
  EXPECT_EQ(rig.Played()[0], "musix/Kesh08.mux");
  EXPECT_EQ(rig.Stopped(), std::vector<std::string>{"musix/Kesh08.mux"});
  // Both starts are checked, the map track and the play track: volume 40 of 100 becomes gain 0.4.
  for (const TAudioEvent& e : rig.audio->Events())
    if (e.kind == TAudioEventKind::Play) {
      EXPECT_FLOAT_EQ(e.mix.gain, 0.4f);
    }
}

TEST(PlayMusic, ARuleLessScreenWithRestartLeavesSilenceAndWithoutChangesNothing) {
  TAudioForm rig;
  rig.form->S.GameState = gsGameOver;
  rig.form->PlayMusic(true);
  ASSERT_EQ(rig.Track(), 6);
  rig.form->S.GameState = gsNameEntry; // name entry
  rig.form->S.ResumeState = gsScoreTable;
  rig.form->PlayMusic(false);
  EXPECT_EQ(rig.Track(), 6) << "game over music goes on through name entry";
  // The restart stops the old track and no rule names a new one, which leaves silence.
  rig.form->PlayMusic(true);
  EXPECT_EQ(rig.Track(), -1);
}

TEST(PlayMusic, AnEndedTrackIsNotRepeatedUntilARestart) {
  TAudioForm rig;
  rig.form->S.GameState = gsMenu;
  rig.form->PlayMusic(true);
  rig.audio->Advance(21); // track 1 lasts 20 s
  EXPECT_EQ(rig.Track(), -1);
  rig.form->PlayMusic(false); // a no-restart call finds it not playing: starts it again
  EXPECT_EQ(rig.Track(), 1);
  // The second run also ends after 20 s: each call buys one pass of the track.
  rig.audio->Advance(21);
  EXPECT_EQ(rig.Track(), -1) << "nothing loops by itself";
}

TEST(PlayMusic, MusicSettingOneNeverStartsOrStops) {
  TAudioForm rig;
  rig.form->S.GameState = gsMenu;
  rig.form->PlayMusic(true);
  // The menu track keeps playing while the log is emptied, so an unwanted stop would be recorded
  // just like an unwanted start.
  rig.audio->ClearEvents();
  rig.form->S.MusicSetting = 1;
  // State 7 has no track rule; with restart it would normally silence the music, and here even
  // that must not happen.
  for (int state : {25, 0, 4, 1, 5, 7}) {
    rig.form->S.GameState = static_cast<TGameState>(state);
    rig.form->PlayMusic(true);
    rig.form->PlayMusic(false);
  }
  EXPECT_TRUE(rig.audio->Events().empty());

  // The second rig has the setting before anything was played, so it shows that silence stays
  // silence.
  TAudioForm silent;
  silent.form->S.MusicSetting = 1;
  silent.form->S.GameState = gsIntro;
  silent.form->PlayMusic(true);
  EXPECT_EQ(silent.Track(), -1);
}

TEST(PlayMusic, WithoutADecoderStartUpAndEveryAttemptSetMediaProblem) {
  TAudioForm rig(/*decodesMp3=*/false);
  EXPECT_TRUE(rig.form->S.MediaProblem);
  // Start-up has already set the flag. It is cleared so that the next check proves PlayMusic sets
  // it by itself.
  rig.form->S.MediaProblem = false;
  rig.form->S.GameState = gsMenu;
  rig.form->PlayMusic(true);
  EXPECT_TRUE(rig.form->S.MediaProblem);
  EXPECT_EQ(rig.Track(), -1);
  // These three calls have no expectation of their own; an exception from one of them would fail
  // the test.
  rig.form->PlaySpeech(0); // ignored without a trace
  rig.form->StopSpeech();
  rig.form->StopMusic();
}

TEST(PlayMusic, AMissingTrackFileSetsMediaProblemOnlyForMusic) {
  kesh_test::TTempFolder data;
  kesh_test::WriteFixtureAudio(data.Path());
  std::filesystem::remove(data.Path() + "musix/Kesh05.mux");
  // The form is put together by hand because the file has to be gone before InitializeMedia opens
  // the tracks. The audio object and DataFolder are set before both Initialize calls, which use
  // them.
  auto form = kesh_test::MakeHeadlessForm();
  form->KeshAudio = std::make_unique<TRecordingAudio>();
  form->DataFolder = data.Path();
  form->InitializeSound();
  form->InitializeMedia();
  EXPECT_TRUE(form->S.MediaProblem);
  // Clip 10 is the last of the eleven, so opening went on to the end of the speech list.
  EXPECT_TRUE(form->KeshSpeech.Media[10].Opened()) << "speech opens although the music failed";
  form->PlaySpeech(3);
  EXPECT_TRUE(form->KeshSpeech.Media[3].Playing());
}

TEST(Speech, FollowsSoundVolumeAndPlaysBesideTheMusic) {
  TAudioForm rig;
  // The two volumes lie far apart, so a sound that follows the wrong one is noticed: 75 gives gain
  // 0.75, 0 gives 0.
  rig.form->S.SoundVolume = 0;
  rig.form->S.MusicVolume = 75;
  rig.form->S.GameState = gsSequence;
  rig.form->PlayMusic(true);
  rig.form->PlaySpeech(2);
  rig.form->play_wav(sndBeep);
  EXPECT_EQ(rig.Track(), 0);
  EXPECT_TRUE(rig.form->KeshSpeech.Media[2].Playing());
  // This must hold before going on, as the event indexes 0 to 2 below stand for music, speech and
  // effect in this order.
  ASSERT_EQ(rig.Played(), (std::vector<std::string>{"musix/Kesh01.mux", "wav/kvd_keshseq2.sqa", "wav/KV_beep.wav"}));
  const auto& events = rig.audio->Events();
  EXPECT_FLOAT_EQ(events[0].mix.gain, 0.75f) << "music keeps MusicVolume";
  EXPECT_FLOAT_EQ(events[1].mix.gain, 0.0f) << "speech follows SoundVolume";
  EXPECT_FLOAT_EQ(events[2].mix.gain, 0.0f) << "effects follow SoundVolume";
  rig.form->StopSpeech();
  EXPECT_FALSE(rig.form->KeshSpeech.Media[2].Playing());
  EXPECT_EQ(rig.Track(), 0);
  rig.form->StopMusic();
  EXPECT_EQ(rig.Track(), -1);
}

TEST(Speech, AClipThatCannotPlayIsIgnoredWithoutMediaProblem) {
  TAudioForm rig;
  // The clips are numbered 0..10, so 11 and -1 are the nearest indexes outside on either side.
  rig.form->PlaySpeech(11); // no such clip
  rig.form->PlaySpeech(-1);
  EXPECT_FALSE(rig.form->S.MediaProblem);
  EXPECT_TRUE(rig.Played().empty());
}

TEST(PlayWav, PlaysFromTheListenerAtSoundVolumeAndLetsFailuresThrough) {
  TAudioForm rig;
  TSoundListItem& shot = rig.form->Keshsound.SoundList[3];
  // A leftover position off centre, which play_wav has to reset to 0 before it plays.
  shot.SoundPositionX = 2.5f;
  rig.form->S.SoundVolume = 60;
  rig.form->play_wav(sndShot);
  EXPECT_EQ(shot.SoundPositionX, 0);
  EXPECT_EQ(shot.Volume, 60);
  EXPECT_EQ(rig.Played(), std::vector<std::string>{"wav/KV_schuss.wav"});
  // The mix is that of a sound at distance zero on all axes with volume 60.
  EXPECT_EQ(rig.audio->Events()[0].mix, SpatialMix(0, 0, 0, 60));

  // A sound list that never loaded: the engine's error reaches the caller.
  auto bare = kesh_test::MakeHeadlessForm();
  bare->Keshsound.Add("Magic", "nowhere.wav");
  try {
    // Unlike PlaySpeech, play_wav does not swallow the error, so its callers must expect an
    // exception.
    bare->play_wav(sndMagic);
    FAIL() << "no error";
  } catch (const TOmegaAudioError& e) {
    EXPECT_STREQ(e.what(), "Error playing sound");
  }
}

TEST(SoundStartUp, LoadsAllFortyNineInOrderAndAMissingOneIsFatal) {
  TAudioForm rig;
  // An assertion, because the lines below index entry 24 and must not run on a shorter list.
  ASSERT_EQ(rig.form->Keshsound.SoundList.size(), 49u);
  EXPECT_EQ(rig.form->Keshsound.SoundList[24].Name, "Biene");
  EXPECT_EQ(rig.Relative(rig.form->Keshsound.SoundList[24].FileName), "wav/KV_Fly.wav");
  EXPECT_EQ(rig.form->KeshMultimedia.Media.size(), 8u);
  EXPECT_EQ(rig.form->KeshSpeech.Media.size(), 11u);
  EXPECT_FALSE(rig.form->S.MediaProblem);

  // A complete set is written first and one file taken out, so that this file is the only possible
  // reason for the failure.
  kesh_test::TTempFolder data;
  kesh_test::WriteFixtureAudio(data.Path());
  std::filesystem::remove(data.Path() + "wav/KV_splatter.wav");
  auto form = kesh_test::MakeHeadlessForm();
  form->DataFolder = data.Path();
  try {
    // A missing effect throws here, whereas a missing music track only sets MediaProblem.
    form->InitializeSound();
    FAIL() << "start-up went on without a sound";
  } catch (const std::exception& e) {
    // The message has to name the missing file, or the user could not tell which of the 49 it was.
    EXPECT_NE(std::string(e.what()).find("wav/KV_splatter.wav"), std::string::npos) << e.what();
  }
}
