// Cost of drawing the five world layers and the HUD of a 32 x 32 stage crowded with walls, ropes, torches and decorations.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"

namespace {

// SheetSize fills in the width and height that the pixel buffer is then sized from, so it has to
// run first. The upload waits until the whole list is filled.
void AddImages(TOmegaImageList& list, int count, int patterns, int side) {
  for (int i = 0; i < count; ++i) {
    TImageData image;
    image.name = "bench" + std::to_string(i);
    image.patternWidth = image.patternHeight = side;
    image.patternCount = patterns;
    SheetSize(side, side, patterns, image.width, image.height);
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), OmegaColor(180, 160, 140, 200));
    list.Add(std::move(image));
  }
  list.UploadAll();
}

// Every cell shows something: a repeating mix of walls, ropes, torches, floor decorations and
// statues, with front decorations over a third of them.
std::unique_ptr<TKeshForm> CrowdedStage(std::unique_ptr<TBackend> backend) {
  auto form = std::make_unique<TKeshForm>(std::move(backend));
  form->KeshScreen.FullScreen = false;
  // A backend that cannot open its screen yields null here, which Run reports as a skipped
  // benchmark.
  if (!form->KeshScreen.Initialize()) return nullptr;
  AddImages(form->Imagelistwall, 20, 16, 80);
  AddImages(form->Imagelistvorder, 12, 10, 80);
  AddImages(form->ImageListInterface, 9, 4, 40);
  AddImages(form->ImageListFont, 1, 10, 16);
  form->KeshBMPfont.Bind(&form->ImageListFont, 0, "0123456789", "KeshBMPfont");
  TKeshState& s = form->S;
  // These are the last cell indexes, not counts: 0 to 31 gives the 32 cells a side filled below.
  s.MapMaxX = s.MapMaxY = 31;
  s.Environment = 4;
  s.StageIndex = 0;
  s.StageTint = {205, 105, 255};
  s.GameState = gsPlay;
  s.AnimPhase = 1;
  s.FrameCounter = 1;
  const std::int32_t mix[] = {100, 83, 79, 104, 5, 301, 205, 88};
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      // Cell (1, 2) gets index (1 + 6) % 8 = 7, the value 88. Steps of 1 across and 3 down both
      // pass through all eight values before repeating.
      form->TileGrid.Set(x, y, mix[(x + 3 * y) % 8]);
      // The value stays within 10 to 25; cell (1, 2) gets 10 + 9 % 16 = 19.
      if ((x + y) % 3 == 0) form->FrontGrid.Set(x, y, 10 + (x * 7 + y) % 16);
      form->VariantGrid.Set(x, y, (x * 5 + y) % 8);
    }
  // 820 is ten cells plus 20 pixels, so the view does not start on a cell border.
  s.ScrollX = 80 * 10 + 20;
  s.ScrollY = 80 * 10 + 20;
  return form;
}

// Later layers paint over earlier ones, so the calls run from back to front. The scroll position
// is only read, so each frame asks for the same view.
void DrawFrame(TKeshForm& form) {
  const int x = form.S.ScrollX, y = form.S.ScrollY;
  form.KeshScreen.BeginScene();
  form.KeshScreen.Clear(0);
  form.DrawBackgroundLayer(x, y);
  form.DrawShadowLayer(x, y);
  form.DrawMiddleLayer(x, y);
  form.DrawTorchFlames(x, y);
  form.DrawFrontLayer(x, y);
  form.DrawHud(11, 18, form.S.ScrollY, 7);
  form.KeshScreen.EndScene();
}

void Run(benchmark::State& state, std::unique_ptr<TBackend> backend) {
  auto form = CrowdedStage(std::move(backend));
  if (!form) {
    state.SkipWithError("no screen");
    return;
  }
  // One untimed frame gives LastFrame something to count and keeps first-draw work out of the
  // measurement.
  DrawFrame(*form);
  const auto draws = static_cast<double>(form->KeshScreen.LastFrame().calls.size());
  for (auto _ : state) DrawFrame(*form);
  state.counters["draws"] = draws;
  state.counters["missing"] = static_cast<double>(form->KeshScreen.MissingDraws());
}

void BM_WorldRecordedHeadless(benchmark::State& state) { Run(state, std::make_unique<THeadlessBackend>()); }
void BM_WorldRenderedGpu(benchmark::State& state) { Run(state, CreateSdlBackend()); }

} // namespace

BENCHMARK(BM_WorldRecordedHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldRenderedGpu)->Unit(benchmark::kMillisecond);
