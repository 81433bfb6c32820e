// A field laid back is the field left: what lay still stays still until the player plays, what
// was falling falls on, and a merge that was under way when the game ended counts once.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "support/e2e_Pellix.h"

using engine::Json;

namespace {

std::string Item(int criteria, bool hb, float x, float y) {
    return R"({"criteria":)" + std::to_string(criteria) + R"(,"isHbBall":)" + (hb ? "true" : "false") + R"(,"posx":)" +
           std::to_string(x) + R"(,"posy":)" + std::to_string(y) + R"(,"posz":0.0})";
}

void Store(const std::string& dir, const std::string& field, float levelProcess) {
    engine::Prefs::Open(dir);
    engine::Prefs::SetString("ItemRoot", field);
    engine::Prefs::SetString("FistGame", "false");
    engine::Prefs::SetInt("Level", 1);
    engine::Prefs::SetFloat("LevelProcess", levelProcess);
    engine::Prefs::Close();
}

PellixRun Play(const std::string& dir, const std::string& steps, double seconds) {
    E2E::WriteFile(dir + "/script.json", "[" + steps + "]");
    return E2E::Run({"--headless", "--scene", "Game", "--host", "none", "--seed", "5", "--data-dir", dir, "--script",
                     dir + "/script.json", "--run", std::to_string(seconds)});
}

std::string DumpAt(double at, const std::string& file) {
    return R"({"at":)" + std::to_string(at) + R"(,"dump":")" + file + R"("})";
}

int CountOf(const Json& balls, int criteria) {
    int n = 0;
    for (size_t i = 0; i < balls.Size(); ++i) n += balls.At(i).GetInt("criteria") == criteria;
    return n;
}

}  // namespace

// A red-envelope 8 lay against a plain 8: they never merge (an envelope merges only with an
// envelope). Laid back, the envelope is gone and both are plain 8s, but they do not merge by
// themselves until the player lets go of a ball; the 16 saved in mid-air above a 16 falls on and
// merges, as it would have.
TEST(LaidBackFieldE2E, BallsThatLayStillStayAsTheyWereUntilThePlayerPlays) {
    const std::string dir = E2E::TempDir("laid_back_still");
    Store(dir,
          R"({"itemPos":[)" + Item(8, false, 0.f, -3.886f) + "," + Item(8, true, 0.59f, -3.922f) + "," +
              Item(16, false, -1.6f, -3.84f) + "," + Item(16, false, -1.55f, -1.f) + "]}",
          0.5f);
    const PellixRun run = Play(dir, DumpAt(4, dir + "/still.json"), 4.1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json still = E2E::ReadDump(dir + "/still.json");
    EXPECT_EQ(CountOf(still.Get("balls"), 8), 2 + (still.Get("heldBall").GetInt("criteria") == 8))
        << "the two 8s lie side by side: " << still.Get("balls").Dump();
    EXPECT_EQ(CountOf(still.Get("balls"), 32), 1) << "the falling 16 made its merge";
    EXPECT_EQ(still.GetInt("score"), 10);
    EXPECT_FLOAT_EQ(still.GetFloat("levelProcess"), 0.55f) << "one merge's fill, no more";
}

// Killed while a merge that fills the level bar flies: the restart shows it done, scored and
// levelled once, and no level-up comes after it.
TEST(LaidBackFieldE2E, AMergeUnderWayWhenTheGameEndedCountsOnceWithoutASecondLevelUp) {
    // The upper 16 lands on the lower one at about 0.6 s; the merge's move takes 0.5 s.
    const std::string field = R"({"itemPos":[)" + Item(16, false, 0.f, -3.8f) + "," + Item(16, false, 0.1f, -0.5f) + "]}";
    int underWay = 0;
    for (const double at : {0.7, 0.8, 0.9, 1.0}) {
        SCOPED_TRACE("killed at " + std::to_string(at) + " s");
        const std::string dir = E2E::TempDir("laid_back_merge_" + std::to_string(static_cast<int>(at * 10)));
        Store(dir, field, 0.96f);
        const PellixRun killed =
            Play(dir, DumpAt(at, dir + "/killed.json") + R"(,{"at":)" + std::to_string(at) + R"(,"kill":true})", at + 1);
        ASSERT_TRUE(killed.exitCode == -1 || killed.exitCode == 128 + SIGKILL) << killed.output;
        const Json before = E2E::ReadDump(dir + "/killed.json");
        if (before.GetInt("score") != 10) continue;  // the merge had not begun
        underWay += CountOf(before.Get("balls"), 16) == 2;

        const PellixRun restarted = Play(dir, DumpAt(3, dir + "/later.json"), 3.1);
        ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
        const Json later = E2E::ReadDump(dir + "/later.json");
        EXPECT_EQ(later.GetInt("score"), 10);
        EXPECT_EQ(later.GetInt("level"), 2) << "levelled once";
        EXPECT_FLOAT_EQ(later.GetFloat("levelProcess"), 0.f);
        EXPECT_EQ(CountOf(later.Get("balls"), 32), 1) << later.Get("balls").Dump();
        EXPECT_FALSE(HasPanel(later, "LevelUpPanel")) << "a second level-up";
    }
    EXPECT_GE(underWay, 2) << "kills while both balls of the merge were still there";
}
