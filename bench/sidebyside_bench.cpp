// Side by side: the same seeded box of N circles (N = 50, 100, 300) stepped 500 times of 0.02 s,
// gravity (0, -9.81), 8 velocity and 3 position iterations, sleeping off, creation and the first
// step left out of the timing, five runs each.
//   A0  the engine's full headless tick, Engine::Frame(0.02): each ball an object with a
//       Rigidbody2D, a behaviour that updates every frame and hears contact enters, its circle on
//       a child; a few routines and looping tweens in flight, as in play; no game rules (merges off).
//   B   raw Box2D: the same bodies in a b2World, world.Step(0.02, 8, 3).
// The matter.js peer (C) is bench/matter_peer.js, on the same layout. Each run reports its time
// per step; the end prints one RESULT line per case with the min and median of the runs, the
// touching contacts and a position checksum after the last step (A0 and B must agree), and the
// heap allocations per tick over 100 steady-state ticks after it (counted by bench/support/AllocationCounter).
//   sidebyside_bench --callgrind=engine|raw:N  one run whose timed steps alone are in TimedSteps,
//   for `valgrind --tool=callgrind --toggle-collect=TimedSteps` (instructions per step).
#include "bench/support/AllocationCounter.h"
#include "bench/support/CircleBox.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"


namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kTimedSteps = 500;
constexpr int kSteadyTicks = 100;
constexpr int kRuns = 5;
constexpr int kEffects = 8;  // routines and tweens in flight in A0

// The layout, shared with bench/matter_peer.js: a 32-bit LCG both can compute exactly.
struct BallSpec {
    float x, y, radius;
};

std::vector<BallSpec> Layout(int count) {
    uint32_t state = 20240601u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state) / 4294967296.0;
    };
    std::vector<BallSpec> balls;
    for (int i = 0; i < count; ++i) {
        const float jitter = static_cast<float>(next() * 0.1 - 0.05);
        const float radius = static_cast<float>(0.25 + 0.1 * next());
        balls.push_back({-3.6f + 0.8f * static_cast<float>(i % 10) + jitter, 0.4f + 0.8f * static_cast<float>(i / 10), radius});
    }
    return balls;
}

struct RunResult {
    double secondsPerStep = 0;
    double checksum = 0;
    int contacts = 0;
    double allocationsPerTick = 0;
};

// The component layer a ball of the game carries: a per-frame step and a contact listener.
struct BallTick : MonoBehaviour {
    int enters = 0;
    float lastY = 0;
    void Update() override { lastY = transform()->position().y; }
    void OnCollisionEnter2D(Collision2D&) override { ++enters; }
};

struct Pulse : MonoBehaviour {
    int frames = 0;
    Routine Beat() {
        for (;;) {
            co_await NextFrame{};
            ++frames;
        }
    }
};

// A scene of either kind: Build, Step, and what the run reports.
class EngineScene {
public:
    explicit EngineScene(int count) {
        Engine::Init();
        CircleBox::EngineWalls();
        for (const BallSpec& b : Layout(count))
            _bodies.push_back(CircleBox::EngineCircle<BallTick>(b.x, b.y, b.radius, "Picture"));
        for (int n = 0; n < kEffects; ++n) {
            GameObject* effect = GameObject::Create("Effect");
            auto* pulse = effect->AddComponent<Pulse>();
            pulse->StartCoroutine(pulse->Beat());
            Tweens::DOScale(effect->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        }
    }
    ~EngineScene() { Engine::Shutdown(); }
    void Step() { Engine::Frame(kStep); }
    double Sum() const {
        return CircleBox::Checksum(_bodies.size(), [&](size_t i) {
            const Vec2 p = _bodies[i]->position();
            return b2Vec2{p.x, p.y};
        });
    }
    int Contacts() const { return Physics2D::contactCount(); }

private:
    std::vector<Rigidbody2D*> _bodies;
};

class RawScene {
public:
    explicit RawScene(int count) : _world({0, -9.81f}) {
        CircleBox::RawWalls(_world);
        for (const BallSpec& b : Layout(count)) _bodies.push_back(CircleBox::RawCircle(_world, b.x, b.y, b.radius));
    }
    void Step() { _world.Step(kStep, 8, 3); }
    double Sum() const {
        return CircleBox::Checksum(_bodies.size(), [&](size_t i) { return _bodies[i]->GetPosition(); });
    }
    int Contacts() {
        int touching = 0;
        for (b2Contact* c = _world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
        return touching;
    }

private:
    b2World _world;
    std::vector<b2Body*> _bodies;
};

// The timed part of a run, alone in its function so callgrind can count just it.
template <class Scene>
[[gnu::noinline]] void TimedSteps(Scene& scene) {
    for (int i = 0; i < kTimedSteps; ++i) scene.Step();
}

template <class Scene>
RunResult Run(int count) {
    Scene scene(count);
    scene.Step();  // the first step builds the contact lists: not timed
    const auto start = std::chrono::steady_clock::now();
    TimedSteps(scene);
    const auto end = std::chrono::steady_clock::now();
    RunResult r;
    r.secondsPerStep = std::chrono::duration<double>(end - start).count() / kTimedSteps;
    r.checksum = scene.Sum();
    r.contacts = scene.Contacts();
    const size_t before = AllocationCount();
    for (int i = 0; i < kSteadyTicks; ++i) scene.Step();
    r.allocationsPerTick = static_cast<double>(AllocationCount() - before) / kSteadyTicks;
    return r;
}

std::map<std::string, std::vector<RunResult>> g_runs;  // by "A0/300", "B/50" …

template <class Scene>
void BM_Box(benchmark::State& state, const char* name) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const RunResult r = Run<Scene>(count);
        state.SetIterationTime(r.secondsPerStep);
        state.counters["contacts"] = r.contacts;
        state.counters["allocs_per_tick"] = r.allocationsPerTick;
        g_runs[std::string(name) + "/" + std::to_string(count)].push_back(r);
    }
}

void PrintResults() {
    for (auto& [key, runs] : g_runs) {
        std::vector<double> times;
        for (const RunResult& r : runs) times.push_back(r.secondsPerStep);
        std::sort(times.begin(), times.end());
        const RunResult& last = runs.back();
        const size_t slash = key.find('/');
        std::printf("RESULT case=%s n=%s runs=%zu min_us=%.2f median_us=%.2f contacts=%d checksum=%.6f allocs_per_tick=%.2f\n",
                    key.substr(0, slash).c_str(), key.substr(slash + 1).c_str(), times.size(), times.front() * 1e6,
                    times[times.size() / 2] * 1e6, last.contacts, last.checksum, last.allocationsPerTick);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        char kind[16] = {};
        int count = 0;
        if (std::sscanf(argv[i], "--callgrind=%15[a-z]:%d", kind, &count) == 2) {
            const RunResult r = std::strcmp(kind, "engine") == 0 ? Run<EngineScene>(count) : Run<RawScene>(count);
            std::printf("RESULT callgrind=%s n=%d steps=%d checksum=%.6f\n", kind, count, kTimedSteps, r.checksum);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    for (int n : {50, 100, 300}) {
        benchmark::RegisterBenchmark("A0_engine_tick", BM_Box<EngineScene>, "A0")
            ->Arg(n)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("B_raw_box2d", BM_Box<RawScene>, "B")
            ->Arg(n)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintResults();
    return 0;
}
