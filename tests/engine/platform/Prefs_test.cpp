/*
 * Checks that Prefs keeps its values in memory, writes them to an SQLite file on Commit or Close,
 * and finds them again on the next Open. Each test works in its own temporary folder, and several
 * look at the file behind Prefs' back, through a second connection or by reading the write-ahead
 * log. Prefs is one store for the whole process, so a test must Close it before opening it again
 * or deleting the folder. The later tests damage the store, block its path and kill a writing
 * process to see what is left.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public ::testing::Test, protected LogCapture {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "platform_prefs_XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer, which then holds the path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // Closing comes first, as it may still write to the files that are deleted next.
        Prefs::Close();
        fs::remove_all(dir);
    }

    fs::path File() const { return fs::path(dir) / "prefs.db"; }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // A store can be moved together with its -wal and -shm files; skipping those makes
            // each moved store count once.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                found.push_back(e.path());
        }
        return found;
    }

    // Rows of the store as another process would see them.
    int CountRows() const {
        // A separate connection sees only committed rows, not what Prefs still holds in memory. A
        // query that fails, for instance because the table is missing, gives -1.
        sqlite3* db = nullptr;
        sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &stmt, nullptr);
        const int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    // Committed transactions in the write-ahead log: frames of the log's current generation whose
    // header carries a database size (only a transaction's last frame does).
    int CommitFramesInLog() const {
        std::ifstream in(File().string() + "-wal", std::ios::binary);
        std::string wal((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reads a big-endian 32-bit number. The cast to uint8_t keeps a byte above 127 from being
        // sign-extended where char is signed.
        const auto word = [&](size_t at) {
            return uint32_t(uint8_t(wal[at])) << 24 | uint32_t(uint8_t(wal[at + 1])) << 16 |
                   uint32_t(uint8_t(wal[at + 2])) << 8 | uint32_t(uint8_t(wal[at + 3]));
        };
        // A log that is missing or shorter than its 32-byte header holds no commits.
        if (wal.size() < 32) return 0;
        // A frame is a 24-byte header and one page, whose size stands at byte 8 of the log. With
        // pages of 4096 bytes a frame takes 4120, so frames start at 32, 4152 and so on.
        const size_t frame = 24 + word(8);
        int commits = 0;
        for (size_t at = 32; at + frame <= wal.size(); at += frame) {
            if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;  // stale frames of an older generation
            commits += word(at + 4) != 0;
        }
        return commits;
    }

    std::string dir;
};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveReopen) {
    // Used both as key and as value, so text pasted into an SQL statement instead of being bound
    // would break it.
    const std::string hostile = "it's; DROP TABLE prefs; --\"x\" 键";
    const std::string longText(100000, 'z');
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("Score", 1234);
    Prefs::SetInt("Low", INT_MIN);
    Prefs::SetInt("High", INT_MAX);
    Prefs::SetFloat("LevelProcess", 0.1f);
    Prefs::SetFloat("Tiny", 1.17549435e-38f);
    Prefs::SetString("Empty", "");
    Prefs::SetString("Name", "红包 ✓");
    Prefs::SetString("Long", longText);
    Prefs::SetString(hostile, hostile);
    // The second write changes the type as well: the text replaces the number, and GetInt then
    // gives its default.
    Prefs::SetInt("Flip", 1);
    Prefs::SetString("Flip", "now a text");
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("Score"), 1234);
    EXPECT_EQ(Prefs::GetInt("Low"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("High"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("LevelProcess"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("Tiny"), 1.17549435e-38f);
    EXPECT_TRUE(Prefs::HasKey("Empty"));
    EXPECT_EQ(Prefs::GetString("Empty", "unset"), "");
    EXPECT_EQ(Prefs::GetString("Name"), "红包 ✓");
    EXPECT_EQ(Prefs::GetString("Long"), longText);
    EXPECT_EQ(Prefs::GetString(hostile), hostile);
    EXPECT_EQ(Prefs::GetString("Flip"), "now a text");
    EXPECT_EQ(Prefs::GetInt("Flip", -1), -1);

    const auto all = Prefs::All();
    // Eleven writes but ten keys, because Flip was written twice.
    EXPECT_EQ(all.size(), 10u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefsTest, DeletesAreCommittedLikeWrites) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("Kept", 1);
    Prefs::SetInt("Gone", 2);
    Prefs::SetInt("Wiped", 3);
    // Puts Gone into the file first, so that the delete has to remove a stored row and not just a
    // pending write.
    Prefs::Commit();
    Prefs::DeleteKey("Gone");
    // Without a Commit before it, Close has to write the pending delete itself.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    EXPECT_EQ(Prefs::GetInt("Kept"), 1);

    Prefs::DeleteAll();
    // The order counts: the wipe must reach the file before this write, or the new key would be
    // lost with the old ones.
    Prefs::SetInt("AfterWipe", 4);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir));
    ASSERT_EQ(Prefs::All().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("AfterWipe"), 4);
}

TEST_F(PrefsTest, UnsetOrOtherTypeReadsAsDefault) {
    struct Case {
        const char* name;
        void (*write)();
        int i;
        float f;
        const char* s;
        bool has;
    };
    // Each getter answers only for its own type; an int is not read as a float, nor the text "5"
    // as an int. The defaults 7, 2.5 and "d" differ from the stored values, so the source of each
    // answer is clear.
    const Case cases[] = {
        {"never written", [] {}, 7, 2.5f, "d", false},
        {"int", [] { Prefs::SetInt("k", 5); }, 5, 2.5f, "d", true},
        {"float", [] { Prefs::SetFloat("k", 0.5f); }, 7, 0.5f, "d", true},
        {"text of a number", [] { Prefs::SetString("k", "5"); }, 7, 2.5f, "5", true},
        {"deleted", [] { Prefs::SetInt("k", 5); Prefs::DeleteKey("k"); }, 7, 2.5f, "d", false},
        {"wiped", [] { Prefs::SetInt("k", 5); Prefs::DeleteAll(); }, 7, 2.5f, "d", false},
    };
    for (const Case& c : cases) {  // in memory only: no Open
        // The values outlive a round, so the key of the previous case has to go first.
        Prefs::DeleteAll();
        c.write();
        Prefs::Commit();
        EXPECT_EQ(Prefs::GetInt("k", 7), c.i) << c.name;
        EXPECT_EQ(Prefs::GetFloat("k", 2.5f), c.f) << c.name;
        EXPECT_EQ(Prefs::GetString("k", "d"), c.s) << c.name;
        EXPECT_EQ(Prefs::HasKey("k"), c.has) << c.name;
    }
    EXPECT_EQ(Prefs::GetInt("never"), 0);
    EXPECT_EQ(Prefs::GetFloat("never"), 0.f);
    EXPECT_EQ(Prefs::GetString("never"), "");
}

TEST_F(PrefsTest, WritesReachTheFileInOneTransactionPerCommit) {
    ASSERT_TRUE(Prefs::Open(dir));
    // Opening may already have committed something, such as creating the table, so only the
    // difference is compared.
    const int before = CommitFramesInLog();
    for (int i = 0; i < 300; ++i) {
        Prefs::SetInt("key" + std::to_string(i), i);
        Prefs::SetFloat("key" + std::to_string(i), static_cast<float>(i));  // same key twice: one row
    }
    EXPECT_EQ(Prefs::GetFloat("key299"), 299.f);  // visible at once
    EXPECT_EQ(CountRows(), 0);                     // but not yet written
    Prefs::Commit();
    // 600 calls on 300 keys end up as 300 rows in a single transaction.
    EXPECT_EQ(CommitFramesInLog() - before, 1);
    EXPECT_EQ(CountRows(), 300);
    Prefs::Commit();  // nothing pending: nothing written
    EXPECT_EQ(CommitFramesInLog() - before, 1);
}

TEST_F(PrefsTest, UnreadableStoreIsMovedAsideAndAFreshOneStarts) {
    const auto garbage = [this] { std::ofstream(File(), std::ios::binary) << "this is not a database, but it is the player's"; };
    // A valid database whose prefs table has other columns, so the file opens and only its layout
    // is wrong.
    const auto foreignTable = [this] {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('a', 'b');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    };
    // Fills a real store over many pages, then overwrites 16,384 bytes from offset 12,288. The
    // start of the file stays intact, so the damage lies beyond what a look at the header would
    // find.
    const auto damagedPages = [this] {
        ASSERT_TRUE(Prefs::Open(dir));
        for (int i = 0; i < 2000; ++i) Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
        Prefs::Close();
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 3);
        f << std::string(4096 * 4, '\x55');
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not a database", garbage}, {"another layout", foreignTable}, {"damaged pages", damagedPages}};
    for (const auto& [name, spoil] : cases) {
        // Starts from an empty folder, so that exactly one moved file is expected in each round.
        fs::remove_all(dir);
        fs::create_directories(dir);
        warnings.clear();
        spoil();
        // Taken before Open, to show that the player's file was moved whole and not emptied or
        // rewritten.
        const auto original = fs::file_size(File());

        ASSERT_TRUE(Prefs::Open(dir)) << name;
        EXPECT_EQ(Prefs::All().size(), 0u) << name;
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << name;
        EXPECT_EQ(fs::file_size(aside[0]), original) << name;
        ASSERT_FALSE(warnings.empty()) << name;
        // The first warning must name the new place, so that the old data can be found again.
        EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << name << ": " << warnings[0];

        Prefs::SetInt("Level", 2);
        Prefs::Close();
        // Reopening proves that the new store is a working file and not only values in memory.
        ASSERT_TRUE(Prefs::Open(dir)) << name;
        EXPECT_EQ(Prefs::GetInt("Level"), 2) << name;
        Prefs::Close();
    }
    // A second bad store in the same second must not replace the first one moved aside.
    garbage();
    ASSERT_TRUE(Prefs::Open(dir));
    // The file moved in the last round is still in the folder, so two must be there now.
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(PrefsTest, StoreThatCannotBeOpenedIsLeftAloneAndMemoryServes) {
    // Such a path cannot be opened as a database, but it is not a damaged store either, so nothing
    // may be moved.
    fs::create_directories(File());  // a folder where the file should be
    EXPECT_FALSE(Prefs::Open(dir));
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(AsideFiles().empty());
    Prefs::SetInt("Score", 10);
    Prefs::Commit();
    EXPECT_EQ(Prefs::GetInt("Score"), 10);
}

TEST_F(PrefsTest, KilledWriterLeavesOneWholeCommit) {
    constexpr int kKeys = 40;
    // The writer is killed at drawn moments; a fixed seed makes a failing run one to repeat.
    constexpr std::mt19937::result_type kSeed = 20240305;
    SCOPED_TRACE(testing::Message() << "kill moments drawn with seed " << kSeed);
    std::mt19937 rng(kSeed);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        // Carries one byte from the writer to the test once the first commit is done, so the kill
        // cannot come before there is anything to find.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child does not leave this block by itself except through _exit, which skips the test
        // framework and the destructors it shares with the parent.
        if (child == 0) {
            // The writer: every commit stores one generation number in every key.
            close(ready[0]);
            if (!Prefs::Open(dir)) _exit(2);
            // Continues from the stored number, so each round must end above the one before.
            for (int generation = Prefs::GetInt("key0") + 1;; ++generation) {
                for (int k = 0; k < kKeys; ++k) Prefs::SetInt("key" + std::to_string(k), generation);
                Prefs::SetString("text", std::to_string(generation));
                Prefs::Commit();
                if (ready[1] >= 0 && write(ready[1], "r", 1) == 1) {
                    close(ready[1]);
                    // Marks the pipe as used: the signal is sent once, and later commits run
                    // without it.
                    ready[1] = -1;
                }
            }
        }
        // The parent must drop its own writing end. Otherwise read would wait forever if the child
        // died before its first commit, instead of returning 0.
        close(ready[1]);
        char signal = 0;
        const bool started = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        // Waits between 0 and 40 ms, so the kill may hit the writer between commits or in the
        // middle of one.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
        kill(child, SIGKILL);
        // Waits until the process is really gone, and its file locks with it, before the file is
        // opened here.
        waitpid(child, nullptr, 0);
        // Checked only after the child was killed and reaped, so a failure leaves no writer
        // running.
        ASSERT_TRUE(started) << "the writer never committed";

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // SQLite answers with a single row "ok" if it finds the file sound; opening it also
        // recovers what the killed writer left in the log.
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") << "round " << round;
        sqlite3_finalize(stmt);
        sqlite3_close(db);

        ASSERT_TRUE(Prefs::Open(dir));
        const int generation = Prefs::GetInt("key0");
        EXPECT_GT(generation, last) << "round " << round;
        // One commit writes the same number to 40 keys and the text. With a commit of 8 cut off
        // halfway, all must still read 7; a mix of 7 and 8 would mean that part of it got through.
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(Prefs::GetInt("key" + std::to_string(k)), generation) << "round " << round;
        EXPECT_EQ(Prefs::GetString("text"), std::to_string(generation));
        Prefs::Close();
        last = generation;
    }
    // A killed writer leaves an unfinished log, and Open must not take that for a damaged store.
    EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
