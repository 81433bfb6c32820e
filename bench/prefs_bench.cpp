// The main-thread cost of the store on a merge: the writes themselves, and the end-of-frame commit
// that puts them on disk (a real file, write-ahead log, synchronous NORMAL). A merge also writes
// the field ("ItemRoot") with itself done: the *WithField cases add the field text of /N balls
// (built from the items, as the field save builds it) to the same writes and the same commit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Prefs.h"
#include "game/play/ItemRoot.h"

namespace {

using engine::Prefs;

// What one merge writes: score, best score, level, level bar.
void WriteOneMerge(int score) {
    Prefs::SetInt("Score", score);
    Prefs::SetInt("HighestScore", score);
    Prefs::SetInt("Level", 1 + score / 1000);
    Prefs::SetFloat("LevelProcess", static_cast<float>(score % 1000) / 1000.f);
}

// What the field save writes for a box of `balls` balls, each a little apart from the last.
void WriteField(int balls, int score) {
    ItemRoot root;
    for (int n = 0; n < balls; ++n)
        root.itemPos.push_back({2 << (n % 8), false, -2.f + 0.37f * static_cast<float>(n % 11),
                                -4.1f + 0.41f * static_cast<float>(n / 11) + 1e-4f * static_cast<float>(score % 7), 0.f});
    Prefs::SetString("ItemRoot", root.ToJson());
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

void BM_MergeWritesWithField(benchmark::State& state) {
    StoreInTempDir store;
    int score = 0;
    for (auto _ : state) {
        WriteOneMerge(score += 10);
        WriteField(static_cast<int>(state.range(0)), score);
        benchmark::ClobberMemory();
    }
    Prefs::Commit();
}
BENCHMARK(BM_MergeWritesWithField)->Arg(30)->Arg(221);

void BM_CommitMergeWritesWithField(benchmark::State& state) {
    StoreInTempDir store;
    int score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteOneMerge(score += 10);
        WriteField(static_cast<int>(state.range(0)), score);
        state.ResumeTiming();
        Prefs::Commit();
    }
}
BENCHMARK(BM_CommitMergeWritesWithField)->Arg(30)->Arg(221);

void BM_CommitNothingPending(benchmark::State& state) {
    StoreInTempDir store;
    for (auto _ : state) Prefs::Commit();
}
BENCHMARK(BM_CommitNothingPending);

}  // namespace

BENCHMARK_MAIN();
