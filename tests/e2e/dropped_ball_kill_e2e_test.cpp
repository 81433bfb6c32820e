// A ball the player lets go belongs to the field from that frame on. The game is killed at every
// frame of the two seconds after a drop (the drop, the fall, the merge it makes, the next ball
// and the field's own save after it); each restart lays back every ball that was in the box or in
// the hand at the last frame the killed run finished, and the score it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <future>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

constexpr int kFps = 60;
constexpr int kReleaseFrame = 75;  // 1.25 s
constexpr int kFramesAfter = 130;  // past the next ball (1 s) and the save a second after it
constexpr size_t kAtOnce = 8;

std::string At(int frame) { return std::to_string(static_cast<double>(frame) / kFps); }

// The numbers of the balls in a dump's box, the held one left out, added up: a merge in flight
// (two balls of n) and its end (one of 2n) weigh the same.
int64_t FieldWorth(const Json& dump) {
    int64_t worth = 0;
    const Json balls = dump.Get("balls");
    for (size_t n = 0; n < balls.Size(); ++n) worth += balls.At(n).GetInt("criteria");
    if (dump.Get("heldBall").IsObject()) worth -= dump.Get("heldBall").GetInt("criteria");
    return worth;
}

struct Trial {
    std::string dir;
    PellixRun killed, restarted;
};

PellixRun Play(const std::string& dir, const std::string& name, const std::string& script) {
    const std::string file = dir + "/" + name + ".json";
    E2E::WriteFile(file, script);
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "3", "--data-dir", dir, "--script", file});
}

}  // namespace

TEST(DroppedBallKillE2E, AKillAtEveryFrameAfterADropRestoresEveryBall) {
    // The held 16 falls onto the 16 on the floor and merges; a 4 and a 2 lie beside it.
    const std::string field =
        R"({"itemPos":[{"criteria":16,"isHbBall":false,"posx":0.0,"posy":-3.8,"posz":0.0},)"
        R"({"criteria":4,"isHbBall":false,"posx":-1.5,"posy":-3.9,"posz":0.0},)"
        R"({"criteria":2,"isHbBall":false,"posx":1.5,"posy":-3.9,"posz":0.0}]})";
    std::vector<Trial> trials(kFramesAfter + 1);
    const auto run = [&](Trial& trial, int frame) {
        trial.killed = Play(trial.dir, "kill",
                            R"([{"at":1.2,"press":[540,700]},{"at":)" + At(kReleaseFrame) + R"(,"release":true},)"
                            R"({"at":)" + At(frame) + R"(,"dump":")" + trial.dir + R"(/killed.json"},)"
                            R"({"at":)" + At(frame) + R"(,"kill":true}])");
        trial.restarted = Play(trial.dir, "restart", R"([{"at":0.05,"dump":")" + trial.dir + R"(/restart.json"}])");
    };
    for (size_t n = 0; n < trials.size(); ++n) {
        trials[n].dir = E2E::TempDir("drop_kill_" + std::to_string(n));
        engine::Prefs::Open(trials[n].dir);
        engine::Prefs::SetString("ItemRoot", field);
        engine::Prefs::SetInt("NewBall", 16);
        engine::Prefs::Close();
    }
    for (size_t first = 0; first < trials.size(); first += kAtOnce) {
        std::vector<std::future<void>> running;
        for (size_t n = first; n < std::min(trials.size(), first + kAtOnce); ++n)
            running.push_back(std::async(std::launch::async, run, std::ref(trials[n]), kReleaseFrame + static_cast<int>(n)));
        for (auto& r : running) r.get();
    }

    int merged = 0, emptyHand = 0;
    for (size_t n = 0; n < trials.size(); ++n) {
        const Trial& trial = trials[n];
        SCOPED_TRACE("killed " + std::to_string(n) + " frames after the release");
        ASSERT_TRUE(trial.killed.exitCode == -1 || trial.killed.exitCode == 128 + SIGKILL) << trial.killed.output;
        ASSERT_EQ(trial.restarted.exitCode, 0) << trial.restarted.output;
        const Json killed = E2E::ReadDump(trial.dir + "/killed.json");
        const Json restart = E2E::ReadDump(trial.dir + "/restart.json");
        ASSERT_TRUE(killed.IsObject() && restart.IsObject());

        EXPECT_EQ(FieldWorth(restart), FieldWorth(killed))
            << "left " << killed.Get("balls").Dump() << "\nlaid back " << restart.Get("balls").Dump();
        EXPECT_EQ(restart.GetInt("score"), killed.GetInt("score")) << "a merge lost or counted twice";
        const Json held = killed.Get("heldBall");
        const int stored = restart.Get("prefs").GetInt("NewBall");
        if (held.IsObject())
            EXPECT_EQ(stored, held.GetInt("criteria")) << "the ball in the hand";
        else
            EXPECT_EQ(stored, 0) << "nothing in the hand: the ball let go is in the field, not again in the hand";
        merged += killed.GetInt("score") > 0;
        emptyHand += !held.IsObject();
        if (HasFailure()) break;
    }
    EXPECT_GE(merged, 60) << "kills after the dropped ball's merge began";
    EXPECT_GE(emptyHand, 50) << "kills between the release and the next ball";
}
