// The Java bridge end to end: the pellix binary with a JVM of its own (--host jvm:CLASSPATH), and
// the Java program that loads libpellix (com.korvanta.pellix.Desktop), each with a Java host, its
// answers read back from the game's dump.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

const std::string kUid = "玩家🐼七号";

// The Java program: our jar and `hostClassPath` on its class path, libpellix beside the binary.
std::vector<std::string> JavaProgram(const std::string& hostClassPath, const std::vector<std::string>& args) {
    std::vector<std::string> command{PELLIX_JAVA, "-cp", std::string(PELLIX_JAR) + ":" + hostClassPath,
                                     "-Dpellix.library=" PELLIX_LIBRARY, "com.korvanta.pellix.Desktop"};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// A game past the first-run guide with no colour ball left (its video button shows), and a
// script that ends in a dump.
std::vector<std::string> GameArgs(const std::string& dir, const std::vector<std::string>& steps, double seconds) {
    engine::Prefs::Open(dir + "/data");
    engine::Prefs::SetString("FistGame", "false");
    engine::Prefs::SetInt("Level", 1);
    engine::Prefs::SetInt("ColorBallCount", 0);
    engine::Prefs::Close();
    std::string script = "[";
    for (const std::string& step : steps) script += step + ",";
    script += R"({"at":)" + std::to_string(seconds - 0.1) + R"(,"dump":")" + dir + R"(/end.json"}])";
    E2E::WriteFile(dir + "/script.json", script);
    return {"--headless", "--scene", "Game", "--seed", "5", "--now", "2024-03-05T10:00:00", "--data-dir", dir + "/data",
            "--script", dir + "/script.json", "--run", std::to_string(seconds)};
}

// Every JNI call of the game checked by the JVM, in every run these tests start.
const bool kCheckedJni = setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1) == 0;

// What -Xcheck:jni says about a local reference kept or an exception left unchecked.
bool JniWarned(const std::string& output) {
    return output.find("WARNING in native method") != std::string::npos ||
           output.find("WARNING: JNI local refs") != std::string::npos;
}

size_t Line(const std::string& output, const std::string& line) { return output.find(line + "\n"); }

int Occurrences(const std::string& output, const std::string& text) {
    int count = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
    return count;
}

TEST(JavaE2E, TheStartUpRequestsReachTheJavaClassInOrderAndItsTextsShowOnTheHud) {
    const std::string dir = E2E::TempDir("jvm_startup");
    std::vector<std::string> args = GameArgs(dir, {}, 2);
    args.insert(args.end(), {"--host", std::string("jvm:") + PELLIX_TEST_HOST_JAR});
    const PellixRun run = E2E::Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> order{"host got getUid", "host got getMoney",
                                         "host got setMoneyChangedListener GameManager", "host got openGame"};
    size_t at = 0;
    for (const std::string& line : order) {
        const size_t found = Line(run.output, line);
        ASSERT_NE(found, std::string::npos) << line << "\n" << run.output;
        EXPECT_GE(found, at) << line << " came too early\n" << run.output;
        at = found;
    }
    const Json end = E2E::ReadDump(dir + "/end.json");
    EXPECT_EQ(end.Get("hud").GetString("w_UserId"), "ID:" + kUid);
    EXPECT_EQ(end.GetString("moneyTxt"), "12.5");
    EXPECT_TRUE(kCheckedJni);
    EXPECT_FALSE(JniWarned(run.output)) << run.output;
    // The static initialiser's early callback, for an object the game does not have: one line.
    EXPECT_NE(run.output.find("message VideoCallback for NoSuchObject: no active object of that name"), std::string::npos)
        << run.output;
}

TEST(JavaE2E, AVideoAnsweredTwiceFromAJavaThreadGrantsItsBoosterOnceAndCompletes) {
    const std::string dir = E2E::TempDir("jvm_video");
    std::vector<std::string> args = GameArgs(dir, {ClickAt(1.2, "ColorBallAdBtn")}, 4);
    args.insert(args.end(), {"--host", std::string("jvm:") + PELLIX_TEST_HOST_JAR});
    const PellixRun run = E2E::Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json end = E2E::ReadDump(dir + "/end.json");
    const std::vector<std::string> requests = Requests(end);
    EXPECT_EQ(Count(requests, "showVideo GamePanel"), 1);
    EXPECT_EQ(Count(requests, "completeVideo"), 1);
    EXPECT_EQ(Occurrences(run.output, "host got completeVideo"), 1) << run.output;
    EXPECT_EQ(end.GetInt("colorBallCount"), 3) << "one refill for the one video";
}

TEST(JavaE2E, AHostClassThatIsNotThereLeavesTheGameWithoutAHost) {
    const std::string dir = E2E::TempDir("jvm_missing");
    std::vector<std::string> args = GameArgs(dir, {}, 2);
    args.insert(args.end(), {"--host", "jvm:" + dir + "/nothing-here"});
    const PellixRun run = E2E::Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("com.korvanta.pellix.api.VessaRequest cannot be loaded (java.lang.ClassNotFoundException"),
              std::string::npos)
        << run.output;
    // As with no host: the greeting and its listener are not sent, "openGame" is.
    const std::vector<std::string> requests = Requests(E2E::ReadDump(dir + "/end.json"));
    EXPECT_EQ(Count(requests, "openGame"), 1);
    EXPECT_EQ(Count(requests, "getUid"), 0);
    EXPECT_EQ(Count(requests, "setMoneyChangedListener GameManager"), 0);
}

TEST(JavaE2E, TheJavaProgramRunsTheGameOnItsOwnThreadWithThisJvmsHost) {
    const std::string dir = E2E::TempDir("jvm_program");
    const PellixRun run = E2E::RunCommand(JavaProgram(PELLIX_TEST_HOST_JAR, GameArgs(dir, {ClickAt(1.2, "ColorBallAdBtn")}, 4)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json end = E2E::ReadDump(dir + "/end.json");
    EXPECT_EQ(end.Get("hud").GetString("w_UserId"), "ID:" + kUid);
    EXPECT_EQ(end.GetInt("colorBallCount"), 3);
    EXPECT_EQ(Count(Requests(end), "completeVideo"), 1);
    EXPECT_FALSE(JniWarned(run.output)) << run.output;
}

// SIGTERM ends the game after its frame, saved, in both shapes: the command keeps the signal
// from its JVM (-Xrs), and the Java program's JVM stops the game on its way out.
TEST(JavaE2E, SigtermEndsTheGameSavedAndCleanlyBothWays) {
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "the Java program" : "pellix --host jvm:");
        const std::string dir = E2E::TempDir(program ? "jvm_term_program" : "jvm_term_command");
        const std::string dump = dir + "/start.json";
        E2E::WriteFile(dir + "/script.json", R"([{"at":1.5,"dump":")" + dump + R"("}])");
        std::vector<std::string> args{"--headless", "--scene", "Game", "--seed", "3", "--data-dir", dir + "/data",
                                      "--script", dir + "/script.json", "--run", "100000"};
        if (!program) args.insert(args.end(), {"--host", std::string("jvm:") + PELLIX_TEST_HOST_JAR});
        std::vector<std::string> command = program ? JavaProgram(PELLIX_TEST_HOST_JAR, args) : args;
        if (!program) command.insert(command.begin(), E2E::Binary());
        const pid_t child = E2E::StartCommand(command);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(E2E::WaitForDump(dump, child).IsObject());
        ::kill(child, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waitpid(child, &status, WNOHANG) != child) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                waitpid(child, &status, 0);
                FAIL() << "the game went on after SIGTERM";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(std::filesystem::exists(dir + "/data/prefs.db-wal")) << "the store was left open";
        ASSERT_TRUE(engine::Prefs::Open(dir + "/data"));
        EXPECT_EQ(engine::Prefs::GetInt("NewBall"), 8) << "the first held ball was saved";
        engine::Prefs::Close();
    }
}

// A host written elsewhere, compiled here against our jar alone: the game runs with it both ways,
// and its video, its credit and its callbacks work.
TEST(JavaE2E, AHostWrittenElsewhereWorksThroughTheCommandAndTheJavaProgram) {
    const std::string dir = E2E::TempDir("jvm_stranger");
    const std::string classes = dir + "/classes";
    const PellixRun compiled = E2E::RunCommand({PELLIX_JAVAC, "-cp", PELLIX_JAR, "-d", classes,
                                                PELLIX_SOURCE_DIR "/tests/jni/stranger/com/korvanta/pellix/api/VessaRequest.java"});
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    for (const bool program : {false, true}) {
        SCOPED_TRACE(program ? "the Java program" : "pellix --host jvm:");
        const std::string run_dir = dir + (program ? "/program" : "/command");
        std::filesystem::create_directories(run_dir);
        // Its answers come in real time from threads it starts; the headless game runs far faster
        // than real time, so it is given two minutes of its own (a fraction of a second here).
        std::vector<std::string> args = GameArgs(run_dir, {ClickAt(1.2, "ColorBallAdBtn")}, 120);
        if (!program) args.insert(args.end(), {"--host", "jvm:" + classes});
        const PellixRun run = program ? E2E::RunCommand(JavaProgram(classes, args)) : E2E::Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Json end = E2E::ReadDump(run_dir + "/end.json");
        EXPECT_EQ(end.Get("hud").GetString("w_UserId"), "ID:stranger-7");
        EXPECT_EQ(end.GetInt("colorBallCount"), 3) << run.output;
        EXPECT_EQ(Count(Requests(end), "completeVideo"), 1);
        EXPECT_EQ(end.GetString("moneyTxt"), "101") << "its own credit, sent when the game opened";
    }
}

}  // namespace
