// The headless backend recording the synthetic 500-draw frame without rendering it.
#include <benchmark/benchmark.h>

#include "SyntheticFrame.h"
#include "engine/HeadlessBackend.h"

namespace {
void BM_HeadlessRecordFrame(benchmark::State& state) {
  TOmegaScreen screen(std::make_unique<THeadlessBackend>());
  screen.Initialize();
  TOmegaImageList list(&screen, "Imagelistmonster");
  list.Add(BenchSheet());
  list.UploadAll();
  int frame = 0;
  for (auto _ : state) {
    screen.BeginScene();
    screen.Clear(clBlack);
    // The rising frame number shifts every quad one pixel right, wrapping at 760, and turns nearly
    // all of the rotated ones by a degree, so successive frames differ while the count stays at
    // 500.
    DrawSyntheticFrame(list[0], frame++);
    screen.EndScene();
  }
  benchmark::DoNotOptimize(screen.LastFrame().calls.size());
}
BENCHMARK(BM_HeadlessRecordFrame)->Unit(benchmark::kMicrosecond);
} // namespace
