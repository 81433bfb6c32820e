// The data folder as the player's progress: one game at a time on it, the field saved as it lies
// when the game stops, and the player told when the folder's store was damaged or cannot be
// written, instead of seeing an empty game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Pellix.h"
#include "engine/platform/Prefs.h"
#include "game/play/ItemRoot.h"
#include "game/play/StorageNotice.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

namespace fs = std::filesystem;

const std::string kField =
    R"({"itemPos":[{"criteria":32,"isHbBall":false,"posx":-1.0,"posy":-3.7,"posz":0.0},)"
    R"({"criteria":8,"isHbBall":false,"posx":1.0,"posy":0.5,"posz":0.0}]})";

void Store(const fs::path& data) {
    engine::Prefs::Open(data.string());
    engine::Prefs::SetString("ItemRoot", kField);
    engine::Prefs::SetInt("HighestScore", 5000);
    engine::Prefs::SetString("FistGame", "false");
    engine::Prefs::Close();
}

PellixRun Play(const fs::path& dir, const fs::path& data, const std::string& script, double seconds) {
    E2E::WriteFile((dir / "script.json").string(), script);
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "2", "--data-dir", data.string(),
                     "--script", (dir / "script.json").string(), "--run", std::to_string(seconds)});
}

std::string DumpAt(double at, const fs::path& file) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + file.string() + R"("})";
}

// The folder and its files made unwritable for this process, and back: by their mode, or, for a
// user whom modes do not stop (root), by the immutable flag. False when neither is possible here.
bool SetWritable(const fs::path& dir, bool writable) {
    std::vector<fs::path> paths{dir};
    for (const auto& entry : fs::directory_iterator(dir)) paths.push_back(entry.path());
    if (geteuid() != 0) {
        for (const fs::path& p : paths)
            fs::permissions(p, writable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
        return true;
    }
    for (const fs::path& p : paths) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        const bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                        (flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0) ::close(fd);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

TEST(DataFolderE2E, ASecondGameOnAFolderInUseIsRefusedAtOnce) {
    const fs::path dir = E2E::TempDir("folder_lock");
    const fs::path data = dir / "data";
    Store(data);
    E2E::WriteFile((dir / "first.json").string(), "[" + DumpAt(0.5, dir / "first_dump.json") + "]");
    const pid_t first = E2E::Start({"--headless", "--scene", "Game", "--host", "sim", "--seed", "2", "--data-dir",
                                    data.string(), "--script", (dir / "first.json").string(), "--run", "100000"});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(E2E::WaitForDump((dir / "first_dump.json").string(), first).IsObject());

    const PellixRun second = Play(dir, data, "[" + DumpAt(0.1, dir / "second_dump.json") + "]", 0.2);
    EXPECT_EQ(second.exitCode, kFolderInUseExitCode) << second.output;
    EXPECT_NE(second.output.find(data.string()), std::string::npos) << "the message names the folder: " << second.output;
    EXPECT_FALSE(fs::exists(dir / "second_dump.json")) << "the second game never started";

    // However the first one ends, the folder is free again.
    ::kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    const PellixRun third = Play(dir, data, "[" + DumpAt(0.1, dir / "third_dump.json") + "]", 0.2);
    EXPECT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(E2E::ReadDump((dir / "third_dump.json").string()).GetInt("highestScore"), 5000);
}

TEST(DataFolderE2E, AStopSavesTheFieldAsItLiesThen) {
    const fs::path dir = E2E::TempDir("folder_stop");
    const fs::path data = dir / "data";
    Store(data);
    // The run ends while the 8 is still falling: the field holds it where it was at the end.
    const PellixRun run = Play(dir, data, "[]", 0.4);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::Prefs::Open(data.string());
    const ItemRoot saved = ItemRoot::FromJson(engine::Prefs::GetString("ItemRoot"));
    engine::Prefs::Close();
    ASSERT_EQ(saved.itemPos.size(), 2u);
    EXPECT_EQ(saved.itemPos[1].criteria, 8);
    EXPECT_LT(saved.itemPos[1].posy, 0.f) << "where it had fallen to, not where it was laid back";
}

TEST(DataFolderE2E, ADamagedStoreIsToldAndAnUnwritableOneShownAsItIs) {
    const fs::path dir = E2E::TempDir("folder_store");

    // A store cut short: moved aside, a fresh start, and the player told.
    const fs::path damaged = dir / "damaged";
    Store(damaged);
    fs::resize_file(damaged / "prefs.db", fs::file_size(damaged / "prefs.db") / 2);
    PellixRun run = Play(dir, damaged, "[" + DumpAt(1, dir / "damaged.json") + "]", 1.1);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Json dump = E2E::ReadDump((dir / "damaged.json").string());
    EXPECT_EQ(dump.GetString("toast"), StorageNotice::PROGRESS_RESET);
    EXPECT_EQ(dump.GetInt("highestScore"), 0);
    EXPECT_NE(run.output.find("prefs.db.corrupt-"), std::string::npos) << "the log names the file moved aside";

    // A folder that cannot be written: the progress shows, the player hears it will not be
    // kept, and the run's end says it was not.
    const fs::path readOnly = dir / "read_only";
    Store(readOnly);
    if (!SetWritable(readOnly, false)) GTEST_SKIP() << "no way to make a folder read-only here";
    run = Play(dir, readOnly, "[" + DumpAt(1, dir / "read_only.json") + "]", 1.1);
    SetWritable(readOnly, true);
    EXPECT_EQ(run.exitCode, kNotSavedExitCode) << run.output;
    dump = E2E::ReadDump((dir / "read_only.json").string());
    EXPECT_EQ(dump.GetInt("highestScore"), 5000);
    EXPECT_EQ(dump.Get("balls").Size(), 3u) << "the saved field is laid back, the first ball held";
    EXPECT_EQ(dump.GetString("toast"), StorageNotice::PROGRESS_DOWN);
}
