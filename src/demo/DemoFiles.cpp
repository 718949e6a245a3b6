// The two demo files of a stage: the recorded input and the random numbers of every frame, little-endian, no header.
#include <cstdint>
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "form/KeshForm.h"

namespace {
constexpr std::size_t DemoFrames = 3001;
constexpr std::size_t InputFileSize = DemoFrames * 4;  // 12004
constexpr std::size_t RandomFileSize = DemoFrames * 2; // 6002
} // namespace

void TKeshForm::LoadDemo() {
  const auto input = ReadRecord(AssetPath(S.StagePath + "DemoPL.pla"), InputFileSize, "demo file");
  const auto random = ReadRecord(AssetPath(S.StagePath + "DemoMO.pla"), RandomFileSize, "demo file");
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
  WriteRecord(AssetPath(S.StagePath + "DemoPL.pla"), input, "demo file");
  WriteRecord(AssetPath(S.StagePath + "DemoMO.pla"), random, "demo file");
}
