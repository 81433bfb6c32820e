// The entity pool on the merge path: one take of a ball and its give-back, one take of a merge
// effect with a time to live, and the pool's per-frame step with many effects handed out and
// none of them due yet (it must stop at the head of each queue).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/LocalClock.h"
#include "game/balls/EntityPool.h"
#include "game/scenes/BallTemplates.h"

namespace {

using namespace engine;

EntityPool* MakePool() {
    Engine::Init();
    LocalClock::Fix({2024, 5, 6, 10, 0, 0});
    RegisterBallTemplates();
    Lifecycle::Batch batch;
    auto* pool = GameObject::Create("EntityPool")->AddComponent<EntityPool>();
    pool->poolableTemplates = {{"Prefabs/Ball", 0, 40}, {"Prefabs/CFX2_RockHit", 2, 10}, {"Prefabs/CFX_MagicPoof", 3, 2}};
    return pool;
}

void BM_TakeAndGiveBackBall(benchmark::State& state) {
    MakePool();
    for (auto _ : state) {
        GameObject* ball = EntityPool::GetObjectFromPool("Prefabs/Ball", {0.5f, 3, 0}, 0, -1);
        EntityPool::PushBackEntity(ball);
        // The world steps between merges; without a step the broad phase keeps every move queued.
        state.PauseTiming();
        Engine::Frame(0.02);
        state.ResumeTiming();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_TakeAndGiveBackBall);

void BM_TakeMergeEffect(benchmark::State& state) {
    MakePool();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EntityPool::GetObjectFromPool("Prefabs/CFX2_RockHit", {0, 0, 0}, 0, -1));
        state.PauseTiming();
        // Give the effect back the way the pool does when its time is up.
        LocalClock::Advance(3);
        Engine::Frame(0.02);
        state.ResumeTiming();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_TakeMergeEffect);

void BM_PerFrameStepWithEffectsOut(benchmark::State& state) {
    EntityPool* pool = MakePool();
    for (int i = 0; i < state.range(0); ++i) EntityPool::GetObjectFromPool("Prefabs/CFX2_RockHit", {0, 0, 0}, 0, -1);
    for (auto _ : state) pool->Update();
    Engine::Shutdown();
}
BENCHMARK(BM_PerFrameStepWithEffectsOut)->Arg(10)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
