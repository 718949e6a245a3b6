// The sound and media components over the recording backend: channels, timing, mixing, failures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/AudioFileInfo.h"
#include "engine/OmegaMultimedia.h"
#include "engine/OmegaSound3D.h"
#include "engine/RecordingAudio.h"
#include "support/AudioFixture.h"
#include "support/KeshFixture.h"

namespace {

using kesh_test::Mp3Bytes;
using kesh_test::WaveBytes;
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) { kesh_test::WriteBytes(path, bytes); }

// The folder and the recording backend are declared ahead of the three components, so members are
// destroyed in reverse order and the components go before the backend they were initialised with.
struct TAudioRig {
  kesh_test::TTempFolder folder;
  TRecordingAudio audio;
  TOmegaSound3D sound;
  TOmegaMultimedia music{TMediaOutput::Stream};
  TOmegaMultimedia speech{TMediaOutput::Channel};

  TAudioRig() {
    Write(folder.Path() + "short.wav", WaveBytes(0.5));
    Write(folder.Path() + "long.wav", WaveBytes(2.0));
    // The argument counts frames of 1152 samples at 44100 per second: 383 give 10.005 s, 766 give
    // 20.010 s and 115 give 3.004 s. The Advance steps in the media tests lean on these lengths.
    Write(folder.Path() + "a.mux", Mp3Bytes(383)); // 10.0 s
    Write(folder.Path() + "b.mux", Mp3Bytes(766)); // 20.0 s
    Write(folder.Path() + "talk.sqa", Mp3Bytes(115)); // 3.0 s
    sound.Initialize(audio);
    // One path with two channels is all the room a rig has: two sounds fit, and the failure test
    // runs it full.
    sound.AddAudioPath({"0", apt3D, true, 2});
  }
  // Tests keep the returned reference while adding further sounds, so an item must stay where it
  // is when the list grows.
  TSoundListItem& AddSound(const std::string& file) {
    TSoundListItem& item = sound.Add(file, folder.Path() + file);
    item.Load();
    return item;
  }
  // Kept out of the constructor so that a test can first switch the decoder off or list other
  // files. Items are added before Initialize because that is the call that opens them.
  void OpenMedia() {
    music.Add("A", folder.Path() + "a.mux");
    music.Add("B", folder.Path() + "b.mux");
    speech.Add("Talk", folder.Path() + "talk.sqa");
    music.Initialize(audio);
    speech.Initialize(audio);
  }
};

} // namespace

TEST(AudioFileInfo, ReadsPlayingTimeFromHeaders) {
  EXPECT_NEAR(WaveSeconds(WaveBytes(0.75)), 0.75, 1e-3);
  EXPECT_NEAR(Mp3Seconds(Mp3Bytes(383)), 383 * 1152 / 44100.0, 1e-9);
  // An ID3 tag in front of ten frames has to be skipped, not counted: the time stays 10 * 1152 /
  // 44100, about 0.261 s.
  std::vector<std::uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto frames = Mp3Bytes(10);
  tagged.insert(tagged.end(), frames.begin(), frames.end());
  EXPECT_NEAR(Mp3Seconds(tagged), 10 * 1152 / 44100.0, 1e-9);
  EXPECT_THROW(WaveSeconds(Mp3Bytes(3)), TOmegaAudioError);
  // A run of one repeated byte holds no frame start, so the reader must give up with an error and
  // not return zero seconds.
  EXPECT_THROW(Mp3Seconds(std::vector<std::uint8_t>(5000, 0x41)), TOmegaAudioError);
}

// Chunk sizes near the top of 32 bits run past the end of the file: no step may wrap round to 0 or a few bytes.
TEST(AudioFileInfo, AChunkSizeNearTheTopOf32BitsEndsTheWaveFile) {
  const auto chunk = [](const char* id, std::uint32_t size) {
    std::vector<std::uint8_t> bytes(id, id + 4);
    // RIFF sizes are stored with the lowest byte first.
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(size >> (8 * b)));
    return bytes;
  };
  // A wave file that holds a usable data chunk 8 bytes after the chunk of the given size.
  const auto wave = [&](std::uint32_t junkSize) {
    std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const std::vector<std::uint8_t> format = {1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0};
    // The junk chunk is a bare header with no body, whatever size it claims. A reader that steps
    // just 8 bytes from it lands on the data chunk, whose four bytes are two samples.
    for (const auto& part : {chunk("fmt ", 16), format, chunk("junk", junkSize), chunk("data", 4), {1, 2, 3, 4}})
      bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
  };
  // A step is the 8-byte header plus the size, rounded up to even. In 32 bits 0xFFFFFFF7 (odd, so
  // one more) and 0xFFFFFFF8 both come to 0, which would read the same chunk for ever; 0xFFFFFFFF
  // comes to 8, which would find the data chunk and report a false length.
  for (const std::uint32_t size : {0xFFFFFFF7u, 0xFFFFFFF8u, 0xFFFFFFFFu})
    EXPECT_THROW(WaveSeconds(wave(size)), TOmegaAudioError) << std::hex << size;
  EXPECT_NEAR(WaveSeconds(wave(0)), 2 / 44100.0, 1e-9); // the same file with an empty chunk there plays
}

TEST(SpatialMix, PansByXAndFadesWithDistance) {
  const TVoiceMix centre = SpatialMix(0, 0, 0, 100);
  EXPECT_FLOAT_EQ(centre.gain, 1);
  EXPECT_FLOAT_EQ(centre.left, 1);
  EXPECT_FLOAT_EQ(centre.right, 1);
  // Panning lowers the far side and leaves the near side at 1; the loss by distance is in gain
  // alone. The mirrored position below must give the same two numbers swapped.
  const TVoiceMix right = SpatialMix(3.99f, 0, 1, 100);
  EXPECT_LT(right.left, 0.5f);
  EXPECT_FLOAT_EQ(right.right, 1);
  const TVoiceMix left = SpatialMix(-3.99f, 0, 1, 100);
  EXPECT_FLOAT_EQ(left.left, 1);
  EXPECT_FLOAT_EQ(left.right, right.left);
  // x stays 0 here, so the difference can come from distance and not from panning.
  EXPECT_GT(SpatialMix(0, 0, 1, 100).gain, SpatialMix(0, 2, 1, 100).gain);
  EXPECT_GT(SpatialMix(0, 2, 1, 100).gain, SpatialMix(3.99f, 3.99f, 1, 100).gain);
  EXPECT_GT(SpatialMix(3.99f, 3.99f, 1, 100).gain, 0.3f); // still heard at the hearing limit
  EXPECT_FLOAT_EQ(SpatialMix(0, 0, 0, 40).gain, 0.4f);
  EXPECT_FLOAT_EQ(SpatialMix(1, 1, 1, 0).gain, 0);
}

// On the clock: played at 0, played again at 0.4, so the end moves from 0.5 to 0.9. The checks
// fall at 0.8, where a sound that had not restarted would be over, and at 1.0.
TEST(OmegaSound3D, ItemPlaysForItsLengthAndStartsOverWhenPlayedAgain) {
  TAudioRig rig;
  TSoundListItem& item = rig.AddSound("short.wav");
  EXPECT_FALSE(item.IsPlaying());
  item.SoundPositionX = 2;
  item.SoundPositionZ = 1;
  item.Volume = 50;
  item.Play();
  EXPECT_TRUE(item.IsPlaying());
  // Loading and setting the position or volume record nothing; the values are picked up when Play
  // is called, and the y left unset counts as 0.
  ASSERT_EQ(rig.audio.Events().size(), 1u);
  EXPECT_EQ(rig.audio.Events()[0].kind, TAudioEventKind::Play);
  EXPECT_EQ(rig.audio.Events()[0].mix, SpatialMix(2, 0, 1, 50));
  rig.audio.Advance(0.4);
  item.Play(); // starts over: another half second from now
  rig.audio.Advance(0.4);
  EXPECT_TRUE(item.IsPlaying());
  rig.audio.Advance(0.2);
  EXPECT_FALSE(item.IsPlaying());
}

TEST(OmegaSound3D, ItemsHaveChannelsOfTheirOwn) {
  TAudioRig rig;
  TSoundListItem& a = rig.AddSound("short.wav");
  TSoundListItem& b = rig.AddSound("long.wav");
  a.Play();
  b.Play();
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
  a.Stop();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
  EXPECT_EQ(rig.audio.Events().back().kind, TAudioEventKind::Stop);
  // Events carry the path the file was loaded from, not the name given to Add.
  EXPECT_EQ(rig.audio.Events().back().name, rig.folder.Path() + "short.wav");
}

TEST(OmegaSound3D, FailuresNameTheFileOrRaiseErrorPlayingSound) {
  TAudioRig rig;
  // Add accepts a file that does not exist; the error comes from Load, and the item stays in the
  // list unloaded.
  TSoundListItem& missing = rig.sound.Add("gone", rig.folder.Path() + "gone.wav");
  try {
    missing.Load();
    FAIL() << "a missing file loaded";
  } catch (const TOmegaAudioError& e) {
    EXPECT_NE(std::string(e.what()).find("gone.wav"), std::string::npos) << e.what();
  }
  try {
    missing.Play();
    FAIL() << "an unloaded sound played";
  } catch (const TOmegaAudioError& e) {
    EXPECT_STREQ(e.what(), "Error playing sound");
  }
  Write(rig.folder.Path() + "bad.wav", std::vector<std::uint8_t>(100, 7));
  EXPECT_THROW(rig.sound.Add("bad", rig.folder.Path() + "bad.wav").Load(), TOmegaAudioError);
  rig.AddSound("short.wav");
  // In a fresh rig these same two files both load, so this throw depends on the failed loads
  // earlier in the test: keep the order.
  EXPECT_THROW(rig.AddSound("long.wav"), TOmegaAudioError) << "the one path has two channels, both taken";
}

TEST(OmegaMultimedia, OneTrackAtATimeWithSpeechBesideIt) {
  TAudioRig rig;
  rig.OpenMedia();
  // The references are taken after OpenMedia has added every item, so no later Add can move them.
  TMediaItem &a = rig.music.Media[0], &b = rig.music.Media[1], &talk = rig.speech.Media[0];
  a.Audio.OmegaVolume = 75;
  a.Play();
  talk.Play();
  EXPECT_TRUE(a.Playing());
  EXPECT_TRUE(talk.Playing());
  // Starting a track ends the one on the same component; speech is a component of its own with a
  // different output, so it carries on.
  b.Play();
  EXPECT_FALSE(a.Playing());
  EXPECT_TRUE(b.Playing());
  EXPECT_TRUE(talk.Playing());
  a.Stop(); // not the sounding one: changes nothing
  EXPECT_TRUE(b.Playing());
  // Speech of 3.0 s is over at 3.5 while the 20.0 s track goes on; 17 s more makes 20.5, past the
  // end of the track too.
  rig.audio.Advance(3.5);
  EXPECT_FALSE(talk.Playing());
  EXPECT_TRUE(b.Playing());
  rig.audio.Advance(17);
  EXPECT_FALSE(b.Playing()) << "a track plays once";
}

TEST(OmegaMultimedia, VolumeAppliesToThePlayingItemAndIsRecordedOnChange) {
  TAudioRig rig;
  rig.OpenMedia();
  TMediaItem& a = rig.music.Media[0];
  // A volume set before Play is kept and goes into the mix of the Play event: 75 becomes a gain of
  // 0.75.
  a.Audio.OmegaVolume = 75;
  a.Play();
  EXPECT_FLOAT_EQ(rig.audio.Events().back().mix.gain, 0.75f);
  rig.audio.ClearEvents();
  a.Audio.OmegaVolume = 75;
  EXPECT_TRUE(rig.audio.Events().empty()) << "no change, nothing recorded";
  a.Audio.OmegaVolume = 30;
  ASSERT_EQ(rig.audio.Events().size(), 1u);
  EXPECT_EQ(rig.audio.Events()[0].kind, TAudioEventKind::Volume);
  EXPECT_FLOAT_EQ(rig.audio.Events()[0].mix.gain, 0.3f);
  // OmegaVolume acts on assignment, so it is cast to read the stored number back. Values above the
  // range are held at 100, as 250 shows.
  EXPECT_EQ(static_cast<int>(a.Audio.OmegaVolume), 30);
  a.Audio.OmegaVolume = 250;
  EXPECT_EQ(static_cast<int>(a.Audio.OmegaVolume), 100);
}

TEST(OmegaMultimedia, InitializeFailsWithoutDecoderOrFileAndUnopenedItemsDoNotPlay) {
  TAudioRig rig;
  rig.audio.SetDecodesMp3(false);
  rig.music.Add("A", rig.folder.Path() + "a.mux");
  EXPECT_THROW(rig.music.Initialize(rig.audio), TOmegaAudioError);
  EXPECT_THROW(rig.music.Media[0].Play(), TOmegaAudioError);
  EXPECT_FALSE(rig.music.Media[0].Playing());

  // The same list is initialised a second time after the failure. Items open in list order and the
  // error does not undo those already opened, so A plays although Gone threw.
  rig.audio.SetDecodesMp3(true);
  rig.music.Add("Gone", rig.folder.Path() + "gone.mux");
  EXPECT_THROW(rig.music.Initialize(rig.audio), TOmegaAudioError);
  EXPECT_TRUE(rig.music.Media[0].Opened()) << "items before the failing one stay usable";
  rig.music.Media[0].Play();
  EXPECT_TRUE(rig.music.Media[0].Playing());
}

TEST(MixerAudio, WorksOnTheDummyDriverOrFallsBackToSilence) {
  // The test environment selects SDL's dummy audio driver; either way nothing may fail.
  std::unique_ptr<TAudioBackend> audio = CreateMixerAudio();
  TOmegaSound3D sound;
  // The backend is created first and so outlives the component that uses it.
  sound.Initialize(*audio);
  sound.AddAudioPath({"0", apt3D, true, 16});
  kesh_test::TTempFolder folder;
  Write(folder.Path() + "tone.wav", WaveBytes(0.3));
  TSoundListItem& item = sound.Add("tone", folder.Path() + "tone.wav");
  item.Load();
  item.Play();
  item.Stop();
  // Nothing is asserted between Play and Stop, since the test has to hold for either backend.
  EXPECT_FALSE(item.IsPlaying());
}

TEST(RecordingAudio, KeepsOnlyTheLatestEventsSoLongRunsStayFlat) {
  TAudioRig rig;
  TSoundListItem& item = rig.AddSound("short.wav");
  // Three times the limit and a few more, so that old events are dropped many times over and the
  // count does not end on a multiple of the limit.
  const std::size_t plays = 3 * TRecordingAudio::kKeptEvents + 5;
  for (std::size_t i = 0; i < plays; ++i) {
    // The volume marks each event with its turn. Were the limit 1000, there would be 3005 plays
    // and the kept ones would be turns 2005 to 3004, with volumes 5 and 4 at the ends. This needs
    // exactly one event for each Play, restarts included.
    item.Volume = static_cast<int>(i % 100);
    item.Play();
  }
  const auto& events = rig.audio.Events();
  ASSERT_EQ(events.size(), TRecordingAudio::kKeptEvents);
  EXPECT_EQ(events.back().mix, SpatialMix(0, 0, 0, static_cast<int>((plays - 1) % 100))) << "the newest is kept";
  EXPECT_EQ(events.front().mix, SpatialMix(0, 0, 0, static_cast<int>((plays - TRecordingAudio::kKeptEvents) % 100)));
}
