// The merge game end to end: the real pellix binary, headless, driven by scripts, read back
// through its state dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

std::string Dump(const std::string& dir, const std::string& name) { return dir + "/" + name + ".json"; }

// A saved field ("ItemRoot") of balls at world positions.
std::string Field(const std::vector<std::tuple<int, float, float>>& balls) {
    Json items = Json::Array();
    for (auto [criteria, x, y] : balls) {
        Json item = Json::Object();
        item.Set("criteria", criteria);
        item.Set("isHbBall", false);
        item.Set("posx", x);
        item.Set("posy", y);
        item.Set("posz", 0.f);
        items.Push(item);
    }
    Json root = Json::Object();
    root.Set("itemPos", items);
    return root.Dump();
}

void Store(const std::string& dir, const std::string& key, const std::string& value) {
    engine::Prefs::Open(dir);
    engine::Prefs::SetString(key, value);
    engine::Prefs::Close();
}

PellixRun Play(const std::string& dir, const std::string& script, double seconds) {
    E2E::WriteFile(dir + "/script.json", script);
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "7", "--data-dir", dir, "--script",
                     dir + "/script.json", "--run", std::to_string(seconds)});
}

// One killed run and the restart after it, on a folder of its own.
struct KillTrial {
    std::string dir;
    PellixRun killedRun, restartRun;

    // The first run was killed (seen through the shell that runs it, a killed pellix ends with
    // 128 + SIGKILL) and the restart ended well.
    ::testing::AssertionResult KilledAndRestarted() const {
        if (killedRun.exitCode != -1 && killedRun.exitCode != 128 + SIGKILL)
            return ::testing::AssertionFailure() << "not killed: " << killedRun.output;
        if (restartRun.exitCode != 0)
            return ::testing::AssertionFailure() << "the restart ended with " << restartRun.exitCode << ": "
                                                 << restartRun.output;
        return ::testing::AssertionSuccess();
    }
    // The kill came after the merge had scored its 10.
    bool KilledAfterTheMerge() const { return E2E::ReadDump(Dump(dir, "killed")).GetInt("score") == 10; }
};

// For each moment: a run from the stored field, dumped ("killed") and killed at that moment
// (after `before`, script steps of its own), then a restart dumped at 0.05 s ("restart") and at
// `later` s ("later"). Four trials at a time.
std::vector<KillTrial> KillAndRestart(const std::string& name, const std::string& field, const std::vector<double>& moments,
                                      const std::string& before = "", double later = 0.3) {
    std::vector<KillTrial> trials(moments.size());
    for (size_t n = 0; n < moments.size(); ++n) {
        trials[n].dir = E2E::TempDir(name + "_" + std::to_string(n + 1));
        Store(trials[n].dir, "ItemRoot", field);
    }
    const auto play = [&](KillTrial& trial, double at) {
        const std::string moment = std::to_string(at);
        trial.killedRun = Play(trial.dir, "[" + before + R"({"at":)" + moment + R"(,"dump":")" + Dump(trial.dir, "killed") +
                                              R"("},{"at":)" + moment + R"(,"kill":true}])", at + 3);
        trial.restartRun = Play(trial.dir, R"([{"at":0.05,"dump":")" + Dump(trial.dir, "restart") + R"("},
            {"at":)" + std::to_string(later) + R"(,"dump":")" + Dump(trial.dir, "later") + R"("}])", later + 0.1);
    };
    constexpr size_t kAtOnce = 4;
    for (size_t first = 0; first < moments.size(); first += kAtOnce) {
        std::vector<std::future<void>> running;
        for (size_t n = first; n < std::min(moments.size(), first + kAtOnce); ++n)
            running.push_back(std::async(std::launch::async, play, std::ref(trials[n]), moments[n]));
        for (auto& r : running) r.get();
    }
    return trials;
}

std::vector<double> Tenths(int from, int to) {
    std::vector<double> moments;
    for (int n = from; n <= to; ++n) moments.push_back(n / 10.0);
    return moments;
}

int CountOf(const Json& balls, int criteria) {
    int n = 0;
    for (size_t i = 0; i < balls.Size(); ++i) n += balls.At(i).GetInt("criteria") == criteria;
    return n;
}

}  // namespace

TEST(MergeGameE2E, AFreshGameHoldsAnEightDropsItAndHoldsTheNextBall) {
    const std::string dir = E2E::TempDir("fresh");
    const PellixRun run = Play(dir, R"([
        {"at":0.1,"dump":")" + Dump(dir, "a") + R"("},
        {"at":0.3,"dump":")" + Dump(dir, "b") + R"("},
        {"at":0.5,"tap":[540,700]},
        {"at":0.9,"dump":")" + Dump(dir, "c") + R"("},
        {"at":1.2,"press":[540,700]}, {"at":1.3,"release":true},
        {"at":1.6,"dump":")" + Dump(dir, "d") + R"("},
        {"at":2.45,"dump":")" + Dump(dir, "e") + R"("}])",
                               2.5);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json a = E2E::ReadDump(Dump(dir, "a"));
    EXPECT_TRUE(a.Get("heldBall").IsNull()) << "the first ball comes 0.2 s after the start";
    const Json prefs = a.Get("prefs");
    EXPECT_EQ(prefs.GetString("FistGame"), "false");
    EXPECT_EQ(prefs.GetInt("ColorBallCount"), 3);
    EXPECT_EQ(prefs.GetInt("10tBallCount"), 3);
    EXPECT_EQ(prefs.GetInt("Level"), 1);
    EXPECT_EQ(prefs.GetFloat("LevelProcess", -1), 0.f);
    EXPECT_EQ(a.GetInt("score", -1), 0);
    EXPECT_EQ(a.GetInt("targetCriteria"), 256);

    const Json b = E2E::ReadDump(Dump(dir, "b"));
    ASSERT_TRUE(b.Get("heldBall").IsObject());
    EXPECT_EQ(b.Get("heldBall").GetInt("criteria"), 8);
    const float dropY = b.Get("heldBall").GetFloat("y");
    EXPECT_GT(b.Get("heldBall").GetFloat("radius"), 0.1f);
    EXPECT_TRUE(b.Get("overLine").GetBool("armed")) << "armed with the held ball";
    EXPECT_LT(b.Get("overLine").GetFloat("y"), dropY);
    EXPECT_TRUE(b.Get("resultPanels").Get("shown").IsNull());
    EXPECT_EQ(b.Get("resultPanels").Get("waiting").Size(), 0u);

    const Json c = E2E::ReadDump(Dump(dir, "c"));
    EXPECT_FALSE(c.Get("gates").GetBool("isRelease")) << "input opens one second after the start";
    ASSERT_TRUE(c.Get("heldBall").IsObject()) << "a release in the first second drops nothing";
    EXPECT_FLOAT_EQ(c.Get("heldBall").GetFloat("y"), dropY);

    const Json d = E2E::ReadDump(Dump(dir, "d"));
    EXPECT_TRUE(d.Get("heldBall").IsNull()) << "the next ball comes a second after the release";
    ASSERT_GE(d.Get("balls").Size(), 1u);
    EXPECT_LT(d.Get("balls").At(0).GetFloat("y"), dropY - 0.5f) << "the dropped ball falls";
    EXPECT_FALSE(d.Get("balls").At(0).GetBool("resting", true)) << "still falling";
    EXPECT_FALSE(d.Get("overLine").GetBool("armed", true)) << "disarmed when the ball was let go";

    const Json e = E2E::ReadDump(Dump(dir, "e"));
    EXPECT_TRUE(e.Get("heldBall").IsObject());
    EXPECT_TRUE(e.Get("balls").At(0).GetBool("resting")) << "the dropped ball lies on the floor";
}

TEST(MergeGameE2E, EqualBallsMergeScoreAndTheFieldComesBackNextRun) {
    const std::string dir = E2E::TempDir("merge");
    Store(dir, "ItemRoot", Field({{8, 0.f, -3.9f}}));
    PellixRun run = Play(dir, R"([
        {"at":1.2,"press":[540,700]}, {"at":1.3,"release":true},
        {"at":3.5,"dump":")" + Dump(dir, "merged") + R"("}])",
                         3.6);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json merged = E2E::ReadDump(Dump(dir, "merged"));
    EXPECT_EQ(merged.GetInt("score"), 10);
    EXPECT_EQ(merged.GetInt("highestScore"), 10);
    const Json prefs = merged.Get("prefs");
    EXPECT_EQ(prefs.GetInt("Score"), 10);
    EXPECT_EQ(prefs.GetInt("HighestScore"), 10);
    EXPECT_NEAR(prefs.GetFloat("LevelProcess"), 0.05f, 1e-6) << "one merge of twenty fills the bar by 1/20";
    int sixteens = 0;
    for (size_t i = 0; i < merged.Get("balls").Size(); ++i) sixteens += merged.Get("balls").At(i).GetInt("criteria") == 16;
    EXPECT_EQ(sixteens, 1) << merged.Get("balls").Dump();

    // The next run finds the same field.
    run = Play(dir, R"([{"at":0.05,"dump":")" + Dump(dir, "restored") + R"("}])", 0.1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json restored = E2E::ReadDump(Dump(dir, "restored"));
    const Json saved = *Json::Parse(prefs.GetString("ItemRoot"));
    ASSERT_EQ(restored.Get("balls").Size(), saved.Get("itemPos").Size());
    for (size_t i = 0; i < saved.Get("itemPos").Size(); ++i) {
        EXPECT_EQ(restored.Get("balls").At(i).GetInt("criteria"), saved.Get("itemPos").At(i).GetInt("criteria"));
        EXPECT_NEAR(restored.Get("balls").At(i).GetFloat("x"), saved.Get("itemPos").At(i).GetFloat("posx"), 0.05f);
    }
    EXPECT_EQ(restored.GetInt("score"), 10);
}

TEST(MergeGameE2E, AFullBoxEndsTheGameAndANewGameStartsClean) {
    const std::string dir = E2E::TempDir("defeat");
    // Columns of different numbers from the floor to far above the box: they fall in and pile up
    // over the over-line.
    const int kinds[] = {64, 2, 128, 4, 32, 16, 512, 8};
    std::vector<std::tuple<int, float, float>> columns;
    for (float y = -3.8f; y < 9.0f; y += 0.75f)
        for (float x = -2.1f; x <= 2.2f; x += 0.75f) columns.emplace_back(kinds[columns.size() % 8], x, y);
    Store(dir, "ItemRoot", Field(columns));
    // Four targets met before: the target is out of reach of a few merges in this box, so no
    // victory panel comes between the player and the defeat.
    engine::Prefs::Open(dir);
    engine::Prefs::SetInt("LockBall", 4);
    engine::Prefs::Close();

    PellixRun run = Play(dir, R"([
        {"at":1.2,"press":[540,700]}, {"at":1.3,"release":true},
        {"at":6.0,"dump":")" + Dump(dir, "lost") + R"("},
        {"at":6.1,"click":"DefeatRestartBtn"},
        {"at":7.5,"dump":")" + Dump(dir, "new") + R"("}])",
                         7.6);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json lost = E2E::ReadDump(Dump(dir, "lost"));
    EXPECT_TRUE(HasPanel(lost, "DefeatPanel")) << lost.Get("panels").Dump();
    EXPECT_EQ(lost.Get("resultPanels").GetString("shown"), "DefeatPanel");
    const Json fresh = E2E::ReadDump(Dump(dir, "new"));
    EXPECT_FALSE(HasPanel(fresh, "DefeatPanel"));
    EXPECT_EQ(fresh.GetInt("score", -1), 0);
    EXPECT_LE(fresh.Get("balls").Size(), 1u) << "a new game starts with an empty box";
}

TEST(MergeGameE2E, MakingTheTargetPlaysTheVictoryAndRaisesTheTarget) {
    const std::string dir = E2E::TempDir("victory");
    Store(dir, "ItemRoot", Field({{128, -0.3f, -3.5f}, {128, 0.3f, -3.3f}}));
    PellixRun run = Play(dir, R"([
        {"at":1.0,"dump":")" + Dump(dir, "start") + R"("},
        {"at":5.0,"dump":")" + Dump(dir, "won") + R"("}])",
                         5.1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json start = E2E::ReadDump(Dump(dir, "start"));
    EXPECT_EQ(start.GetInt("targetCriteria"), 256);
    const Json won = E2E::ReadDump(Dump(dir, "won"));
    EXPECT_TRUE(HasPanel(won, "VictorPanel")) << won.Get("panels").Dump();
    EXPECT_EQ(won.GetInt("targetCriteria"), 512);
    EXPECT_EQ(won.GetInt("addlevel"), 1);
    EXPECT_EQ(won.GetInt("lockBall"), 512);
}

// A run killed at any moment of a merge that makes the target, and of the victory after it,
// starts again with that victory either still to come or done: never played or scored twice.
// The merge's score is stored the moment it starts, so its end (the two balls off the field, the
// next target step) is stored at that moment too, not with the save two seconds after the victory.
TEST(MergeGameE2E, AKillAtAnyMomentOfAVictoryNeverPlaysOrScoresItTwice) {
    // The upper 128 falls onto the lower one: the merge starts at about 0.65 s, the victory panel
    // opens 3.5 s later and the field is saved again 2 s after that.
    const std::vector<KillTrial> trials =
        KillAndRestart("victory_kill", Field({{128, 0.f, -3.8f}, {128, 0.1f, -0.5f}}), Tenths(1, 70), "", 6.5);

    int killedBefore = 0, killedDuring = 0;
    for (size_t n = 0; n < trials.size(); ++n) {
        const KillTrial& trial = trials[n];
        SCOPED_TRACE("killed at " + std::to_string((n + 1) / 10.0) + " s");
        ASSERT_TRUE(trial.KilledAndRestarted());
        const bool merged = trial.KilledAfterTheMerge();
        (merged ? killedDuring : killedBefore) += 1;
        const Json restart = E2E::ReadDump(Dump(trial.dir, "restart"));
        const Json later = E2E::ReadDump(Dump(trial.dir, "later"));
        if (merged) {
            EXPECT_EQ(restart.GetInt("score"), 10);
            EXPECT_EQ(restart.GetInt("targetCriteria"), 512) << "the target made before the kill stays made";
            for (size_t i = 0; i < restart.Get("balls").Size(); ++i)
                EXPECT_LT(restart.Get("balls").At(i).GetInt("criteria"), 128) << restart.Get("balls").Dump();
            EXPECT_FALSE(HasPanel(later, "VictorPanel")) << "the victory came again";
        } else {
            EXPECT_EQ(restart.GetInt("score"), 0);
            EXPECT_TRUE(HasPanel(later, "VictorPanel")) << "the victory still to come did not come";
        }
        EXPECT_EQ(later.GetInt("score"), 10);
        EXPECT_EQ(later.GetInt("highestScore"), 10);
        EXPECT_EQ(later.GetInt("targetCriteria"), 512);
        EXPECT_EQ(later.GetInt("addlevel"), 1);
        if (HasFailure()) break;
    }
    EXPECT_GE(killedBefore, 5) << "kills before the merge";
    EXPECT_GE(killedDuring, 60) << "kills during the merge, the victory and the save after it";
}

// A run killed at any moment of an ordinary merge starts again with that merge either still to
// come or done, its score counted once and its ball kept: the field is saved with the merge done
// in the frame its score is stored.
TEST(MergeGameE2E, AKillAtAnyMomentOfAMergeScoresItOnceAndKeepsItsBall) {
    struct Case {
        const char* name;
        std::string field, before;  // the stored field, the script's steps before the kill
        std::vector<double> moments;
        double later;        // when the restart is looked at
        bool restartMerges;  // a merge still to come at the kill is made by the restart by then
        int made;            // the merge's ball
        int minBefore;       // kills before the merge, at least
    };
    const Case cases[] = {
        // Two stored 16s, the upper falling onto the lower at about 0.6 s; no save follows.
        {"stored", Field({{16, 0.f, -3.8f}, {16, 0.1f, -0.5f}}), "", Tenths(3, 12), 1.5, true, 32, 2},
        // The held 8 dropped onto an 8 on the floor at 1.3 s; the next ball comes at 2.3 s and
        // the field's own save a second later. The dropped ball is saved as it is let go: a
        // restart finds it falling and it makes its merge.
        {"dropped", Field({{8, 0.f, -3.9f}}), R"({"at":1.2,"press":[540,700]},{"at":1.3,"release":true},)",
         Tenths(14, 35), 2.0, true, 16, 5},
    };
    for (const Case& c : cases) {
        const std::vector<KillTrial> trials = KillAndRestart(std::string("merge_kill_") + c.name, c.field, c.moments, c.before, c.later);
        int killedBefore = 0, killedDuring = 0;
        for (size_t n = 0; n < trials.size(); ++n) {
            const KillTrial& trial = trials[n];
            SCOPED_TRACE(std::string(c.name) + ", killed at " + std::to_string(c.moments[n]) + " s");
            ASSERT_TRUE(trial.KilledAndRestarted());
            const bool merged = trial.KilledAfterTheMerge();
            (merged ? killedDuring : killedBefore) += 1;
            const Json later = E2E::ReadDump(Dump(trial.dir, "later"));
            const Json balls = later.Get("balls");
            EXPECT_EQ(E2E::ReadDump(Dump(trial.dir, "restart")).GetInt("score"), merged ? 10 : 0);
            const bool done = merged || c.restartMerges;
            ASSERT_TRUE(later.Get("heldBall").IsObject());
            EXPECT_EQ(balls.Size(), 2u) << "the held ball and one on the field: " << balls.Dump();
            EXPECT_EQ(CountOf(balls, c.made), done ? 1 : 0) << "the merge's ball kept: " << balls.Dump();
            EXPECT_EQ(later.GetInt("score"), done ? 10 : 0) << "scored once";
            EXPECT_EQ(later.GetInt("highestScore"), later.GetInt("score"));
            if (!done) EXPECT_EQ(later.Get("heldBall").GetInt("criteria"), 8) << "the drop still to come";
            if (HasFailure()) return;
        }
        EXPECT_GE(killedBefore, c.minBefore) << c.name << ": kills before the merge";
        EXPECT_GE(killedDuring, 6) << c.name << ": kills during the merge and after it";
    }
}

TEST(MergeGameE2E, BadInputIsOneLineAndExitCodeTwo) {
    const std::string dir = E2E::TempDir("bad");
    E2E::WriteFile(dir + "/bad.json", R"([{"at":0,"press":[1]}])");
    PellixRun run = E2E::Run({"--headless", "--script", dir + "/bad.json", "--data-dir", dir});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("step 0"), std::string::npos) << run.output;
    run = E2E::Run({"--headless", "--settings", dir + "/missing.json", "--data-dir", dir});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("missing.json"), std::string::npos) << run.output;
    run = E2E::Run({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);

    // Each is refused before the game starts, in one line that says what is wrong.
    E2E::WriteFile(dir + "/ok.json", "[]");
    std::filesystem::create_directories(dir + "/folder");
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    const auto settings = [&dir](const std::string& name, const std::string& text) {
        E2E::WriteFile(dir + "/" + name, text);
        return dir + "/" + name;
    };
    const Bad bad[] = {
        {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--seed", "+5"}, "--seed"},
        {{"--seed", " 5"}, "--seed"},
        {{"--settings", dir + "/folder"}, "is a folder, not a file"},
        {{"--script", dir + "/folder"}, "is a folder, not a file"},
        {{"--host", "script:" + dir + "/folder"}, "is a folder, not a file"},
        {{"--dump", dir + "/folder"}, "is a folder, not a file"},
        {{"--screenshot", dir + "/folder"}, "is a folder, not a file"},
        {{"--dump", dir + "/nowhere/dump.json"}, "folder that does not exist"},
        {{"--settings", settings("w.json", R"({"windowWidth":0})")}, "\"windowWidth\" must be a whole number from 100"},
        {{"--settings", settings("h.json", R"({"windowHeight":1e9})")}, "\"windowHeight\""},
        {{"--settings", settings("v.json", R"({"videoSeconds":-1})")}, "\"videoSeconds\" must be a number from 0"},
        {{"--settings", settings("v2.json", R"({"videoSeconds":1e30})")}, "\"videoSeconds\""},
        {{"--settings", settings("c.json", R"({"dailyRedEnvelopeCap":2.5})")}, "\"dailyRedEnvelopeCap\""},
        {{"--host", "script:" + settings("host.json", R"({"getUid":")" + std::string(70000, '7') + R"("})")},
         "a host script is at most 64 KiB"},
    };
    for (const Bad& b : bad) {
        std::vector<std::string> args = {"--headless", "--script", dir + "/ok.json", "--data-dir", dir};
        args.insert(args.end(), b.args.begin(), b.args.end());
        run = E2E::Run(args);
        EXPECT_EQ(run.exitCode, 2) << b.args[1] << ": " << run.output;
        EXPECT_NE(run.output.find(b.says), std::string::npos) << b.args[1] << ": " << run.output;
    }
}

// A dump or screenshot step that cannot be written stops the run with an error, like a click
// that cannot be made, instead of ending it as a success without the file.
TEST(MergeGameE2E, AScriptStepThatCannotWriteItsFileFailsTheRun) {
    const std::string dir = E2E::TempDir("unwritable");
    std::filesystem::create_directories(dir + "/folder");
    for (const char* kind : {"dump", "screenshot"}) {
        for (const std::string& file : {dir + "/folder", dir + "/nowhere/file"}) {
            E2E::WriteFile(dir + "/script.json", std::string(R"([{"at":0.1,")") + kind + R"(":")" + file +
                                                     R"("},{"at":0.2,"dump":")" + dir + R"(/after.json"}])");
            std::filesystem::remove(dir + "/after.json");
            const PellixRun run = E2E::Run({"--headless", "--script", dir + "/script.json", "--data-dir", dir + "/data"});
            EXPECT_EQ(run.exitCode, 3) << kind << " " << file << ": " << run.output;
            EXPECT_NE(run.output.find("cannot write " + file), std::string::npos) << run.output;
            EXPECT_FALSE(std::filesystem::exists(dir + "/after.json")) << "no later step runs";
        }
    }
}
