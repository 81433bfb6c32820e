// The money display's costs: reading one balance message, the text of one step of the balance
// roll, and a frame of the game scene with the HUD at rest (the banner scrolling) beside a frame
// with credits arriving every second, so that flights and rolls are always in the air. Headless,
// no host, frames of 1/60 s.
#include <benchmark/benchmark.h>

#include "bench/support/HudGame.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameManager.h"
#include "game/play/MoneyText.h"
#include "game/play/TextValueChange.h"

namespace {

void BM_ParseBalanceMessage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MoneyText::ParseChange("0.35,12.65,true"));
}
BENCHMARK(BM_ParseBalanceMessage);

void BM_RollStepText(benchmark::State& state) {
    float value = 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextValueChange::RoundedText(value));
        value += 0.0037f;
    }
}
BENCHMARK(BM_RollStepText);

void BM_GameFrame(benchmark::State& state) {
    const bool credits = state.range(0) != 0;
    HudGame game("pellix-hud-bench-");
    GameManager* manager = GameManager::Instance();
    int frame = 0;
    float balance = 0;
    double tweens = 0;
    for (auto _ : state) {
        // A credit a second: each flies for 2.8 s and rolls for 1 s, so about four overlap.
        if (credits && frame % 60 == 0) {
            balance += 0.25f;
            manager->MoneyCallback("0.25," + std::to_string(balance) + ",false");
        }
        engine::Engine::Frame(HudGame::FRAME);
        tweens += engine::Tweens::ActiveCount();
        ++frame;
    }
    state.counters["tweens"] = tweens / frame;
}
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
