// The cash-out ("wxtx", the road that takes money out of the wallet) killed with SIGKILL at random
// moments around the press, fifty times, each on a player who has signed in twice and may cash out
// the newcomer 0.30 yuan: the ledger never loses, doubles or half-books the withdrawal, and after a
// restart the cash-out panel's record agrees with the ledger; a withdrawal the kill cut off before
// the host booked it is made once on the restart.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Prefs.h"
#include "nativehost/CreditPolicy.h"
#include "nativehost/SignInTasks.h"
#include "nativehost/Wallet.h"
#include "support/e2e_Pellix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
constexpr int kAtOnce = 4;
// The killed run goes at 1000 frames a second of game time, so that the 0.9 s from its first dump
// to the host's answer after the press take a few milliseconds (the host books about 2 ms after the
// dump is seen); kills fall anywhere in the first kLatestKillMicros after the dump.
constexpr double kDumpAt = 0.4;
constexpr int kLatestKillMicros = 4000;
constexpr int64_t kEarnedFen = 126;
constexpr const char* kNow = "2024-03-06T10:00:00";

struct Row {
    int64_t id, amount, balance;
    std::string source;
};

// The ledger as another program reads it after the crash; empty integrity when it cannot be read.
std::vector<Row> ReadLedger(const fs::path& file, std::string& integrity) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    if (sqlite3_prepare_v2(db, "SELECT id, amount_fen, balance_fen, source FROM ledger ORDER BY id", -1, &stmt, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2),
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// The press on the cash-out button of the open panel, with the consent ticked.
std::string CashOutSteps(double openAt) {
    return ClickAt(openAt, "SignInEntry") + "," + ClickAt(openAt + 0.1, "WithdrawalConsent") + "," +
           ClickAt(openAt + 0.2, "WithdrawalTiXianBtn");
}

std::string DumpAt(double at, const fs::path& file) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + file.string() + R"("})";
}

std::vector<std::string> Args(const fs::path& dir, const fs::path& script, const std::string& run, int fps = 60) {
    return {"--headless", "--scene", "Game", "--host", "sim", "--seed", "3", "--now", kNow, "--settings",
            (dir / "settings.json").string(), "--data-dir", (dir / "data").string(), "--script", script.string(),
            "--run", run, "--fps", std::to_string(fps)};
}

// A player ready to cash out: 1.26 yuan earned yesterday, signed in yesterday and today.
void ReadyPlayer(const fs::path& dir) {
    const std::string data = (dir / "data").string();
    E2E::WriteFile((dir / "settings.json").string(), R"({"host":"sim","videoSeconds":1})");
    nativehost::Wallet wallet(data);
    ASSERT_TRUE(wallet.Credit(kEarnedFen, nativehost::CreditPolicy::kThresholdFen, "getHB", false, 0, "2024-03-05"));
    nativehost::SignInTasks tasks(data);
    std::string why;
    ASSERT_TRUE(tasks.SignIn(wallet, "2024-03-05", 0, why)) << why;
    ASSERT_TRUE(tasks.SignIn(wallet, "2024-03-06", 0, why)) << why;
    engine::Prefs::Open(data);
    engine::Prefs::SetString("FistGame", "false");
    engine::Prefs::SetInt("Level", 1);
    engine::Prefs::Close();
}

struct Trial {
    fs::path dir;
    int killAfterMicros = 0;
    bool dumped = false, killed = false;
    std::string integrity;
    std::vector<Row> afterKill, afterRestart;
    engine::Json restart, reopened;
    PellixRun restartRun;
};

void Play(Trial& trial) {
    const fs::path killScript = trial.dir / "kill.json", restartScript = trial.dir / "restart.json";
    E2E::WriteFile(killScript.string(), "[" + DumpAt(kDumpAt, trial.dir / "start.json") + "," + CashOutSteps(1.1) + "]");
    const pid_t child = E2E::Start(Args(trial.dir, killScript, "100000", 1000));
    trial.dumped = E2E::WaitForDump((trial.dir / "start.json").string(), child).IsObject();
    std::this_thread::sleep_for(std::chrono::microseconds(trial.killAfterMicros));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    trial.killed = WIFSIGNALED(status);
    trial.afterKill = ReadLedger(trial.dir / "data" / nativehost::Wallet::kFileName, trial.integrity);

    // The restart: the panel as the host's record leaves it, then a press on the cash-out
    // button (refused once the money is out), the panel again.
    E2E::WriteFile(restartScript.string(), "[" + ClickAt(1.1, "SignInEntry") + "," + DumpAt(1.3, trial.dir / "restart.json") +
                                               "," + ClickAt(1.4, "WithdrawalConsent") + "," +
                                               ClickAt(1.5, "WithdrawalTiXianBtn") + "," +
                                               DumpAt(1.8, trial.dir / "reopened.json") + "]");
    trial.restartRun = E2E::Run(Args(trial.dir, restartScript, "1.9"));
    trial.restart = E2E::ReadDump((trial.dir / "restart.json").string());
    trial.reopened = E2E::ReadDump((trial.dir / "reopened.json").string());
    std::string ignored;
    trial.afterRestart = ReadLedger(trial.dir / "data" / nativehost::Wallet::kFileName, ignored);
}

engine::Json Withdrawal(const engine::Json& dump) { return dump.Get("cashout").Get("withdrawal"); }

TEST(CashoutKillE2E, FiftyKillsAroundACashOutNeverLoseDoubleOrHalfBookIt) {
    std::mt19937 random(20240306);
    std::uniform_int_distribution<int> moment(0, kLatestKillMicros);
    std::vector<Trial> trials(kKills);
    for (int n = 0; n < kKills; ++n) {
        trials[n].dir = E2E::TempDir("cashout_kill_" + std::to_string(n));
        trials[n].killAfterMicros = moment(random);
        ReadyPlayer(trials[n].dir);
        ASSERT_FALSE(HasFailure());
    }
    for (int first = 0; first < kKills; first += kAtOnce) {
        std::vector<std::future<void>> running;
        for (int n = first; n < std::min(kKills, first + kAtOnce); ++n)
            running.push_back(std::async(std::launch::async, Play, std::ref(trials[n])));
        for (auto& r : running) r.get();
    }

    int cutBefore = 0, bookedBefore = 0, latestCut = -1, earliestBooked = kLatestKillMicros + 1;
    const std::regex stamp(R"(2024-03-06 10:00:0\d)");
    for (int n = 0; n < kKills; ++n) {
        const Trial& t = trials[n];
        SCOPED_TRACE("kill " + std::to_string(n) + " after " + std::to_string(t.killAfterMicros) + " µs");
        ASSERT_TRUE(t.dumped) << "ended before its first dump";
        EXPECT_TRUE(t.killed) << "ended by itself before the kill";
        EXPECT_EQ(t.integrity, "ok");

        // The kill left the credit and either the whole withdrawal or none of it.
        ASSERT_GE(t.afterKill.size(), 1u);
        ASSERT_LE(t.afterKill.size(), 2u) << "a withdrawal booked twice";
        EXPECT_EQ(t.afterKill[0].amount, kEarnedFen);
        const bool booked = t.afterKill.size() == 2;
        (booked ? bookedBefore : cutBefore) += 1;
        if (booked) earliestBooked = std::min(earliestBooked, t.killAfterMicros);
        else latestCut = std::max(latestCut, t.killAfterMicros);

        // After the restart: exactly one withdrawal, whole, and the panel's record says so.
        ASSERT_EQ(t.restartRun.exitCode, 0) << t.restartRun.output;
        ASSERT_EQ(t.afterRestart.size(), 2u) << "the withdrawal lost or doubled by the restart";
        const Row& out = t.afterRestart[1];
        EXPECT_EQ(out.source, "wxtx");
        EXPECT_EQ(out.id, 2);
        EXPECT_EQ(out.amount, -30);
        EXPECT_EQ(out.balance, kEarnedFen - 30);
        const engine::Json restart = Withdrawal(t.restart), reopened = Withdrawal(t.reopened);
        EXPECT_EQ(restart.GetString("isReceive"), booked ? "Flase" : "True") << "the panel follows the host's record";
        EXPECT_EQ(reopened.GetString("isReceive"), "Flase");
        EXPECT_TRUE(std::regex_match(reopened.GetString("item_Time"), stamp)) << reopened.GetString("item_Time");
        EXPECT_EQ(t.reopened.Get("prefs").GetString("WithdrawalPanelTime"), reopened.GetString("item_Time"));
        EXPECT_EQ(Count(Requests(t.reopened), "wxtx WithdrawalPanel"), booked ? 0 : 1)
            << "a booked withdrawal is never asked for again";
        if (HasFailure()) break;
    }
    // Both sides of the booking were hit: some kills came before the host booked, some after.
    std::printf("cash-out kills: %d before the booking (latest %d µs after the dump), %d after it (earliest %d µs)\n",
                cutBefore, latestCut, bookedBefore, earliestBooked);
    EXPECT_GT(cutBefore, 0);
    EXPECT_GT(bookedBefore, 0);
}

}  // namespace
