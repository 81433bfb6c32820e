// The main-thread cost of the store on a merge: the writes themselves, and the end-of-frame commit
// that puts them on disk (a real file, write-ahead log, synchronous NORMAL).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Prefs.h"

namespace {

using engine::Prefs;

// What one merge writes: score, best score, level, level bar.
void WriteOneMerge(int score) {
    Prefs::SetInt("Score", score);
    Prefs::SetInt("HighestScore", score);
    Prefs::SetInt("Level", 1 + score / 1000);
    Prefs::SetFloat("LevelProcess", static_cast<float>(score % 1000) / 1000.f);
}

class StoreInTempDir {
public:
    StoreInTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs_bench_XXXXXX").string();
        _dir = mkdtemp(pattern.data()) ? pattern : "";
        Prefs::Open(_dir);
        for (int i = 0; i < 60; ++i) Prefs::SetInt("Key" + std::to_string(i), i);  // a lived-in store
        Prefs::Commit();
    }
    ~StoreInTempDir() {
        Prefs::Close();
        std::filesystem::remove_all(_dir);
    }

private:
    std::string _dir;
};

void BM_MergeWrites(benchmark::State& state) {
    StoreInTempDir store;
    int score = 0;
    for (auto _ : state) {
        WriteOneMerge(score += 10);
        benchmark::ClobberMemory();
    }
    Prefs::Commit();
}
BENCHMARK(BM_MergeWrites);

void BM_CommitMergeWrites(benchmark::State& state) {
    StoreInTempDir store;
    int score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteOneMerge(score += 10);
        state.ResumeTiming();
        Prefs::Commit();
    }
}
BENCHMARK(BM_CommitMergeWrites);

void BM_CommitNothingPending(benchmark::State& state) {
    StoreInTempDir store;
    for (auto _ : state) Prefs::Commit();
}
BENCHMARK(BM_CommitNothingPending);

}  // namespace

BENCHMARK_MAIN();
