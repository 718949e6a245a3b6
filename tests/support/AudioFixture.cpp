// Fixture audio files for start-up and the audio rules.
#include "support/AudioFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "audio/AudioFiles.h"

namespace kesh_test {

// Builds silent wave and MP3 data in memory and writes it under the names in the game's audio
// tables. WriteFixtureAudio drives the rest: effects share one wave, speech clips share one MP3,
// and each music track gets an MP3 of its own length. WriteBytes makes the parent folder before it
// opens a file.
std::vector<std::uint8_t> WaveBytes(double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * 22050);
  // Half a second is 11025 frames of 2 bytes, so 22050 data bytes after the 44-byte header. The
  // zero fill is the silence.
  std::vector<std::uint8_t> b(44 + frames * 2, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  std::memcpy(b.data(), "RIFF", 4);
  put32(4, 36 + frames * 2);
  std::memcpy(b.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  b[20] = 1; // PCM
  b[22] = 1; // mono
  put32(24, 22050);
  put32(28, 44100);
  b[32] = 2;
  b[34] = 16;
  std::memcpy(b.data() + 36, "data", 4);
  put32(40, frames * 2);
  return b;
}

std::vector<std::uint8_t> Mp3Bytes(int frames) {
  std::vector<std::uint8_t> b;
  for (int f = 0; f < frames; ++f) {
    const std::uint8_t header[4] = {0xFF, 0xFB, 0x10, 0x64};
    b.insert(b.end(), header, header + 4);
    b.resize(b.size() + 100, 0);
  }
  return b;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteFixtureAudio(const std::string& dataFolder) {
  auto path = [&](const char* file) {
    std::string p = dataFolder + file;
    // A backslash would be part of the file name on POSIX, not a folder separator.
    for (char& c : p) c = c == '\\' ? '/' : c;
    return p;
  };
  const std::vector<std::uint8_t> effect = WaveBytes(0.5);
  for (const TAudioFile& f : kSoundFiles) WriteBytes(path(f.file), effect);
  int n = 1;
  // 383 frames of 1152 samples last 10.005 s at 44.1 kHz; the second track gets 766.
  for (const TAudioFile& f : kMusicFiles) WriteBytes(path(f.file), Mp3Bytes(383 * n++));
  const std::vector<std::uint8_t> clip = Mp3Bytes(115);
  for (const TAudioFile& f : kSpeechFiles) WriteBytes(path(f.file), clip);
}

} // namespace kesh_test
