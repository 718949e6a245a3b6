// The map-screen and demo rig: fixture images and music on top of the play harness.
#include "demo/DemoRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/AudioFixture.h"
#include "world/StageFixture.h"
#include "world/StageTable.h"

namespace demo_test {
namespace {
// One pattern fills the whole image. SheetSize gives the sheet's width and height through its last
// two arguments, and the pixel buffer is sized from these, so it has to run before the assign.
TImageData WhiteImage(const std::string& name, int width, int height) {
  TImageData image;
  image.name = name;
  image.patternWidth = width;
  image.patternHeight = height;
  image.patternCount = 1;
  SheetSize(width, height, 1, image.width, image.height);
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), clWhite);
  return image;
}
} // namespace

TDemoRig::TDemoRig() {
  kesh_test::AddWorldImages(*form);
  kesh_test::AddFixtureImages(form->ImageListMan, 4, 8);
  kesh_test::AddFixtureImages(form->Imagelistmenu, 10, 1);
  // The overview map with a size of its own (the halves of a real map are whole numbers too).
  form->Imagelistkarten.Clear();
  form->Imagelistkarten.Add(WhiteImage("overview", OverviewWidth, OverviewHeight));
  // The overview is entry 0 of the cleared list, so these nine small images take entries 1 to 9.
  for (int i = 1; i < 10; ++i) form->Imagelistkarten.Add(WhiteImage("karte" + std::to_string(i), 8, 8));
  kesh_test::WriteFixtureAudio(data.Path());
  form->InitializeMedia();
}

void TDemoRig::WriteStage(const play_test::TFixtureStage& stage, int environment, int stageIndex) {
  stage.Write("", form->AssetPath(StageBasePath(environment, stageIndex)));
}

// Writes 3001 records to each file, frames 0 to 3000 inclusive: 4 bytes each make 12004 for the
// input, 2 bytes each make 6002 for the random pairs. Pair 0 is (3, 3); pair 1000 is (7003 mod
// 255, 1003 mod 10) = (118, 3). Both streams close on return, so a caller can shorten or remove
// the files at once.
void TDemoRig::WriteDemo(int environment, int stageIndex, std::uint32_t (*input)(int)) {
  const std::string base = form->AssetPath(StageBasePath(environment, stageIndex));
  std::filesystem::create_directories(std::filesystem::path(base).parent_path());
  std::ofstream pl(base + "DemoPL.pla", std::ios::binary);
  std::ofstream mo(base + "DemoMO.pla", std::ios::binary);
  for (int i = 0; i <= 3000; ++i) {
    const std::uint32_t v = input ? input(i) : 0;
    // Shifting puts the lowest byte first whatever the byte order of the host.
    for (int shift = 0; shift < 32; shift += 8) pl.put(static_cast<char>((v >> shift) & 255));
    mo.put(static_cast<char>((7 * i + 3) % 255));
    mo.put(static_cast<char>((i + 3) % 10));
  }
}

void TDemoRig::WriteDemoStages(std::uint32_t (*input)(int)) {
  for (int e = 0; e < 7; ++e)
    for (int s = 0; s < 4; ++s) {
      WriteStage(play_test::FloorStage(), e, s);
      WriteDemo(e, s, input);
    }
}

void TDemoRig::ExpectReloadGivesBackTheRecord() {
  const auto input = form->DemoInput;
  const auto random = S.RandomTable;
  // Without this clearing, a load that read nothing would pass, because the old record would still
  // be in place.
  form->DemoInput.fill(0);
  S.RandomTable.fill({0, 0});
  form->LoadDemo();
  EXPECT_EQ(form->DemoInput, input);
  EXPECT_EQ(S.RandomTable, random);
}

void TDemoRig::EnterStageMap(int environment, int stageIndex) {
  form->NewGame();
  S.NextEnvironment = static_cast<std::uint8_t>(environment);
  S.NextStageIndex = static_cast<std::uint8_t>(stageIndex);
  form->StartStage();
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_EQ(S.GameState, 4) << "the stage did not start";
}

// If several tracks play at once, the lowest index is returned.
int TDemoRig::Track() const {
  for (std::size_t i = 0; i < form->KeshMultimedia.Media.size(); ++i)
    if (form->KeshMultimedia.Media[i].Playing()) return static_cast<int>(i);
  return -1;
}

std::vector<TDrawCall> TDemoRig::Draws(const std::string& list, int image) const {
  return kesh_test::DrawsOf(LastFrame(), list, image);
}

} // namespace demo_test
