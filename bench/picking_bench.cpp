// One mouse move of a drag over the palette (pick, tint strip rebuild, hex display refresh) and
// one blend of the bar, on the real window. Painting is left out: no events are processed, so
// the repaints the handlers schedule never run.
#include <benchmark/benchmark.h>

#include "bench_window.h"

namespace {

void BM_PaletteDragMove(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    w.Picture1_MouseDown(1, 0, 0, 0);
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % 209;  // a new colour at every move
        w.Picture1_MouseMove(1, 0, x, (x * 7) % 79);
    }
    w.Picture1_MouseUp(1, 0, 0, 0);
    benchmark::DoNotOptimize(w.Picture3.backColor());
}
BENCHMARK(BM_PaletteDragMove);

void BM_TintStripRebuild(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    for (auto _ : state) w.Command2.press();
}
BENCHMARK(BM_TintStripRebuild);

void BM_Blend(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    w.Picture10.setBackColor(engine::ColourValue(0x102030));
    w.Picture11.setBackColor(engine::ColourValue(0xF0E0D0));
    for (auto _ : state) w.Command15.press();
}
BENCHMARK(BM_Blend);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
