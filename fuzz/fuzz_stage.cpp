// Feeds arbitrary stages to the stage loader: tile grid, front grid and door links, optionally played for a while.
//
// The input is a header (environment, stage index, mirror flag, keys) and then 6-byte patches of the three files:
// layer (tile, front, door byte), x, y and a 16-bit value (now and then one at the ends of the 32-bit range);
// whole 40 KB grids would leave the fuzzer lost in zeros. With KESH_FUZZ_DATA naming a built data folder
// (build/bin) the stage is also started and played for 200 frames.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "FuzzSupport.h"
#include "world/StageGrid.h"
#include "world/StageTable.h"

namespace {
constexpr std::size_t kGridBytes = 4 * GridCells;
constexpr std::size_t kDoorBytes = 12 * DoorCapacity;
constexpr long kPlayedFrames = 200;

// The scratch data folder has its own Level folder; the other assets are linked in when there are any.
TKeshForm& Form() {
  static const std::unique_ptr<TKeshForm> form = [] {
    const std::string data = kesh_fuzz::ScratchFolder() + "data/";
    std::filesystem::create_directories(data + "Level");
    if (kesh_fuzz::AssetFolder()) kesh_fuzz::LinkAssets(data, {"grafix", "wav", "musix"});
    return kesh_fuzz::MakeForm(data, kesh_fuzz::AssetFolder() != nullptr);
  }();
  return *form;
}

void PutI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) {
  for (int b = 0; b < 4; ++b) bytes[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v >> (8 * b));
}

// Holds a few of the six play keys, chosen from `keys` and the tick.
void HoldKeys(TKeshForm& form, std::uint8_t keys, long tick) {
  auto& backend = dynamic_cast<THeadlessBackend&>(form.KeshScreen.Backend());
  backend.ReleaseAllKeys();
  const auto held = static_cast<std::uint8_t>(keys * (tick / 10 + 1) * 37);
  for (std::size_t entry = 0; entry < 6; ++entry)
    if (held & (1u << entry) && form.KeshInput.Assigns[entry] > 0) backend.SetKey(form.KeshInput.Assigns[entry], true);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  TKeshForm& form = Form();
  const int environment = data[0] % EnvironmentCount;
  const int stageIndex = data[1] % 5;
  const bool mirror = data[2] & 1;
  const std::uint8_t keys = data[3];

  std::vector<std::uint8_t> tiles(kGridBytes), front(kGridBytes), doors(kDoorBytes);
  for (std::size_t at = 4; at + 6 <= size; at += 6) {
    const std::uint8_t* p = data + at;
    const int x = p[1] % GridSide, y = p[2] % GridSide;
    std::int32_t value = static_cast<std::int16_t>(p[3] | p[4] << 8);
    if (p[0] & 0x80) value = p[3] & 1 ? INT32_MAX - p[4] : INT32_MIN + p[4];
    const std::size_t cell = 4 * static_cast<std::size_t>(x * GridSide + y); // column by column, as stored
    switch (p[0] % 3) {
    case 0: PutI32(tiles, cell, value); break;
    case 1: PutI32(front, cell, value); break;
    default: doors[static_cast<std::size_t>(p[1] | p[2] << 8) % kDoorBytes] = p[3]; break;
    }
  }
  const std::string base = StageBasePath(environment, stageIndex);
  kesh_fuzz::WriteBytes(form.AssetPath(base + ".lab"), tiles.data(), tiles.size());
  kesh_fuzz::WriteBytes(form.AssetPath(base + ".fro"), front.data(), front.size());
  kesh_fuzz::WriteBytes(form.AssetPath(base + ".dor"), doors.data(), doors.size());

  if (!kesh_fuzz::AssetFolder()) {
    form.S.MapMaxX = StageMaxX(environment, stageIndex);
    form.S.MapMaxY = StageMaxY(environment, stageIndex);
    form.S.NextEnvironment = static_cast<std::uint8_t>(environment);
    form.S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
    try {
      form.LoadStage(base, mirror);
    } catch (const std::runtime_error&) {
    }
    kesh_fuzz::EndPlay(form);
    return 0;
  }

  // A new game at this stage, as the stage-code entry starts one, then play with the keys held in turns.
  form.Random.FixSeed(keys);
  form.AllowMirror = mirror;
  form.NewGame();
  form.S.NextEnvironment = static_cast<std::uint8_t>(environment);
  form.S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
  form.StartStage();
  if (form.S.GameState == gsStageMap) {
    form.S.ScreenTimer = 1; // the stage map's last frame: play follows at once
    // Until the name entry after a game over, which would take the keys as letters.
    for (long tick = 0; tick < kPlayedFrames && form.S.GameState != gsNameEntry && form.S.GameState != gsMenu; ++tick) {
      if (tick % 10 == 0) HoldKeys(form, keys, tick);
      if (form.KeshTimer.Enabled) form.KeshTimerTimer();
    }
  }
  kesh_fuzz::EndPlay(form);
  return 0;
}
