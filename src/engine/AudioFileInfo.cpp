// Header readers for wave and MP3 files: enough to validate them and know how long they play.
#include "engine/AudioFileInfo.h"

#include <cstring>

#include "engine/AudioBackend.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct TMp3Frame {
  int bytes = 0;
  int samples = 0;
  int rate = 0;
};

// Layer III only: that is all the game's media files use.
bool ReadMp3Header(const std::uint8_t* p, TMp3Frame& frame) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  const int version = (p[1] >> 3) & 3; // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
  const int layer = (p[1] >> 1) & 3;   // 1 is layer III
  const int bitrateIndex = (p[2] >> 4) & 15;
  const int rateIndex = (p[2] >> 2) & 3;
  const int padding = (p[2] >> 1) & 1;
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
  static const int kBitrateV1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static const int kBitrateV2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static const int kRates[3] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int kbps = mpeg1 ? kBitrateV1[bitrateIndex] : kBitrateV2[bitrateIndex];
  frame.rate = kRates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
  frame.samples = mpeg1 ? 1152 : 576;
  frame.bytes = (mpeg1 ? 144 : 72) * kbps * 1000 / frame.rate + padding;
  return true;
}

} // namespace

double WaveSeconds(const std::vector<std::uint8_t>& bytes) {
  const std::size_t n = bytes.size();
  if (n < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw TOmegaAudioError("Not a wave file");
  int channels = 0, bits = 0;
  std::uint32_t rate = 0;
  for (std::size_t pos = 12; pos + 8 <= n;) {
    const std::uint8_t* chunk = bytes.data() + pos;
    const std::uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= n) {
      if (Le16(chunk + 8) != 1) throw TOmegaAudioError("Wave file is not PCM");
      channels = Le16(chunk + 10);
      rate = Le32(chunk + 12);
      bits = Le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (channels < 1 || rate == 0 || (bits != 8 && bits != 16)) throw TOmegaAudioError("Wave file without a usable format");
      const std::size_t available = n - pos - 8;
      const std::size_t data = size < available ? size : available;
      return static_cast<double>(data) / (channels * (bits / 8)) / rate;
    }
    // In 64 bits: a size near the top of 32 bits would otherwise wrap to a step of 0 (a hang) or of a few bytes.
    pos += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  throw TOmegaAudioError("Wave file without data");
}

double Mp3Seconds(const std::vector<std::uint8_t>& bytes) {
  const std::size_t n = bytes.size();
  std::size_t pos = 0;
  if (n >= 10 && std::memcmp(bytes.data(), "ID3", 3) == 0) {
    const std::uint8_t* s = bytes.data() + 6; // syncsafe size, 7 bits per byte
    pos = 10 + ((s[0] & 127u) << 21 | (s[1] & 127u) << 14 | (s[2] & 127u) << 7 | (s[3] & 127u));
  }
  double seconds = 0;
  int frames = 0;
  while (pos + 4 <= n) {
    TMp3Frame frame;
    if (!ReadMp3Header(bytes.data() + pos, frame)) {
      if (frames > 0 && pos + 3 <= n && std::memcmp(bytes.data() + pos, "TAG", 3) == 0) break;
      ++pos; // resynchronise on the next frame start
      continue;
    }
    // A lone sync pattern in garbage is not a frame: the next one must follow where this one ends.
    const std::size_t next = pos + static_cast<std::size_t>(frame.bytes);
    TMp3Frame following;
    if (frames == 0 && next + 4 <= n && !ReadMp3Header(bytes.data() + next, following)) {
      ++pos;
      continue;
    }
    seconds += static_cast<double>(frame.samples) / frame.rate;
    ++frames;
    pos = next;
  }
  if (frames == 0) throw TOmegaAudioError("Not an MP3 file");
  return seconds;
}

double SoundFileSeconds(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return WaveSeconds(bytes);
  return Mp3Seconds(bytes);
}
