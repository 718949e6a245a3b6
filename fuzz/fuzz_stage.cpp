// Feeds arbitrary stages to the stage loader: tile grid, front grid and door links, optionally played for a while.
//
// The input is a header (environment, stage index, mirror flag, keys) and then 6-byte patches of the three files:
// layer (tile, front, door byte), x, y and a 16-bit value; whole 40 KB grids would leave the fuzzer lost in zeros.
// With KESH_FUZZ_DATA naming a built data folder (build/bin) the stage is also started and played for 120 frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "FuzzFolder.h"
#include "core/KeshForm.h"
#include "engine/HeadlessBackend.h"
#include "world/StageGrid.h"
#include "world/StageTable.h"

namespace {
constexpr std::size_t kGridBytes = 4 * GridCells;
constexpr std::size_t kDoorBytes = 12 * DoorCapacity;
constexpr long kPlayedFrames = 120;

struct TFuzzGame {
  std::unique_ptr<TKeshForm> form;
  bool started = false;
};

// The scratch data folder: its own Level folder, the rest of the assets linked in from KESH_FUZZ_DATA.
TFuzzGame& Game() {
  static TFuzzGame game = [] {
    TFuzzGame g;
    g.form = std::make_unique<TKeshForm>(std::make_unique<THeadlessBackend>());
    const std::string data = kesh_fuzz::ScratchFolder() + "data/";
    std::filesystem::create_directories(data + "Level");
    g.form->DataFolder = data;
    g.form->HomeFolder = kesh_fuzz::ScratchFolder();
    g.form->S.ProgramFolder = kesh_fuzz::ScratchFolder();
    if (const char* assets = std::getenv("KESH_FUZZ_DATA")) {
      for (const char* folder : {"grafix", "wav", "musix"}) {
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::filesystem::path(assets) / folder, data + folder, ec);
      }
      std::ostringstream err;
      if (!g.form->StartForm(err)) {
        std::fprintf(stderr, "fuzz_stage: the game does not start from %s: %s\n", assets, err.str().c_str());
        std::abort();
      }
      g.started = true;
    }
    return g;
  }();
  return game;
}

void PutI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) {
  for (int b = 0; b < 4; ++b) bytes[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v >> (8 * b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  TFuzzGame& game = Game();
  TKeshForm& form = *game.form;
  const int environment = data[0] % EnvironmentCount;
  const int stageIndex = data[1] % 5;
  const bool mirror = data[2] & 1;
  const std::uint8_t keys = data[3];

  std::vector<std::uint8_t> tiles(kGridBytes), front(kGridBytes), doors(kDoorBytes);
  for (std::size_t at = 4; at + 6 <= size; at += 6) {
    const std::uint8_t* p = data + at;
    const int x = p[1] % GridSide, y = p[2] % GridSide;
    const auto value = static_cast<std::int16_t>(p[3] | p[4] << 8);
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

  if (!game.started) {
    form.S.MapMaxX = StageMaxX(environment, stageIndex);
    form.S.MapMaxY = StageMaxY(environment, stageIndex);
    form.S.NextEnvironment = static_cast<std::uint8_t>(environment);
    form.S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
    try {
      form.LoadStage(base, mirror);
    } catch (const std::runtime_error&) {
    }
    form.KillAllSprites();
    form.S.Player = nullptr;
    return 0;
  }

  // A new game at this stage, as the stage-code entry starts one, then play with the keys held in turns.
  form.Random.FixSeed(keys);
  form.AllowMirror = mirror;
  form.NewGame();
  form.S.NextEnvironment = static_cast<std::uint8_t>(environment);
  form.S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
  form.StartStage();
  auto& backend = dynamic_cast<THeadlessBackend&>(form.KeshScreen.Backend());
  for (long tick = 0; tick < kPlayedFrames && form.S.GameState == 4; ++tick) {
    if (tick % 10 == 0) {
      backend.ReleaseAllKeys();
      const std::uint8_t held = static_cast<std::uint8_t>(keys * (tick / 10 + 1) * 37);
      for (int entry = 0; entry < 6; ++entry)
        if (held & (1 << entry) && form.KeshInput.Assigns[static_cast<std::size_t>(entry)] > 0)
          backend.SetKey(form.KeshInput.Assigns[static_cast<std::size_t>(entry)], true);
    }
    if (form.KeshTimer.Enabled) form.KeshTimerTimer();
  }
  backend.ReleaseAllKeys();
  form.KillAllSprites();
  form.S.Player = nullptr;
  form.S.GameState = 0;
  return 0;
}
