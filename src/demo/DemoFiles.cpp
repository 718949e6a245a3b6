// The two demo files of a stage: the recorded input and the random numbers of every frame, little-endian, no header.
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/KeshForm.h"

namespace {
constexpr std::size_t DemoFrames = 3001;
constexpr std::size_t InputFileSize = DemoFrames * 4;  // 12004
constexpr std::size_t RandomFileSize = DemoFrames * 2; // 6002

// The first `size` bytes of the file: a file that is missing or shorter is no demo.
std::vector<std::uint8_t> ReadRecord(const std::string& path, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open demo file " + path);
  std::vector<std::uint8_t> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(in.gcount()) != size)
    throw std::runtime_error("Demo file " + path + " is shorter than " + std::to_string(size) + " bytes");
  return bytes;
}

void WriteRecord(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("Cannot write demo file " + path);
}
} // namespace

void TKeshForm::LoadDemo() {
  const std::vector<std::uint8_t> input = ReadRecord(AssetPath(S.StagePath + "DemoPL.pla"), InputFileSize);
  const std::vector<std::uint8_t> random = ReadRecord(AssetPath(S.StagePath + "DemoMO.pla"), RandomFileSize);
  // Both files read: only now does the record change, so a failed load leaves the last one whole.
  for (std::size_t i = 0; i < DemoFrames; ++i) {
    const std::uint8_t* b = &input[4 * i];
    DemoInput[i] = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                   static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    S.RandomTable[i] = {random[2 * i], random[2 * i + 1]};
  }
}

void TKeshForm::SaveDemo() {
  std::vector<std::uint8_t> input, random;
  input.reserve(InputFileSize);
  random.reserve(RandomFileSize);
  for (std::size_t i = 0; i < DemoFrames; ++i) {
    for (int shift = 0; shift < 32; shift += 8) input.push_back(static_cast<std::uint8_t>(DemoInput[i] >> shift));
    random.push_back(S.RandomTable[i].first);
    random.push_back(S.RandomTable[i].second);
  }
  WriteRecord(AssetPath(S.StagePath + "DemoPL.pla"), input);
  WriteRecord(AssetPath(S.StagePath + "DemoMO.pla"), random);
}
