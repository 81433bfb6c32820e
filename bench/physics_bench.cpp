// The cost of the engine's physics step against Box2D alone, on the same scene: N balls of
// radius 0.25..0.35 resting in a box (static floor and walls), sleeping off, settled for 5 s
// before timing. (A) the engine: each ball a root with Rigidbody2D and a behaviour that hears
// enters and exits, the circle on its child "picture", stepped by Engine::Frame(0.02) — one fixed
// step a frame. (B) the same bodies made directly in a b2World, stepped with Step(0.02, 8, 3).
// Both report the touching pairs and a checksum of the positions after settling (they must
// agree) and the heap allocations per timed step (counted by bench/support/AllocationCounter). The table
// printed at the end gives the time per step of both and their ratio.
#include "bench/support/AllocationCounter.h"
#include "bench/support/CircleBox.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"


namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 250;
constexpr float kBoxWidth = 8;  // CircleBox's, inside the walls

struct BallSpec {
    float x, y, pictureScale;  // the circle has radius 0.5 on a picture of this scale
};

// The same seeded layout for both: rows of balls above the floor, slightly jittered.
std::vector<BallSpec> Layout(int count) {
    std::mt19937 random(20240601u);
    std::uniform_real_distribution<float> scale(0.5f, 0.7f), jitter(-0.05f, 0.05f);
    std::vector<BallSpec> balls;
    const int columns = 10;
    for (int i = 0; i < count; ++i) {
        const float x = -kBoxWidth / 2 + 0.4f + 0.8f * static_cast<float>(i % columns) + jitter(random);
        const float y = 0.4f + 0.8f * static_cast<float>(i / columns);
        balls.push_back({x, y, scale(random)});
    }
    return balls;
}

// Hears what the game's ball hears: enters and exits, not stays.
struct BallListener : MonoBehaviour {
    int enters = 0, exits = 0;
    void OnCollisionEnter2D(Collision2D&) override { ++enters; }
    void OnCollisionExit2D(Collision2D&) override { ++exits; }
};

struct Result {
    double stepNanoseconds = 0;
    double checksum = 0;
    int contacts = 0;
};
std::map<std::string, Result> g_results;  // by "Engine/N" and "Raw/N"

void Report(benchmark::State& state, const char* name, double checksum, int contacts, size_t allocations) {
    const double steps = static_cast<double>(state.iterations());
    state.counters["contacts"] = contacts;
    state.counters["checksum"] = checksum;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
    Result& r = g_results[std::string(name) + "/" + std::to_string(state.range(0))];
    r.checksum = checksum;
    r.contacts = contacts;
}

void BM_Engine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Init();
    CircleBox::EngineWalls();
    std::vector<Rigidbody2D*> bodies;
    for (const BallSpec& b : Layout(count))
        bodies.push_back(CircleBox::EngineCircle<BallListener>(b.x, b.y, 0.5f * b.pictureScale, "picture"));
    for (int i = 0; i < kSettleSteps; ++i) Engine::Frame(kStep);
    const double checksum = CircleBox::Checksum(bodies.size(), [&](size_t i) {
        const Vec2 p = bodies[i]->position();
        return b2Vec2{p.x, p.y};
    });
    const int contacts = Physics2D::contactCount();

    ResetAllocationCount();
    for (auto _ : state) Engine::Frame(kStep);
    Report(state, "Engine", checksum, contacts, AllocationCount());
    Engine::Shutdown();
}

void BM_Raw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world({0, -9.81f});
    CircleBox::RawWalls(world);
    std::vector<b2Body*> bodies;
    for (const BallSpec& b : Layout(count))
        bodies.push_back(CircleBox::RawCircle(world, b.x, b.y, 0.5f * b.pictureScale));
    for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
    const double checksum = CircleBox::Checksum(bodies.size(), [&](size_t i) { return bodies[i]->GetPosition(); });
    int contacts = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) contacts += c->IsTouching();

    ResetAllocationCount();
    for (auto _ : state) world.Step(kStep, 8, 3);
    Report(state, "Raw", checksum, contacts, AllocationCount());
}

BENCHMARK(BM_Engine)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Collects each run's time per step for the closing table (the median when runs are repeated:
// the machine may be busy with other work).
class StepReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const bool engine = run.run_name.function_name == "BM_Engine";
            Result& r = g_results[(engine ? "Engine/" : "Raw/") + run.run_name.args];
            r.stepNanoseconds = run.GetAdjustedCPUTime() * 1e3;  // reported in microseconds
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    StepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%6s %14s %14s %7s %10s %10s %16s %16s\n", "N", "engine us/step", "raw us/step", "ratio",
                "contacts A", "contacts B", "checksum A", "checksum B");
    for (int n : {50, 100, 300}) {
        const Result& a = g_results["Engine/" + std::to_string(n)];
        const Result& b = g_results["Raw/" + std::to_string(n)];
        if (a.stepNanoseconds == 0 || b.stepNanoseconds == 0) continue;
        std::printf("%6d %14.1f %14.1f %7.3f %10d %10d %16.6f %16.6f\n", n, a.stepNanoseconds / 1e3,
                    b.stepNanoseconds / 1e3, a.stepNanoseconds / b.stepNanoseconds, a.contacts, b.contacts,
                    a.checksum, b.checksum);
    }
    benchmark::Shutdown();
    return 0;
}
