// The reward mini-games' costs: one wheel draw, building one walk of the highlight, and a frame of
// the game scene while the red-envelope rain falls (its first rain: two streams of envelopes,
// each tweened) beside a frame of the same scene without it. Headless, no host, frames of 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/support/HudGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/rewards/HbBtn.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/RedItem.h"
#include "game/rewards/RedRainPanel.h"

namespace {

void BM_WheelDraw(benchmark::State& state) {
    const PrizePanel::Table area{0.01f, 0.05f, 0.05f, 0.07f, 0.2f, 0.2f, 0.2f, 0.22f};
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(PrizePanel::GetPrize(area));
}
BENCHMARK(BM_WheelDraw);

void BM_WheelWalk(benchmark::State& state) {
    int32_t target = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrizePanel::BuildWalk(8, target, 4, 0.01f, 0.005f, 3));
        target = (target + 1) % 8;
    }
}
BENCHMARK(BM_WheelWalk);

void BM_GameFrame(benchmark::State& state) {
    const bool raining = state.range(0) != 0;
    HudGame game("pellix-reward-bench-");
    if (raining) {
        HbBtn::instance->redRainPanel->StartHbRain(1);
        HudGame::Run(9);  // intro, count-down and three seconds of envelopes: as many in the air as there will be
    }
    for (auto _ : state) engine::Engine::Frame(HudGame::FRAME);
    state.counters["envelopes"] =
        raining ? static_cast<double>(HbBtn::instance->redRainPanel->GetComponentsInChildren<RedItem>(true).size()) : 0;
}
// 400 frames stay inside the rain's ten seconds.
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
