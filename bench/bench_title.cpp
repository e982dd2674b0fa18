// The title screen's own drawing (text, seven shaded balls, their flood
// fills), which the first title frame cannot be faster than; host_bench.sh
// adds it to the bare SDL window's start-up time for its target.
#include <benchmark/benchmark.h>

#include "platform/screen.h"
#include "shell/program.h"

namespace {

void BM_TitleDrawing(benchmark::State& state) {
  platform::resetScreen();
  platform::setPalette(GamePalette);
  for (auto _ : state) {
    shell::showTitle();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_TitleDrawing)->Unit(benchmark::kMillisecond);
