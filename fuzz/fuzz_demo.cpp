// Feeds arbitrary bytes to the demo files' reader: the first 12004 as the recorded input, the rest as the random numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "FuzzFolder.h"
#include "core/KeshForm.h"
#include "engine/HeadlessBackend.h"

namespace {
constexpr std::size_t kInputBytes = 3001 * 4;

TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = [] {
    auto f = std::make_unique<TKeshForm>(std::make_unique<THeadlessBackend>());
    f->DataFolder = kesh_fuzz::ScratchFolder();
    f->S.StagePath = "Level\\Kesh_11";
    return f;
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
  const std::size_t split = size < kInputBytes ? size : kInputBytes;
  const std::string input = form.AssetPath(form.S.StagePath + "DemoPL.pla");
  const std::string random = form.AssetPath(form.S.StagePath + "DemoMO.pla");
  kesh_fuzz::WriteBytes(input, data, split);
  kesh_fuzz::WriteBytes(random, data + split, size - split);
  try {
    form.LoadDemo();
  } catch (const std::runtime_error&) {
    return 0; // a short file: the record stays as it was
  }
  // Saved again, the files hold what was read: the leading bytes of each.
  const std::vector<std::uint8_t> inputBefore(data, data + kInputBytes);
  const std::vector<std::uint8_t> randomBefore(data + kInputBytes, data + kInputBytes + 3001 * 2);
  form.SaveDemo();
  if (Bytes(input) != inputBefore || Bytes(random) != randomBefore) std::abort();
  return 0;
}
