// Feeds arbitrary bytes to the demo files' reader: the first 12004 as the recorded input, the next 6002 as the
// random numbers, a last byte choosing the stage. With KESH_FUZZ_DATA naming a built data folder (build/bin) the
// demo is also played on that stage for 400 frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "FuzzSupport.h"
#include "world/StageTable.h"

namespace {
constexpr std::size_t kInputBytes = 3001 * 4;
constexpr std::size_t kRandomBytes = 3001 * 2;
constexpr long kPlayedFrames = 400;

// The scratch data folder: the demo files written here, the stages and other assets linked in.
TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = [] {
    const std::string data = kesh_fuzz::ScratchFolder() + "data/";
    std::filesystem::create_directories(data + "Level");
    if (!kesh_fuzz::AssetFolder()) return kesh_fuzz::MakeForm(data, false);
    kesh_fuzz::LinkAssets(data, {"grafix", "wav", "musix"});
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(kesh_fuzz::AssetFolder()) / "Level"))
      if (file.path().extension() != ".pla") {
        std::error_code ec;
        std::filesystem::create_symlink(file.path(), data + "Level/" + file.path().filename().string(), ec);
      }
    return kesh_fuzz::MakeForm(data, true);
  }();
  return *form;
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TKeshForm& form = Form();
  // Demos exist for environments 0..6 and stage indexes 0..3.
  const std::uint8_t choice = size > kInputBytes + kRandomBytes ? data[kInputBytes + kRandomBytes] : 0;
  const int environment = choice % 7, stageIndex = choice / 7 % 4;
  form.S.StagePath = StageBasePath(environment, stageIndex);
  const std::size_t inputSize = std::min(size, kInputBytes);
  const std::size_t randomSize = std::min(size - inputSize, kRandomBytes);
  const std::string input = form.AssetPath(form.S.StagePath + "DemoPL.pla");
  const std::string random = form.AssetPath(form.S.StagePath + "DemoMO.pla");
  kesh_fuzz::WriteBytes(input, data, inputSize);
  kesh_fuzz::WriteBytes(random, data + inputSize, randomSize);
  try {
    form.LoadDemo();
  } catch (const std::runtime_error&) {
    return 0; // a short file: the record stays as it was
  }
  // Saved again, the files hold what was read.
  form.SaveDemo();
  if (Bytes(input) != std::vector<std::uint8_t>(data, data + kInputBytes) ||
      Bytes(random) != std::vector<std::uint8_t>(data + kInputBytes, data + kInputBytes + kRandomBytes))
    std::abort();

  if (!kesh_fuzz::AssetFolder()) return 0;
  form.SetupDemo(environment, stageIndex);
  if (form.S.GameState == gsStageMap) {
    form.S.ScreenTimer = 1; // the stage map's last frame: the demo follows at once
    for (long tick = 0; tick < kPlayedFrames && (form.S.GameState == gsDemo || form.S.GameState == gsStageMap); ++tick)
      if (form.KeshTimer.Enabled) form.KeshTimerTimer();
  }
  kesh_fuzz::EndPlay(form);
  return 0;
}
