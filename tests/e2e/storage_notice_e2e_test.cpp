// When what the player earns cannot be kept, the game says so instead of showing a made-up
// success: a progress store that cannot be opened and a host wallet that is unavailable each get
// their toast, one after the other, the balance reads "--" rather than "0", and the day's first
// rain, which would be paid, books nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Pellix.h"
#include "game/play/GameManager.h"
#include "game/play/StorageNotice.h"
#include "nativehost/Wallet.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

namespace fs = std::filesystem;

// std::to_string writes 3.2 as 3.200000, which is still a valid JSON number. The path goes in
// unescaped, so it must hold no quote or backslash.
std::string DumpAt(double at, const std::string& file) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + file + R"("})";
}

// The outcome of one run with its three dumps, taken at 1 s, 3.2 s and 29 s.
struct NoticeRun {
    PellixRun result;
    Json first, second, late;
};

// `dir` holds the script, the settings and the dumps, while `data` is passed apart from it because
// one test hands in a path that cannot be created. The dumps must still be writable then, or there
// would be nothing to check.
NoticeRun Play(const fs::path& dir, const fs::path& data) {
    const std::string script = (dir / "script.json").string();
    // HbBtn is tapped at 1.5 s, between the first two dumps, to start the rain. The last dump
    // waits until 29 s to show what the rain left behind, and the run ends just after it, at 29.1
    // s.
    E2E::WriteFile(script, "[" + DumpAt(1, (dir / "first.json").string()) + "," + ClickAt(1.5, "HbBtn") + "," +
                               DumpAt(3.2, (dir / "second.json").string()) + "," +
                               DumpAt(29, (dir / "late.json").string()) + "]");
    E2E::WriteFile((dir / "settings.json").string(), R"({"host":"sim","videoSeconds":1})");
    NoticeRun run;
    // The clock is fixed to 5 March, a day after the ledger row that the wallet test plants, so
    // that row does not belong to the day being played.
    run.result = E2E::Run({"--headless", "--scene", "Game", "--host", "sim", "--seed", "4", "--now",
                           "2024-03-05T10:00:00", "--settings", (dir / "settings.json").string(), "--data-dir",
                           data.string(), "--script", script, "--run", "29.1"});
    run.first = E2E::ReadDump((dir / "first.json").string());
    run.second = E2E::ReadDump((dir / "second.json").string());
    run.late = E2E::ReadDump((dir / "late.json").string());
    return run;
}

TEST(StorageNoticeE2E, NothingCanBeSavedSoBothNoticesShowAndTheBalanceIsUnknown) {
    const fs::path dir = E2E::TempDir("notice_nothing");
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    const NoticeRun run = Play(dir, dir / "blocker" / "data");
    // The run's progress is gone, and the end of the run says so.
    EXPECT_EQ(run.result.exitCode, kNotSavedExitCode) << run.result.output;
    EXPECT_NE(run.result.output.find("the last progress could not be saved"), std::string::npos) << run.result.output;
    // In the order they are found: the wallet when the game greets the host, the store a frame on.
    EXPECT_EQ(run.first.GetString("toast"), StorageNotice::WALLET_DOWN);
    EXPECT_EQ(run.second.GetString("toast"), StorageNotice::PROGRESS_DOWN);
    for (const Json* dump : {&run.first, &run.second, &run.late})
        EXPECT_EQ(dump->GetString("moneyTxt"), GameManager::NO_BALANCE_TEXT);
    EXPECT_EQ(Count(Requests(run.late), "getHB"), 1) << "the rain asked";
    EXPECT_NE(run.result.output.find("getHB not paid: the wallet is unavailable"), std::string::npos);
}

TEST(StorageNoticeE2E, AnUnavailableWalletIsToldAndPaysNothingWhileProgressIsKept) {
    const fs::path dir = E2E::TempDir("notice_wallet");
    const fs::path data = dir / "data";
    { nativehost::Wallet fresh(data.string()); }
    // The wallet in the scope above has created its file and tables and is closed again, so the
    // INSERT below finds a ledger to write to.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / nativehost::Wallet::kFileName).c_str(), &db), SQLITE_OK);
    // A single row with a balance of -500 fen is what makes the wallet count as unavailable. Read
    // as money it would be -5, the text that must not reach the screen.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO ledger(id, at, day, source, amount_fen, balance_fen, video) "
                           "VALUES(1, 0, '2024-03-04', 'getHB', -500, -500, 0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game starts, so that this connection cannot get in the way of the game's
    // own.
    sqlite3_close(db);

    const NoticeRun run = Play(dir, data);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.output;
    EXPECT_EQ(run.first.GetString("toast"), StorageNotice::WALLET_DOWN);
    // By 3.2 s the wallet's toast is gone and no other has followed it.
    EXPECT_TRUE(run.second.Get("toast").IsNull()) << "one notice: the progress store works";
    EXPECT_EQ(run.late.GetString("moneyTxt"), GameManager::NO_BALANCE_TEXT) << "not \"-5\"";
    EXPECT_EQ(Count(Requests(run.late), "getHB"), 1);
    EXPECT_EQ(run.late.Get("prefs").GetInt("ClickCount"), 1) << "progress is kept";
    // Opened anew once the game has exited. The one row counted is the planted one; a paid rain
    // would have made it two.
    ASSERT_EQ(sqlite3_open((data / nativehost::Wallet::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ledger", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1) << "nothing booked, the file left as it was";
    // The statement has to go first, because sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

}  // namespace
