// A1: the bot playing ten minutes of game time headless, as `pellix --headless --bot` does: the
// game scene, the simulated desktop host, the shipped settings, frames of 1/60 s, a progress store
// on disk. Reported: wall seconds per game second (and the speed-up over real time), the p99 and
// the maximum of the per-frame CPU time (this thread's, so the machine's other work does not
// count), and the peak resident memory of the process. Prints a RESULT line for bench.sh. Each
// frame (host, bot, engine) is one call of OneFrame, for `valgrind --tool=callgrind
// --toggle-collect=*OneFrame*` (instructions per frame, the start of the game left out).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/Bot.h"
#include "support/BotGameRun.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kGameSeconds = 600;
constexpr double kFrame = 1.0 / 60;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figures {
    double wallPerGameSecond = 0, p99Ms = 0, maxMs = 0, peakMb = 0;
    int drops = 0;
};

[[gnu::noinline]] void OneFrame(const BotGameRun& game, Bot& bot) {
    game.TickHost();
    bot.Tick();
    engine::Engine::Frame(kFrame);
}

Figures PlayTenMinutes() {
    BotGameRun game("pellix-bot-bench", "sim", 0, true);

    Bot bot(Bot::Policy::Greedy, 0);
    const int frames = static_cast<int>(kGameSeconds / kFrame);
    std::vector<double> cpu;
    cpu.reserve(static_cast<size_t>(frames));
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < frames; ++n) {
        const double before = ThreadCpuSeconds();
        OneFrame(game, bot);
        cpu.push_back(ThreadCpuSeconds() - before);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Figures f;
    f.wallPerGameSecond = wall / kGameSeconds;
    f.drops = bot.drops();
    std::sort(cpu.begin(), cpu.end());
    f.p99Ms = cpu[cpu.size() * 99 / 100] * 1e3;
    f.maxMs = cpu.back() * 1e3;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    f.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;

    return f;
}

Figures g_figures;

void BM_BotTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        g_figures = PlayTenMinutes();
        state.SetIterationTime(g_figures.wallPerGameSecond * kGameSeconds);
    }
    state.counters["speedup"] = 1 / g_figures.wallPerGameSecond;
    state.counters["p99_frame_ms"] = g_figures.p99Ms;
    state.counters["max_frame_ms"] = g_figures.maxMs;
    state.counters["peak_mb"] = g_figures.peakMb;
    state.counters["drops"] = g_figures.drops;
}
BENCHMARK(BM_BotTenMinutes)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("RESULT case=A1 wall_per_game_s=%.6f speedup=%.0f p99_frame_ms=%.3f max_frame_ms=%.3f peak_mb=%.1f drops=%d\n",
                g_figures.wallPerGameSecond, 1 / g_figures.wallPerGameSecond, g_figures.p99Ms, g_figures.maxMs,
                g_figures.peakMb, g_figures.drops);
    return 0;
}
