// The generated music and speech: MP3 that an independent decoder reads, of the lengths the
// screens need, at clean levels; and the mixer opens them all.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "audio/AudioFiles.h"
#include "audio/AudioMeasure.h"
#include "engine/OmegaMultimedia.h"
#include "support/KeshFixture.h"

namespace {

// Decodes with mpg123 into a wave under `folder` and measures that with sox.
std::map<std::string, double> DecodedStats(const std::string& mp3, const kesh_test::TTempFolder& folder) {
  const std::string wave = folder.Path() + std::filesystem::path(mp3).filename().string() + ".wav";
  const std::string log = kesh_test::RunCommand("mpg123 -q -w '" + wave + "' '" + mp3 + "'");
  EXPECT_TRUE(std::filesystem::exists(wave)) << "mpg123 could not decode " << mp3 << ": " << log;
  return kesh_test::SoxStats(wave);
}

void ExpectCleanLevels(const std::map<std::string, double>& stats) {
  ASSERT_TRUE(stats.count("Pk lev dB") && stats.count("DC offset") && stats.count("RMS lev dB"));
  EXPECT_LE(stats.at("Pk lev dB"), -1.0);
  EXPECT_GT(stats.at("Pk lev dB"), -6.0);
  EXPECT_GT(stats.at("RMS lev dB"), -30.0) << "hardly audible";
  EXPECT_LT(std::fabs(stats.at("DC offset")), 0.002);
}

struct TLength {
  double atLeast, atMost;
};

} // namespace

TEST(MusicFiles, DecodeToTheirLengthsAtCleanLevels) {
  KESH_NEEDS_AUDIO_TOOLS();
  // Intro and sequences, menu, four play tracks, game over, stage map.
  const TLength kLengths[8] = {{45, 150}, {90, 240}, {120, 240}, {120, 240}, {120, 240}, {120, 240}, {17, 24}, {8.5, 12}};
  kesh_test::TTempFolder folder;
  std::set<double> playLengths;
  for (std::size_t i = 0; i < kMusicFiles.size(); ++i) {
    SCOPED_TRACE(kMusicFiles[i].file);
    const auto stats = DecodedStats(kesh_test::DataFile(kMusicFiles[i].file), folder);
    ASSERT_TRUE(stats.count("Length s"));
    EXPECT_GE(stats.at("Length s"), kLengths[i].atLeast);
    EXPECT_LE(stats.at("Length s"), kLengths[i].atMost);
    ExpectCleanLevels(stats);
    if (i >= 2 && i <= 5) playLengths.insert(stats.at("Length s"));
  }
  EXPECT_EQ(playLengths.size(), 4u) << "four different play pieces";
}

TEST(SpeechFiles, DialoguesEndBeforeTheirSequencesAndLinesAreShort) {
  KESH_NEEDS_AUDIO_TOOLS();
  // A sequence starts its dialogue at frame 300 and ends at frame 1801..2401 (55 per second);
  // the figures turn to leave at the last picture change, so the talk should be over by then.
  const double kTalkSeconds[4] = {(1380 - 300) / 55.0, (2200 - 300) / 55.0, (1380 - 300) / 55.0, (1980 - 300) / 55.0};
  kesh_test::TTempFolder folder;
  for (std::size_t i = 0; i < kSpeechFiles.size(); ++i) {
    SCOPED_TRACE(kSpeechFiles[i].file);
    const auto stats = DecodedStats(kesh_test::DataFile(kSpeechFiles[i].file), folder);
    ASSERT_TRUE(stats.count("Length s"));
    if (i < 4) {
      EXPECT_LE(stats.at("Length s"), kTalkSeconds[i]);
      EXPECT_GE(stats.at("Length s"), 0.6 * kTalkSeconds[i]) << "a dialogue that fills its sequence";
    } else {
      EXPECT_GE(stats.at("Length s"), 0.3);
      EXPECT_LE(stats.at("Length s"), 4.0);
    }
    ExpectCleanLevels(stats);
  }
}

TEST(MediaFiles, TheMixerOpensEveryTrackAndClip) {
  std::unique_ptr<TAudioBackend> audio = CreateMixerAudio(); // the dummy driver in the test run
  TOmegaMultimedia music(TMediaOutput::Stream), speech(TMediaOutput::Channel);
  for (const TAudioFile& f : kMusicFiles) music.Add(f.name, kesh_test::DataFile(f.file));
  for (const TAudioFile& f : kSpeechFiles) speech.Add(f.name, kesh_test::DataFile(f.file));
  ASSERT_NO_THROW(music.Initialize(*audio));
  ASSERT_NO_THROW(speech.Initialize(*audio));
  music.Media[7].Play();
  speech.Media[9].Play();
  EXPECT_TRUE(music.Media[7].Playing());
  EXPECT_TRUE(speech.Media[9].Playing());
  music.Media[7].Stop();
  speech.Media[9].Stop();
}

TEST(MediaFiles, TheMixerStreamsTracksFromTheirFilesOneAtATime) {
  std::unique_ptr<TAudioBackend> audio = CreateMixerAudio();
  if (!audio->HasDevice() || !audio->DecodesMp3()) GTEST_SKIP() << "no mixer with MP3 here";
  kesh_test::TTempFolder folder;
  TOmegaMultimedia music(TMediaOutput::Stream);
  for (int i = 0; i < 2; ++i) {
    const std::string copy = folder.Path() + "track" + std::to_string(i) + ".mux";
    std::filesystem::copy_file(kesh_test::DataFile(kMusicFiles[i].file), copy);
    music.Add(kMusicFiles[i].name, copy);
  }
  ASSERT_NO_THROW(music.Initialize(*audio));
  music.Media[0].Play();
  music.Media[1].Play(); // takes the stream over
  EXPECT_FALSE(music.Media[0].Playing());
  EXPECT_TRUE(music.Media[1].Playing());
  // The stream reads the file while it plays: a file gone since the start cannot play.
  std::filesystem::remove(folder.Path() + "track0.mux");
  EXPECT_THROW(music.Media[0].Play(), TOmegaAudioError);
  EXPECT_FALSE(music.Media[0].Playing());
}

TEST(MediaFiles, TheMixerDecodesALongSpokenSequenceWhenItPlays) {
  std::unique_ptr<TAudioBackend> audio = CreateMixerAudio();
  if (!audio->HasDevice() || !audio->DecodesMp3()) GTEST_SKIP() << "no mixer with MP3 here";
  kesh_test::TTempFolder folder;
  TOmegaMultimedia speech(TMediaOutput::Channel);
  // The two longest sequences and a short clip.
  const TAudioFile* files[] = {&kSpeechFiles[0], &kSpeechFiles[1], &kSpeechFiles[4]};
  for (const TAudioFile* f : files) {
    const std::string copy = folder.Path() + f->name + ".sqa";
    std::filesystem::copy_file(kesh_test::DataFile(f->file), copy);
    speech.Add(f->name, copy);
  }
  ASSERT_NO_THROW(speech.Initialize(*audio));
  for (int i : {0, 1, 2, 0}) {
    speech.Media[i].Play();
    EXPECT_TRUE(speech.Media[i].Playing()) << i;
  }
  // The long ones are read from their files again; the short one is kept decoded.
  for (const TAudioFile* f : files) std::filesystem::remove(folder.Path() + f->name + ".sqa");
  EXPECT_THROW(speech.Media[1].Play(), TOmegaAudioError);
  speech.Media[2].Play();
  EXPECT_TRUE(speech.Media[2].Playing());
}
