// A game killed in the middle of credits, again and again at random moments, never loses a
// credit it was told of and never books one twice: the ledger stays whole and adds up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <random>
#include <thread>
#include <vector>

#include "nativehost/Wallet.h"
#include "support/host_TempDir.h"

namespace {

using nativehost::Wallet;

// The child: credits for ever, reporting each booked row's id through the pipe.
[[noreturn]] void CreditForEver(const std::string& dir, int reportFd) {
    Wallet wallet(dir);
    if (!wallet.IsOpen()) _exit(2);
    for (int64_t amount = 1;; amount = amount % 97 + 1) {
        const auto row = wallet.Credit(amount, INT64_MAX, "getHB", amount % 2 == 0, 1709600000, "2024-03-05");
        if (!row) _exit(3);
        if (write(reportFd, &row->id, sizeof row->id) != static_cast<ssize_t>(sizeof row->id)) _exit(4);
    }
}

// Every id the child reported before it died.
std::vector<int64_t> ReadReports(int fd) {
    std::vector<int64_t> ids;
    int64_t id = 0;
    while (read(fd, &id, sizeof id) == static_cast<ssize_t>(sizeof id)) ids.push_back(id);
    return ids;
}

struct LedgerCheck {
    std::string integrity;
    int64_t rows = 0, minId = 0, maxId = 0;
    bool runningBalancesHold = true;
    int64_t sum = 0, lastBalance = 0;
};

// The ledger as another program reads it, straight from the file.
LedgerCheck Inspect(const std::string& file) {
    LedgerCheck check;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW) check.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "SELECT id, amount_fen, balance_fen FROM ledger ORDER BY id", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int64_t id = sqlite3_column_int64(stmt, 0);
        check.sum += sqlite3_column_int64(stmt, 1);
        check.lastBalance = sqlite3_column_int64(stmt, 2);
        check.runningBalancesHold = check.runningBalancesHold && check.lastBalance == check.sum;
        if (check.rows == 0) check.minId = id;
        check.maxId = id;
        ++check.rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return check;
}

TEST(WalletCrash, KilledMidCreditNeverLosesOrDoublesALedgerRow) {
    HostTempDir dir;
    {
        Wallet created(dir.str());
        ASSERT_TRUE(created.IsOpen());
    }
    const std::string file = (dir.path() / Wallet::kFileName).string();
    std::mt19937 moments(20240305);
    int64_t reportedBefore = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            CreditForEver(dir.str(), pipeFds[1]);
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(moments)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        const std::vector<int64_t> reported = ReadReports(pipeFds[0]);
        close(pipeFds[0]);

        const LedgerCheck check = Inspect(file);
        EXPECT_EQ(check.integrity, "ok");
        EXPECT_TRUE(check.runningBalancesHold);
        EXPECT_EQ(check.lastBalance, check.sum);
        // Ids 1..n, each once: nothing applied twice, no gap left by a half-written credit.
        EXPECT_EQ(check.minId, check.rows > 0 ? 1 : 0);
        EXPECT_EQ(check.maxId, check.rows);
        // Every credit the child was told of is there; at most one more was booked unreported.
        const int64_t lastReported = reported.empty() ? reportedBefore : reported.back();
        EXPECT_GE(check.maxId, lastReported);
        EXPECT_LE(check.maxId, lastReported + 1);
        for (size_t i = 1; i < reported.size(); ++i) EXPECT_EQ(reported[i], reported[i - 1] + 1);
        reportedBefore = check.maxId;

        Wallet reopened(dir.str());
        EXPECT_TRUE(reopened.IsOpen());
        EXPECT_EQ(reopened.BalanceFen(), check.sum);
    }
    EXPECT_GT(reportedBefore, 25);  // the children really were crediting when they died
}

}  // namespace
