// The main-thread cost of the simulated host's wallet: one red-envelope credit (a transaction
// synchronised to the disk), the availability question the game asks before a red envelope, and
// opening a wallet with a long ledger (every row is checked on open).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "nativehost/DesktopHost.h"
#include "nativehost/Wallet.h"

namespace {

using nativehost::DesktopHost;
using nativehost::Wallet;

class WalletFolder {
public:
    explicit WalletFolder(int rows) {
        std::string pattern = (std::filesystem::temp_directory_path() / "host_wallet_bench_XXXXXX").string();
        _dir = mkdtemp(pattern.data()) ? pattern : "";
        Wallet wallet(_dir);
        for (int i = 0; i < rows; ++i) wallet.Credit(1 + i % 50, INT64_MAX, "getHB", false, 1709600000, "2024-03-04");
    }
    ~WalletFolder() { std::filesystem::remove_all(_dir); }
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

void BM_Credit(benchmark::State& state) {
    WalletFolder folder(1000);
    Wallet wallet(folder.dir());
    for (auto _ : state)
        benchmark::DoNotOptimize(wallet.Credit(17, INT64_MAX, "getHB", true, 1709600000, "2024-03-05"));
}
BENCHMARK(BM_Credit)->Unit(benchmark::kMicrosecond);

void BM_IsHbAvailable(benchmark::State& state) {
    engine::Engine::Init();
    WalletFolder folder(static_cast<int>(state.range(0)));
    DesktopHost::Options options;
    options.dataDirectory = folder.dir();
    auto host = std::make_shared<DesktopHost>(options);
    for (auto _ : state) benchmark::DoNotOptimize(host->Call("isHbAvailable", std::nullopt));
    host.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_IsHbAvailable)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OpenWallet(benchmark::State& state) {
    WalletFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Wallet wallet(folder.dir());
        benchmark::DoNotOptimize(wallet.IsOpen());
    }
}
BENCHMARK(BM_OpenWallet)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
