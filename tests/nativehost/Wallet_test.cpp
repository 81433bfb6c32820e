// The wallet reads only a ledger it could have written itself: a file whose rows are of the wrong
// type, leave a negative balance or overflow 64 bits is unavailable and left exactly as it was;
// extreme amounts never wrap in its sums or in its yuan text.
#include "nativehost/Wallet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "support/LogCapture.h"
#include "support/host_TempDir.h"

namespace {

using nativehost::Wallet;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The ledger table as an older or foreign writer might have made it: without type checks.
constexpr const char* kLooseTable =
    "PRAGMA journal_mode=WAL; CREATE TABLE ledger(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, day TEXT NOT NULL, source TEXT NOT NULL, "
    "amount_fen NOT NULL, balance_fen NOT NULL, video NOT NULL);";

void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Row(int64_t id, const std::string& amount, const std::string& balance) {
    return "INSERT INTO ledger(id, at, day, source, amount_fen, balance_fen, video) VALUES(" + std::to_string(id) +
           ", 0, '2024-03-05', 'getHB', " + amount + ", " + balance + ", 0);";
}

TEST(WalletTest, ALedgerItCouldNotHaveWrittenIsUnavailableAndLeftAsItWas) {
    struct Case {
        const char* name;
        bool loose;  // the table without type checks
        std::string rows;
        const char* reason;
    };
    const Case cases[] = {
        {"a consistent negative balance", false, Row(1, "-5", "-5"), "negative balance"},
        {"a sum past 64 bits", false, Row(1, std::to_string(kMax), std::to_string(kMax)) + Row(2, "1", std::to_string(kMin)),
         "overflows"},
        {"a NaN amount", true, Row(1, "'NaN'", "'NaN'"), "wrong type"},
        {"an infinite amount", true, Row(1, "1e999", "1e999"), "wrong type"},
        {"a fractional amount", true, Row(1, "1.5", "1.5"), "wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostTempDir dir;
        const std::filesystem::path file = dir.path() / Wallet::kFileName;
        { Wallet fresh(c.loose ? "" : dir.str()); }  // a STRICT table of our own, unless the loose one
        Exec(file, (c.loose ? std::string(kLooseTable) : std::string()) + c.rows);
        Exec(file, "PRAGMA wal_checkpoint(TRUNCATE);");
        const std::string before = Bytes(file);

        const LogCapture log;
        {
            Wallet wallet(dir.str());
            EXPECT_FALSE(wallet.IsOpen());
            EXPECT_EQ(wallet.BalanceFen(), 0);
            EXPECT_FALSE(wallet.Credit(100, kMax, "getHB", true, 0, "2024-03-05"));
        }
        ASSERT_EQ(log.errors.size(), 1u) << LogCapture::Joined(log.errors);
        EXPECT_NE(log.errors[0].find(c.reason), std::string::npos) << log.errors[0];
        EXPECT_EQ(Bytes(file), before) << "the file is not repaired or replaced";
    }
}

TEST(WalletTest, ACreditThatWouldOverflowIsRefusedAndExtremeAmountsPrintWhole) {
    const HostTempDir dir;
    Wallet wallet(dir.str());
    ASSERT_TRUE(wallet.Credit(kMax - 1, kMax, "getHB", false, 0, "2024-03-05"));
    EXPECT_FALSE(wallet.Credit(5, kMax, "getHB", false, 0, "2024-03-05"));
    EXPECT_EQ(wallet.BalanceFen(), kMax - 1);
    EXPECT_EQ(wallet.Rows().size(), 1u);
    EXPECT_TRUE(Wallet(dir.str()).IsOpen()) << "what it wrote reads back";

    const std::pair<int64_t, const char*> texts[] = {
        {0, "0.00"},   {5, "0.05"},   {-5, "-0.05"},   {1230, "12.30"},
        {kMax, "92233720368547758.07"}, {kMin, "-92233720368547758.08"},
    };
    for (const auto& [fen, text] : texts) EXPECT_EQ(Wallet::YuanText(fen), text) << fen;
}

}  // namespace
