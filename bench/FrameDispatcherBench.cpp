// The dispatcher's own cost per tick: counters and one table lookup, with an empty screen.
#include <benchmark/benchmark.h>

#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"

static void BM_DispatcherTick(benchmark::State& state) {
  TKeshForm form(std::make_unique<THeadlessBackend>());
  form.KeshScreen.Initialize();
  form.S.GameState = static_cast<TGameState>(28); // no screen: only the dispatcher runs
  for (auto _ : state) form.KeshTimerTimer();
  benchmark::DoNotOptimize(form.S.Pulse);
}
BENCHMARK(BM_DispatcherTick);
