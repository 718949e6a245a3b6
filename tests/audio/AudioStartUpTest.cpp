// Audio at start-up through the real FormShow: the intro music, a missing sound, missing music.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/AudioFixture.h"
#include "support/KeshFixture.h"

using kesh_test::TTempFolder;

TEST(AudioStartUp, EndsInTheIntroWithItsMusicPlaying) {
  // The folders are declared before the form and so are removed after it is destroyed.
  TTempFolder data, home;
  auto form = kesh_test::StartFixtureForm(data, home);
  EXPECT_EQ(form->S.GameState, gsIntro);
  EXPECT_TRUE(form->KeshMultimedia.Media[0].Playing());
  EXPECT_FALSE(form->S.MediaProblem);
  EXPECT_EQ(form->Keshsound.AudioPaths.size(), 16u);
}

TEST(AudioStartUp, HeadlessSoundsLastTheFramesOfTheirLength) {
  TTempFolder data, home;
  auto form = kesh_test::StartFixtureForm(data, home);
  form->play_wav(sndBlub); // the fixture's sounds last half a second: 27.5 frames at 55 per second
  // Presenting a scene is what moves the audio clock here, by 1/55 s each time. KeshTimerTimer is
  // not called, so no game logic can start or stop a sound meanwhile. 27 frames are 0.491 s, just
  // short of the end, and 28 are 0.509 s.
  auto present = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      form->KeshScreen.BeginScene();
      form->KeshScreen.EndScene();
    }
  };
  present(27);
  EXPECT_TRUE(form->Keshsound.SoundList[31].IsPlaying());
  present(1);
  EXPECT_FALSE(form->Keshsound.SoundList[31].IsPlaying());
}

TEST(AudioStartUp, AMissingSoundEndsStartUpNamingTheFile) {
  TTempFolder data, home;
  // The image lists are written as well, so the removed sound is the one thing start-up can fail
  // on.
  kesh_test::WriteFixtureImageLists(data.Path());
  kesh_test::WriteFixtureAudio(data.Path());
  std::filesystem::remove(data.Path() + "wav/KV_Step.wav");
  auto form = kesh_test::MakeHeadlessForm();
  form->DataFolder = data.Path();
  form->HomeFolder = home.Path();
  std::ostringstream err;
  // The failure comes back as false with the text in the stream, not as an exception, and is also
  // logged in the home folder.
  EXPECT_FALSE(form->StartForm(err));
  EXPECT_NE(err.str().find("wav/KV_Step.wav"), std::string::npos) << err.str();
  EXPECT_NE(home.ReadFile("Errorlog.txt").find("KV_Step.wav"), std::string::npos);
}

TEST(AudioStartUp, WithoutMusicFilesItStillReachesTheIntroWithMediaProblem) {
  TTempFolder data, home;
  kesh_test::WriteFixtureImageLists(data.Path());
  kesh_test::WriteFixtureAudio(data.Path());
  std::filesystem::remove_all(data.Path() + "musix");
  auto form = kesh_test::MakeHeadlessForm();
  form->DataFolder = data.Path();
  form->HomeFolder = home.Path();
  std::ostringstream err;
  // Missing music is tolerated where a missing sound is not: start-up succeeds and sets a flag.
  ASSERT_TRUE(form->StartForm(err)) << err.str();
  EXPECT_EQ(form->S.GameState, gsIntro);
  EXPECT_TRUE(form->S.MediaProblem);
  // Speech must not depend on the music having opened.
  form->PlaySpeech(0);
  EXPECT_TRUE(form->KeshSpeech.Media[0].Playing()) << "speech opened on its own";
}
