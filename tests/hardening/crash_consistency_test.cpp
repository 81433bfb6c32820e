// The game is killed (SIGKILL) at 50 random moments of a bot game and started again each time on
// the same data folder, as a player's phone would. After every kill: both databases read whole
// (PRAGMA integrity_check), the best score has not gone down, the next start restores exactly the
// field that was last saved, and the wallet's ledger still holds every row it held before, none
// twice, each balance following from the one before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/play/ItemRoot.h"
#include "support/e2e_Pellix.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
// A kill lands anywhere in the first 1.2 s of play: at 500 game seconds a wall second, that is
// many drops, merges, saves and commits.
constexpr int kLatestKillMs = 1200;

struct Row {
    int64_t id, amount, balance;
    bool operator==(const Row&) const = default;
};

// A database of the folder, opened as a reader would after the crash.
class Db {
public:
    explicit Db(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(_db);
            _db = nullptr;
        }
    }
    ~Db() { sqlite3_close(_db); }
    bool open() const { return _db != nullptr; }

    // Every row of a query as texts (NULL as "").
    std::vector<std::vector<std::string>> Query(const char* sql) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) return {{"prepare failed"}};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(stmt);
        return rows;
    }
    std::string Integrity() const {
        const auto rows = Query("PRAGMA integrity_check");
        return rows.empty() || rows[0].empty() ? "no answer" : rows[0][0];
    }

private:
    sqlite3* _db = nullptr;
};

struct Stored {
    int bestScore = 0;
    std::string field;  // the "ItemRoot" text
    std::vector<Row> ledger;
};

// What the folder holds now; fails the test when a database does not read whole.
Stored ReadStore(const fs::path& dir, int kill) {
    Stored stored;
    Db prefs(dir / "prefs.db");
    EXPECT_TRUE(prefs.open()) << "kill " << kill;
    if (!prefs.open()) return stored;
    EXPECT_EQ(prefs.Integrity(), "ok") << "prefs.db after kill " << kill;
    for (const auto& row : prefs.Query("SELECT key, ival, sval FROM prefs WHERE key IN ('HighestScore', 'ItemRoot')")) {
        if (row[0] == "HighestScore") stored.bestScore = std::atoi(row[1].c_str());
        else stored.field = row[2];
    }
    Db wallet(dir / "host_wallet.db");
    if (!wallet.open()) return stored;
    EXPECT_EQ(wallet.Integrity(), "ok") << "host_wallet.db after kill " << kill;
    for (const auto& row : wallet.Query("SELECT id, amount_fen, balance_fen FROM ledger ORDER BY id"))
        stored.ledger.push_back({std::atoll(row[0].c_str()), std::atoll(row[1].c_str()), std::atoll(row[2].c_str())});
    return stored;
}

TEST(CrashConsistency, FiftyKillsLoseNothingButTheLastFrame) {
    const fs::path dir = E2E::TempDir("crash");
    const fs::path data = dir / "data";
    const std::string script = (dir / "start_dump.json").string();
    const std::string dumpFile = (dir / "start.json").string();
    // Dumped after the first frame: the saved balls are made at their saved places in that frame.
    E2E::WriteFile(script, R"([{"at":0.01,"dump":")" + dumpFile + R"("}])");

    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> moment(0, kLatestKillMs);
    Stored before;
    int bestEver = 0, fieldsRestored = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        fs::remove(dumpFile);
        const pid_t child = E2E::Start({"--headless", "--bot", "--seed", std::to_string(kill), "--run", "100000",
                                       "--host", "sim", "--data-dir", data.string(), "--script", script});
        ASSERT_GT(child, 0);
        const engine::Json start = E2E::WaitForDump(dumpFile, child);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(start.IsObject()) << "run " << kill << " ended or hung before its first frame";
        EXPECT_TRUE(WIFSIGNALED(status)) << "run " << kill << " ended by itself before the kill";

        // The start restored the last saved field, ball for ball.
        const ItemRoot saved = ItemRoot::FromJson(before.field);
        const engine::Json balls = start.Get("balls");
        ASSERT_TRUE(balls.IsArray()) << start.Dump();
        ASSERT_EQ(balls.Size(), saved.itemPos.size()) << "run " << kill << ": " << balls.Dump() << " vs " << before.field;
        for (size_t n = 0; n < saved.itemPos.size(); ++n) {
            const Items& item = saved.itemPos[n];
            const engine::Json ball = balls.At(n);
            EXPECT_EQ(ball.GetInt("criteria"), item.criteria) << "run " << kill << " ball " << n;
            EXPECT_NEAR(ball.GetNumber("x"), item.posx, 1e-4) << "run " << kill << " ball " << n;
            EXPECT_NEAR(ball.GetNumber("y"), item.posy, 1e-4) << "run " << kill << " ball " << n;
        }
        fieldsRestored += saved.itemPos.empty() ? 0 : 1;

        const Stored after = ReadStore(data, kill);
        EXPECT_GE(after.bestScore, bestEver) << "the best score went down at kill " << kill;
        bestEver = std::max(bestEver, after.bestScore);
        ASSERT_GE(after.ledger.size(), before.ledger.size()) << "ledger rows lost at kill " << kill;
        for (size_t n = 0; n < before.ledger.size(); ++n)
            EXPECT_EQ(after.ledger[n], before.ledger[n]) << "ledger row " << n << " changed at kill " << kill;
        for (size_t n = 0; n < after.ledger.size(); ++n) {
            EXPECT_EQ(after.ledger[n].id, static_cast<int64_t>(n + 1)) << "ledger ids have a gap or a twin";
            const int64_t previous = n == 0 ? 0 : after.ledger[n - 1].balance;
            EXPECT_EQ(after.ledger[n].balance, previous + after.ledger[n].amount) << "ledger row " << n + 1;
        }
        if (HasFailure()) break;  // the first broken kill says it all
        before = after;
    }
    EXPECT_GT(bestEver, 0) << "the bot never scored: the kills tested nothing";
    EXPECT_GT(fieldsRestored, kKills / 2) << "most starts should have had a saved field to restore";
}

}  // namespace
