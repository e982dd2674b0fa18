// Speed of the screen model's hot paths: board tiles put for every move,
// dialog backgrounds saved and restored, and the frame turned into true
// colour for each present. A frame lasts about 16700 microseconds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/image_block.h"
#include "platform/screen.h"

namespace {

void drawPattern() {
  platform::resetScreen();
  for (int y = 0; y < ScreenHeight; y += 3)
    platform::drawLine(0, y, ScreenWidth - 1, (y * 7) % ScreenHeight, y % 16);
}

void putTile(benchmark::State& state, RasterOp op) {
  drawPattern();
  ImageBlock tile = platform::getImage(100, 100, 131, 131);
  int x = 0;
  for (auto _ : state) {
    platform::putImage(200 + x, 150, tile, op);
    x = (x + 1) & 7;  // off the byte grid too
    benchmark::ClobberMemory();
  }
}

void BM_PutTile32Pset(benchmark::State& state) { putTile(state, RasterOp::Pset); }
void BM_PutTile32Xor(benchmark::State& state) { putTile(state, RasterOp::Xor); }

void BM_GetPutDialog301x117(benchmark::State& state) {
  drawPattern();
  ImageBlock saved(static_cast<std::size_t>(platform::imageBlockWords(301, 117)));
  for (auto _ : state) {
    platform::getImage(169, 181, 469, 297, saved.data());
    platform::putImage(169, 181, saved, RasterOp::Pset);
    benchmark::ClobberMemory();
  }
}

void BM_FrameToRgb(benchmark::State& state) {
  drawPattern();
  platform::setPalette(GamePalette);
  std::vector<std::uint32_t> rgb(ScreenWidth * ScreenHeight);
  for (auto _ : state) {
    platform::frameToRgb(screen, rgb.data());
    benchmark::DoNotOptimize(rgb.data());
  }
}

}  // namespace

BENCHMARK(BM_PutTile32Pset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PutTile32Xor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetPutDialog301x117)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameToRgb)->Unit(benchmark::kMicrosecond);
