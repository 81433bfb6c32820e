// One frame drawn offscreen by the software renderer at 1080 × 2160: a full box of 100 balls, each
// falling and rolling with its trail, under a full-screen translucent UI panel. The parts are also measured
// alone, to show where the frame's time goes.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/render/RenderPipeline.h"
#include "support/RenderScene.h"

namespace {

using namespace engine;

void RenderFrame(benchmark::State& state, RenderScene::Parts parts) {
    SdlOffscreen offscreen;
    RenderScene scene(parts);
    for (auto _ : state) {
        RenderPipeline::Render(offscreen.graphics());
        benchmark::ClobberMemory();
    }
}

void BM_FullFrame(benchmark::State& state) { RenderFrame(state, {true, true, true}); }
void BM_ClearOnly(benchmark::State& state) { RenderFrame(state, {false, false, false}); }
void BM_BallsOnly(benchmark::State& state) { RenderFrame(state, {true, false, false}); }
void BM_TrailsOnly(benchmark::State& state) { RenderFrame(state, {false, true, false}); }
void BM_PanelOnly(benchmark::State& state) { RenderFrame(state, {false, false, true}); }

BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BallsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrailsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
