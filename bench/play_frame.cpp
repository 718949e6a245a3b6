// One game frame of play on a 32 x 32 stage with 60 monsters, 40 items and 200 particles, drawn headless
// (recorded draws): real monsters of every kind but the spawners, and real items.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "creatures/Monster.h"
#include "engine/HeadlessBackend.h"
#include "engine/ImageListFile.h"
#include "engine/RecordingAudio.h"
#include "form/KeshForm.h"
#include "play/Player.h"

namespace {

constexpr int kSide = 32;

// Every list gets as many 80 x 80 images of 16 patterns as the game draws from it.
void FillList(TOmegaImageList& list, int images) {
  TImageData image;
  image.name = "bench";
  image.patternWidth = image.patternHeight = 80;
  image.patternCount = 16;
  SheetSize(80, 80, 16, image.width, image.height);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, OmegaColor(200, 180, 160, 255));
  for (int i = 0; i < images; ++i) list.Add(image);
  list.UploadAll();
}

void WriteI32(std::ofstream& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 255));
}

// A full stage: border walls, a floor every third row with ropes between them, torches, jars and statues.
void WriteStage(const std::string& base) {
  std::vector<std::int32_t> tiles(101 * 101, 0);
  const auto set = [&tiles](int x, int y, std::int32_t v) { tiles[static_cast<std::size_t>(x * 101 + y)] = v; };
  for (int i = 0; i < kSide; ++i) {
    set(i, 0, 100);
    set(i, kSide - 1, 100);
    set(0, i, 100);
    set(kSide - 1, i, 100);
  }
  for (int y = 3; y < kSide - 1; y += 3)
    for (int x = 1; x < kSide - 1; ++x) set(x, y, x % 7 == 3 ? 80 : 100);
  for (int y = 1; y < kSide - 1; ++y)
    for (int x = 1; x < kSide - 1; ++x) {
      if (tiles[static_cast<std::size_t>(x * 101 + y)] != 0) continue;
      if (x % 7 == 3) set(x, y, 80);
      else if ((x + y) % 9 == 0) set(x, y, 79);
      else if ((x * y) % 11 == 0) set(x, y, 300);
      else if ((x + 2 * y) % 13 == 0) set(x, y, 310);
    }
  set(10, 2, 91);
  std::filesystem::create_directories(std::filesystem::path(base).parent_path());
  std::ofstream lab(base + ".lab", std::ios::binary), fro(base + ".fro", std::ios::binary),
      dor(base + ".dor", std::ios::binary);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    WriteI32(lab, tiles[i]);
    WriteI32(fro, static_cast<std::int32_t>(i % 5 == 0 ? 10 + i % 16 : 0));
  }
  for (int i = 0; i < 31 * 3; ++i) WriteI32(dor, 0);
}

// A silent sound list on the recording backend: the frame plays its sounds without a device.
void SilentSounds(TKeshForm& form, const std::string& folder) {
  const std::string file = folder + "silence.wav";
  {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t samples = 11025;
    const auto u32 = [&out](std::uint32_t v) { WriteI32(out, static_cast<std::int32_t>(v)); };
    const auto u16 = [&out](std::uint16_t v) { out.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8)); };
    out << "RIFF";
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(11025);
    u32(11025);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    for (std::uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128));
  }
  form.KeshAudio = std::make_unique<TRecordingAudio>();
  form.Keshsound.Initialize(*form.KeshAudio);
  form.Keshsound.AddAudioPath({"0", apt3D, true, 64});
  for (int i = 0; i < 49; ++i) form.Keshsound.Add("sound", file).Load();
}

// The monster kinds of the bench, walkers, flyers, climbers and traps alike; the spawners stay out, so
// the count holds.
constexpr std::uint8_t kBenchKinds[] = {
    TMonster::Goblin,       TMonster::Werebear,       TMonster::LargeFrog,     TMonster::SmallFrog,
    TMonster::Wizard,       TMonster::Ghost,          TMonster::Rat,           TMonster::LittleSpider,
    TMonster::FloorTrap,    TMonster::RopeTrapLeft,   TMonster::Chainsaw,      TMonster::FireShooterLeft,
    TMonster::Madbat,       TMonster::LargeSpider,    TMonster::Mummy,         TMonster::Scaphognathus,
    TMonster::Killerbee,    TMonster::WormyLeft,      TMonster::Stoney,        TMonster::Ant,
    TMonster::LargeScorpion, TMonster::SmallScorpion, TMonster::WallCannonLeft, TMonster::Scarab,
    TMonster::Dripper,
};

// The i-th bench creature's cell: spread over the floors below the player's, off the rope columns.
void BenchCell(int i, int& x, int& y) {
  y = 3 * (2 + i % 9) - 1;
  x = 1 + 4 * (i / 9 % 7) + i % 4;
  if (x % 7 == 3) ++x;
}

int LiveMonsters(TKeshForm& form) {
  int n = 0;
  for (const auto& s : form.Keshsprite.Sprites()) n += s->Name == "monster" && !s->IsDead();
  return n;
}

void BM_PlayFrame(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "kesh-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder += "/";
  WriteStage(folder + "Level/Kesh_51");

  TKeshForm form(std::make_unique<THeadlessBackend>());
  form.KeshScreen.Initialize();
  form.S.ProgramFolder = form.DataFolder = folder;
  form.AllowMirror = false;
  SilentSounds(form, folder);
  FillList(form.Imagelistwall, 19);
  FillList(form.ImageListMan, 16);
  FillList(form.Imagelistmonster, 73);
  FillList(form.Imagelistvorder, 12);
  FillList(form.ImageListInterface, 9);
  FillList(form.ImageListFont, 3);
  form.KeshBMPfont.Bind(&form.ImageListFont, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", "KeshBMPfont");
  form.ScoreFont.Bind(&form.ImageListFont, 1, "0123456789", "ScoreFont");

  form.NewGame();
  form.S.NextEnvironment = 4;
  form.StartStage();
  if (!form.S.Player) throw std::runtime_error("the bench stage did not start");
  // Monsters that die (a touch, a fall) are replaced between frames, so every frame moves 60.
  int spawned = 0;
  const auto topUpMonsters = [&form, &spawned] {
    for (; LiveMonsters(form) < 60; ++spawned) {
      int x, y;
      BenchCell(spawned, x, y);
      form.CreateMonster(kBenchKinds[static_cast<std::size_t>(spawned) % std::size(kBenchKinds)], 80 * x, 80 * y);
    }
  };
  topUpMonsters();
  for (int i = 0; i < 40; ++i) {
    int x, y;
    BenchCell(i, x, y);
    // Two cells beside the monsters' first places.
    form.CreateItem(80 * (x + 2), 80 * y, static_cast<std::uint8_t>(i % 21));
  }
  form.S.GameState = gsPlay;
  form.S.ScreenTimer = 0;
  form.S.Player->DoorTimer = 0; // free to act: the whole game frame runs

  const auto topUpParticles = [&form] {
    while (form.Keshsprite.Count() < 301)
      form.SpawnParticle(5, 300, 3, false, 0, 0.001f, 150, 1000000, 0, 280, 0, 0, 290, 290);
  };
  topUpParticles();
  for (auto _ : state) {
    form.KeshTimerTimer();
    state.PauseTiming();
    form.S.Player->Energy = 11; // a monster that reaches him never ends the game
    topUpMonsters();
    topUpParticles();
    state.ResumeTiming();
  }
  state.counters["draws"] = static_cast<double>(form.KeshScreen.LastFrame().calls.size());
  state.counters["sprites"] = form.Keshsprite.Count();
  state.counters["frames"] = static_cast<double>(form.KeshScreen.FramesPresented());
  // A frame that raised (it is logged) presents nothing: the figure would mean nothing.
  if (form.S.ErrorCount > 0 || form.S.GameState != gsPlay) state.SkipWithError("play frames did not complete");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
