// Credits in the middle of being paid when the game is killed (SIGKILL), again and again at
// random moments, on one data folder: the host's ledger never loses a row it held and never books
// one twice, every balance follows from the one before, and the next start shows exactly the
// ledger's balance.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/play/MoneyText.h"
#include "support/e2e_Pellix.h"

namespace {

namespace fs = std::filesystem;

// Credits come back to back, so much of a run's time goes into the ledger's writes; a kill comes
// within kLatestKillMs of the start, so each run books from a few up to about 80 rows. Credits
// shrink as the balance nears the cash-out threshold of 100 yuan, after which nothing is paid and
// no envelope comes up; a wallet that holds more than kFreshWalletFen is replaced by a fresh one
// (from 80 yuan it takes some 180 credits to reach the threshold).
constexpr int kKills = 30;
constexpr int64_t kFreshWalletFen = 8000;
constexpr int kLatestKillMs = 80;
constexpr int kCycles = 300;  // credits asked for in one run: far more than a run lives to see

struct Row {
    int64_t id, amount, balance;
    bool operator==(const Row&) const = default;
};

struct Ledger {
    std::string integrity;
    std::vector<Row> rows;
};

// The ledger as another program reads it after the crash.
Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return ledger;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        ledger.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    if (sqlite3_prepare_v2(db, "SELECT id, amount_fen, balance_fen FROM ledger ORDER BY id", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ledger.rows.push_back({sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2)});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ledger;
}

// Each cycle declines nothing and takes everything: the game manager is told an offer was turned
// down, the compensation envelope comes up and is tapped, the host's short video pays, the
// credited panel opens and is closed.
std::string CreditScript(const std::string& startDump) {
    std::string script = R"([{"at":0.05,"dump":")" + startDump + R"("})";
    for (int n = 0; n < kCycles; ++n) {
        const double t = 0.2 + 1.6 * n;
        char steps[512];
        std::snprintf(steps, sizeof steps,
                      R"(,{"at":%.2f,"host":{"object":"GameManager","method":"HBCallback","arg":""}})"
                      R"(,{"at":%.2f,"click":"HBCallBackBall"},{"at":%.2f,"click":"ObtainCloseBtn"})",
                      t, t + 1.0, t + 1.45);
        script += steps;
    }
    return script + "]";
}

TEST(HudMoneyKillE2E, KillsInTheMiddleOfCreditsNeverLoseOrDoubleALedgerRow) {
    const fs::path dir = E2E::TempDir("hud_kill");
    const fs::path data = dir / "data";
    const std::string settings = (dir / "settings.json").string(), script = (dir / "script.json").string();
    const std::string startDump = (dir / "start.json").string();
    E2E::WriteFile(settings, R"({"host":"sim","videoSeconds":0.2,"dailyRedEnvelopeCap":100000})");
    E2E::WriteFile(script, CreditScript(startDump));

    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> moment(0, kLatestKillMs);
    std::vector<Row> before;
    size_t paid = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        if (!before.empty() && before.back().balance > kFreshWalletFen) {
            fs::remove_all(data);
            before.clear();
        }
        fs::remove(startDump);
        const pid_t child = E2E::Start({"--headless", "--scene", "Game", "--host", "sim", "--seed", std::to_string(kill),
                                   "--settings", settings, "--data-dir", data.string(), "--script", script, "--run",
                                   "100000"});
        ASSERT_GT(child, 0);
        const engine::Json start = E2E::WaitForDump(startDump, child);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(start.IsObject()) << "run " << kill << " ended before its first dump";
        EXPECT_TRUE(WIFSIGNALED(status)) << "run " << kill << " ended by itself before the kill";

        // The game starts with the balance of every row booked before, no more and no less.
        const int64_t booked = before.empty() ? 0 : before.back().balance;
        EXPECT_EQ(std::llround(MoneyText::Parse(start.GetString("moneyTxt")) * 100), booked) << "start of run " << kill;

        const Ledger after = ReadLedger(data / "host_wallet.db");
        EXPECT_EQ(after.integrity, "ok") << "after kill " << kill;
        ASSERT_GE(after.rows.size(), before.size()) << "rows lost at kill " << kill;
        for (size_t n = 0; n < before.size(); ++n) EXPECT_EQ(after.rows[n], before[n]) << "row " << n + 1 << " changed";
        for (size_t n = 0; n < after.rows.size(); ++n) {
            EXPECT_EQ(after.rows[n].id, static_cast<int64_t>(n + 1)) << "a gap or a twin at kill " << kill;
            const int64_t previous = n == 0 ? 0 : after.rows[n - 1].balance;
            EXPECT_EQ(after.rows[n].balance, previous + after.rows[n].amount) << "row " << n + 1;
        }
        if (HasFailure()) break;
        paid += after.rows.size() - before.size();
        before = after.rows;
    }
    EXPECT_GT(paid, static_cast<size_t>(kKills)) << "too few credits were paid for the kills to test anything";
}

}  // namespace
