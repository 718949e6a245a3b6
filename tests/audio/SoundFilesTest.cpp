// The generated sound effects: valid 16-bit PCM, sensible lengths, clean levels and edges.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "audio/AudioFiles.h"
#include "audio/AudioMeasure.h"
#include "engine/AudioFileInfo.h"

TEST(SoundFiles, AreValidCleanPcmWaves) {
  KESH_NEEDS_AUDIO_TOOLS();
  for (const TAudioFile& sound : kSoundFiles) {
    SCOPED_TRACE(sound.file);
    const std::string path = kesh_test::DataFile(sound.file);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_THROW(WaveSeconds(bytes));

    EXPECT_EQ(kesh_test::RunCommand("soxi -e '" + path + "'"), "Signed Integer PCM\n");
    EXPECT_EQ(kesh_test::RunCommand("soxi -b '" + path + "'"), "16\n");
    EXPECT_EQ(kesh_test::RunCommand("soxi -r '" + path + "'"), "44100\n");
    const auto stats = kesh_test::SoxStats(path);
    ASSERT_TRUE(stats.count("Pk lev dB") && stats.count("DC offset") && stats.count("Length s"));
    EXPECT_LE(stats.at("Pk lev dB"), -1.0);
    EXPECT_GT(stats.at("Pk lev dB"), -12.0) << "too quiet to be heard over the music";
    EXPECT_LT(std::fabs(stats.at("DC offset")), 0.002);
    EXPECT_GE(stats.at("Length s"), 0.05);
    EXPECT_LE(stats.at("Length s"), 2.5);

    // No click: the first and last samples are (almost) silent.
    const auto sample = [&](std::size_t i) { return std::abs(static_cast<std::int16_t>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8))); };
    const std::size_t count = (bytes.size() - 44) / 2;
    EXPECT_LT(sample(0), 300);
    EXPECT_LT(sample(count - 1), 300);
  }
}

// Rendered at twice their rate and filtered down, the effects keep the top of their band empty: an oscillator
// that folded back (a bare triangle squeak at 22 kHz did) would show there as hiss. 60 dB under the sound's own
// level is below hearing next to it; the files' 16-bit floor lies lower still.
TEST(SoundFiles, KeepTheBandWhereFoldingWouldShowEmpty) {
  KESH_NEEDS_AUDIO_TOOLS();
  for (const TAudioFile& sound : kSoundFiles) {
    SCOPED_TRACE(sound.file);
    const std::string path = kesh_test::DataFile(sound.file);
    const auto whole = kesh_test::SoxStats(path);
    const auto top = kesh_test::SoxStats(path, "sinc 18500");
    ASSERT_TRUE(whole.count("RMS lev dB") && top.count("RMS lev dB"));
    EXPECT_LT(top.at("RMS lev dB"), whole.at("RMS lev dB") - 60);
  }
}

// The torch's fire is started again as soon as it ends while the player stands at the torch: its two ends meet,
// so they hold the same level, and neither fades far below the fire's own (the old 80 ms fades left a gap).
TEST(SoundFiles, TheTorchJoinsItselfWhenStartedAgain) {
  KESH_NEEDS_AUDIO_TOOLS();
  const std::string path = kesh_test::DataFile(kSoundFiles[sndFire].file);
  const auto whole = kesh_test::SoxStats(path);
  const auto start = kesh_test::SoxStats(path, "trim 0.02 0.1"); // past the fade-in every file opens with
  const auto end = kesh_test::SoxStats(path, "trim -0.12 0.1");
  ASSERT_TRUE(whole.count("RMS lev dB") && start.count("RMS lev dB") && end.count("RMS lev dB"));
  EXPECT_NEAR(start.at("RMS lev dB"), end.at("RMS lev dB"), 3.0);
  EXPECT_GT(start.at("RMS lev dB"), whole.at("RMS lev dB") - 8);
  EXPECT_GT(end.at("RMS lev dB"), whole.at("RMS lev dB") - 8);
}
