// The synthetic 500-draw frame through the real SDL renderer (needs a display, e.g. xvfb-run), against an empty frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "SyntheticFrame.h"

namespace {
struct TRealScreen {
  // Must stay declared before list, which keeps a pointer to it: members are built in this order
  // and destroyed in reverse, so the screen outlives the list.
  TOmegaScreen screen{CreateSdlBackend()};
  TOmegaImageList list{&screen, "bench"};
  bool ok = false;
  TRealScreen() {
    screen.FullScreen = false;
    ok = screen.Initialize();
    // On failure the list stays empty, so Frame must not draw from it; Shared hands out no pointer
    // in that case.
    if (!ok) return;
    list.Add(BenchSheet());
    list.UploadAll();
  }
  void Frame(bool draws, int frame) {
    screen.Backend().PumpEvents();
    screen.BeginScene();
    screen.Clear(clBlack);
    if (draws) DrawSyntheticFrame(list[0], frame);
    screen.EndScene();
  }
};

TRealScreen* Shared(benchmark::State& state) {
  // Built on the first call and kept until the program exits, so both benchmarks use one window
  // and one upload. A failed start is kept as well, and each later caller is skipped.
  static TRealScreen real;
  if (!real.ok) state.SkipWithError("no display: run under xvfb-run -a");
  return real.ok ? &real : nullptr;
}

void BM_RenderEmptyFrame(benchmark::State& state) {
  TRealScreen* real = Shared(state);
  if (!real) return;
  int frame = 0;
  for (auto _ : state) real->Frame(false, frame++);
  state.SetLabel(real->screen.Backend().RendererName());
}

void BM_RenderSyntheticFrame(benchmark::State& state) {
  TRealScreen* real = Shared(state);
  if (!real) return;
  // The empty frame's cost, measured here so the ratio comes from the same run.
  using clock = std::chrono::steady_clock;
  // Twenty untimed frames let the renderer settle before the hundred that are averaged.
  for (int i = 0; i < 20; ++i) real->Frame(false, i);
  const auto t0 = clock::now();
  constexpr int kEmpty = 100;
  for (int i = 0; i < kEmpty; ++i) real->Frame(false, i);
  const double emptyMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count() / kEmpty;
  int frame = 0;
  const auto t1 = clock::now();
  for (auto _ : state) real->Frame(true, frame++);
  // Mean wall time per drawn frame, taken the same way as emptyMs so the two can be divided: 2 ms
  // against 0.5 ms gives a ratio of 4.
  const double frameMs =
      std::chrono::duration<double, std::milli>(clock::now() - t1).count() / static_cast<double>(state.iterations());
  state.counters["empty_ms"] = emptyMs;
  state.counters["ratio_to_empty"] = frameMs / emptyMs;
  state.SetLabel(real->screen.Backend().RendererName());
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSyntheticFrame)->Unit(benchmark::kMillisecond);
} // namespace
