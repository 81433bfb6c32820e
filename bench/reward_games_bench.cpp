// The reward mini-games' costs: one wheel draw, building one walk of the highlight, and a frame of
// the game scene while the red-envelope rain falls (its first rain: two streams of envelopes,
// each tweened) beside a frame of the same scene without it. Headless, no host, frames of 1/60 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/rewards/HbBtn.h"
#include "game/rewards/PrizePanel.h"
#include "game/rewards/RedItem.h"
#include "game/rewards/RedRainPanel.h"
#include "game/scenes/GameContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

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

// The game scene, 1.1 s in; with `raining`, the rain button pressed and played into its envelopes.
class GameScene {
public:
    explicit GameScene(bool raining)
        : _data(std::filesystem::temp_directory_path() / ("pellix-reward-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_data);
        engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
        engine::Random::InitState(0);
        engine::Prefs::Open(_data.string());
        AppSettings::Current().hostMode = "none";
        engine::Engine::Init();
        RegisterGameContent();
        engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
        Run(1.1);
        if (!raining) return;
        HbBtn::instance->redRainPanel->StartHbRain(1);
        Run(9);  // intro, count-down and three seconds of envelopes: as many in the air as there will be
    }
    ~GameScene() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::LocalClock::UseSystem();
        std::filesystem::remove_all(_data);
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine::Engine::Frame(kFrame);
    }

private:
    engine::NullBackend _backend;
    std::filesystem::path _data;
};

void BM_GameFrame(benchmark::State& state) {
    const bool raining = state.range(0) != 0;
    GameScene scene(raining);
    for (auto _ : state) engine::Engine::Frame(kFrame);
    state.counters["envelopes"] =
        raining ? static_cast<double>(HbBtn::instance->redRainPanel->GetComponentsInChildren<RedItem>(true).size()) : 0;
}
// 400 frames stay inside the rain's ten seconds.
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
