// The main-thread cost of the cash-out side: the task record the simulated host builds for the
// cash-out panel (on each of its "initVideo" requests and after every sign-in and cash-out),
// over a short and a long ledger, and one invented withdrawal record row made anew.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/rewards/UserItem.h"
#include "nativehost/SignInTasks.h"
#include "nativehost/Wallet.h"

namespace {

using nativehost::SignInTasks;
using nativehost::Wallet;

class HostFolder {
public:
    explicit HostFolder(int rows) {
        std::string pattern = (std::filesystem::temp_directory_path() / "cashout_bench_XXXXXX").string();
        _dir = mkdtemp(pattern.data()) ? pattern : "";
        Wallet wallet(_dir);
        for (int i = 0; i < rows; ++i) wallet.Credit(1 + i % 50, INT64_MAX, "getHB", false, 1709600000, "2024-03-04");
        std::string why;
        SignInTasks(_dir).SignIn(wallet, "2024-03-04", 1709600000, why);
    }
    ~HostFolder() { std::filesystem::remove_all(_dir); }
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

void BM_CashOutTaskRecord(benchmark::State& state) {
    HostFolder folder(static_cast<int>(state.range(0)));
    Wallet wallet(folder.dir());
    SignInTasks tasks(folder.dir());
    for (auto _ : state) benchmark::DoNotOptimize(tasks.TaskRecord(wallet, "2024-03-05"));
}
BENCHMARK(BM_CashOutTaskRecord)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WithdrawalRecordRow(benchmark::State& state) {
    engine::Engine::Init();
    engine::Random::InitState(7);
    auto* row = engine::GameObject::Create("UserItem")->AddComponent<UserItem>();
    for (const char* name : {"NameTxt", "TimeTxt", "MoneyTxt"}) {
        engine::Text* text = engine::GameObject::Create(name, row->transform())->AddComponent<engine::Text>();
        (name[0] == 'N' ? row->nameTxt : name[0] == 'T' ? row->timeTxt : row->moneyTxt) = text;
    }
    row->best = engine::GameObject::Create("Best", row->transform());
    for (auto _ : state) {
        row->ChangeContent();
        benchmark::DoNotOptimize(row->nameTxt->text.data());
    }
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WithdrawalRecordRow)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
