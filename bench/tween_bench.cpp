// Cost of the tween step: many transforms moving at once (a busy field of merging balls and
// panels), and the churn of short tweens made and finished every frame (squash chains).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> out;
    for (int i = 0; i < count; ++i) out.push_back(GameObject::Create("t")->transform());
    return out;
}

void BM_TweenStepMovingTransforms(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (Transform* t : MakeTransforms(count))
        Tweens::DOMove(t, Vec3(3, 4, 0), 1).SetEase(Ease::InOutStrong).SetLoops(-1, LoopType::Yoyo);
    Engine::Frame(1.0 / 60);
    for (auto _ : state) Engine::hooks().updateTweens();
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Shutdown();
}
BENCHMARK(BM_TweenStepMovingTransforms)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TweenChurnOfShortTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::vector<Transform*> transforms = MakeTransforms(count);
    for (auto _ : state) {
        for (Transform* t : transforms)
            Tweens::DOScale(t, Vec3(1.2f, 0.8f, 1), 0.07f).OnComplete([t] { t->SetLocalScale(Vec3(1, 1, 1)); });
        for (int frame = 0; frame < 6; ++frame) Engine::Frame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Shutdown();
}
BENCHMARK(BM_TweenChurnOfShortTweens)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
