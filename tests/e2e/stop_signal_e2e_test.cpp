// A run that is asked to stop (SIGTERM from timeout or CI, SIGINT from Ctrl-C, SIGHUP from a
// closed terminal) ends at the next frame: it exits by itself with its code, its stores are
// closed (SQLite folds and removes a write-ahead log when the last connection closes) and what
// it saved reads back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

namespace {

namespace fs = std::filesystem;

// The child's wait status once it ended by itself; -1 when it had to be killed. The limit is a
// generous minute: a loaded machine may take its time to close the stores, and a clean run ends
// as soon as it can.
int WaitForEnd(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

TEST(StopSignalE2E, TermIntAndHupEndTheRunCleanlyWithItsStoresClosed) {
    const std::pair<int, int> cases[] = {{SIGTERM, 0}, {SIGINT, 130}, {SIGHUP, 0}};
    for (const auto& [signal, exitCode] : cases) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path dir = E2E::TempDir("stop_" + std::to_string(signal));
        const std::string dump = (dir / "start.json").string(), script = (dir / "script.json").string();
        E2E::WriteFile(script, R"([{"at":1,"dump":")" + dump + R"("}])");
        const pid_t child = E2E::Start({"--headless", "--scene", "Game", "--host", "sim", "--seed", "3", "--data-dir",
                                        (dir / "data").string(), "--script", script, "--run", "100000"});
        ASSERT_GT(child, 0);
        ASSERT_TRUE(E2E::WaitForDump(dump, child).IsObject());
        ::kill(child, signal);
        const int status = WaitForEnd(child);
        ASSERT_NE(status, -1) << "the run went on after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), exitCode);

        for (const char* store : {"prefs.db", "host_wallet.db", "host_tasks.db", "host_analytics.db"}) {
            EXPECT_TRUE(fs::exists(dir / "data" / store)) << store;
            EXPECT_FALSE(fs::exists(dir / "data" / (std::string(store) + "-wal"))) << store << " was left open";
        }
        ASSERT_TRUE(engine::Prefs::Open((dir / "data").string()));
        EXPECT_EQ(engine::Prefs::GetInt("NewBall"), 8) << "the first held ball was saved";
        EXPECT_FALSE(engine::Prefs::GetString("ItemRoot").empty());
        engine::Prefs::Close();
    }
}

}  // namespace
