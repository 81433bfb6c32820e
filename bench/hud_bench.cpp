// The money display's costs: reading one balance message, the text of one step of the balance
// roll, and a frame of the game scene with the HUD at rest (the banner scrolling) beside a frame
// with credits arriving every second, so that flights and rolls are always in the air. Headless,
// no host, frames of 1/60 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/AppSettings.h"
#include "game/play/GameManager.h"
#include "game/play/MoneyText.h"
#include "game/play/TextValueChange.h"
#include "game/scenes/GameContent.h"

namespace {

constexpr double kFrame = 1.0 / 60;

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

// The game scene, 1.1 s in.
class GameScene {
public:
    GameScene() : _data(std::filesystem::temp_directory_path() / ("pellix-hud-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_data);
        engine::LocalClock::Fix({2024, 3, 5, 9, 7, 30});
        engine::Random::InitState(0);
        engine::Prefs::Open(_data.string());
        AppSettings::Current().hostMode = "none";
        engine::Engine::Init();
        RegisterGameContent();
        engine::SceneManager::LoadSceneNow(engine::SceneManager::BuildIndexOf("Game"));
        for (double t = 0; t < 1.1; t += kFrame) engine::Engine::Frame(kFrame);
    }
    ~GameScene() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::LocalClock::UseSystem();
        std::filesystem::remove_all(_data);
    }

private:
    engine::NullBackend _backend;
    std::filesystem::path _data;
};

void BM_GameFrame(benchmark::State& state) {
    const bool credits = state.range(0) != 0;
    GameScene scene;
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
        engine::Engine::Frame(kFrame);
        tweens += engine::Tweens::ActiveCount();
        ++frame;
    }
    state.counters["tweens"] = tweens / frame;
}
BENCHMARK(BM_GameFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
