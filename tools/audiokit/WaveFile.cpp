// 16-bit PCM RIFF wave writer.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AudioOut.h"

namespace audiokit {

namespace {
// Writes a 44-byte header and then the samples, low byte first whatever the machine's own byte
// order. The sizes are worked out from the buffer beforehand, so the stream never has to seek
// back. The folder helper is shared with the MP3 writer.
void Put32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
} // namespace

void MakeParentFolders(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, and nothing is to be created.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

void WriteWave(const std::string& path, const dsp::Buffer& samples, int rate, int channels) {
  MakeParentFolders(path);
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 36 header bytes and the data, so 100 samples give 236.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1); // PCM
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float v : samples) {
    const float c = std::clamp(v, -1.0f, 1.0f);
    // The clamp keeps the value within -32767 to 32767; the signed step preserves negative bit
    // patterns.
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace audiokit
