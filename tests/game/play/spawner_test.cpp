#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/play/Ball.h"
#include "game/play/BallMatchableData.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemSpawner.h"
#include "game/play/NextBallPreview.h"
#include "support/GameFixture.h"

namespace {

class SpawnerTest : public GameFixture {
protected:
    // The numbers the spawner draws, over many draws.
    std::set<uint32_t> Draws(int count = 300) {
        std::set<uint32_t> seen;
        for (int n = 0; n < count; ++n) seen.insert(spawner()->GetRandomItemCriteria());
        return seen;
    }
};

// The target ball's number moves the window: up to 3000 from the first kind, above 3000 from the
// second (one kind longer), above 8000 from the third (two kinds longer).
TEST_F(SpawnerTest, TheTargetSetsTheOffsetAndTheRange) {
    struct Case {
        int lockStep;  // stored "LockBall"; the target is the kind at step + 7
        uint32_t target;
        int offset;
        std::vector<uint32_t> range;
    };
    const Case cases[] = {
        {0, 256, 0, {2, 4, 8, 16}},
        {3, 2048, 0, {2, 4, 8, 16}},
        {4, 4096, 1, {4, 8, 16, 32, 64}},
        {5, 8192, 2, {8, 16, 32, 64, 128, 256}},
        {9, 131072, 2, {8, 16, 32, 64, 128, 256}},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {  // each case is a fresh install with its own stored step
            TearDown();
            SetUp();
        }
        first = false;
        engine::Prefs::SetInt("LockBall", c.lockStep);
        StartGame();
        advance(0.3);
        ASSERT_NE(field()->ballLock(), nullptr);
        EXPECT_EQ(field()->ballLock()->Data()->Criteria(), c.target);
        EXPECT_EQ(manager()->TargetCriteria(), c.target);
        spawner()->GetRandomItemCriteria();
        EXPECT_EQ(spawner()->i, c.offset) << c.target;
        EXPECT_EQ(manager()->GetCriteriaRangeToSpawn(), c.range) << c.target;
    }
}

// Only merged numbers within the range's fourth kind widen what is drawn.
TEST_F(SpawnerTest, MergedNumbersWidenTheDrawUpToTheFourthKind) {
    StartGame();
    advance(0.3);  // the first ball is out: the draw now follows the merges
    EXPECT_EQ(Draws(), (std::set<uint32_t>{2})) << "before any merge only the first kind";
    spawner()->UpdateMaxSpawnedCriteria(8);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{2, 4, 8}));
    spawner()->UpdateMaxSpawnedCriteria(4);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{2, 4, 8})) << "a lower number never narrows it";
    spawner()->UpdateMaxSpawnedCriteria(32);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{2, 4, 8})) << "32 lies beyond the fourth kind";
    spawner()->UpdateMaxSpawnedCriteria(16);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{2, 4, 8, 16}));
}

TEST_F(SpawnerTest, WithAWiderWindowTheDrawStillStopsAtTheFourthKind) {
    engine::Prefs::SetInt("LockBall", 4);  // target 4096: the range is 4 … 64
    StartGame();
    advance(0.3);
    spawner()->GetRandomItemCriteria();
    spawner()->UpdateMaxSpawnedCriteria(64);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{4})) << "64 lies beyond the fourth kind";
    spawner()->UpdateMaxSpawnedCriteria(32);
    EXPECT_EQ(Draws(), (std::set<uint32_t>{4, 8, 16, 32}));
}

// The next ball is drawn in advance with the game's own odds and generator: over many drops the
// preview beside the held ball shows the very ball that comes next, red envelopes included, and
// a restart shows the same next ball and then brings it.
TEST_F(SpawnerTest, ThePreviewIsTheBallThatComesNextAlsoAfterARestart) {
    UseRemoteConfig(R"({"config":0,"adicon":30,"redpackball":40,"levelInterval":20})");
    StartGame();
    advance(1.1);
    const auto shownMatches = [this](const ItemSpawner::NextBall& next) {
        const Ball* shown = spawner()->preview->shown();
        return shown && shown->Record() && shown->Record()->Criteria() == next.criteria &&
               shown->IsHbBall() == next.isHbBall;
    };
    const auto heldIs = [this](const ItemSpawner::NextBall& next) {
        const Ball* held = HeldBall();
        return held && held->Record() && held->Record()->Criteria() == next.criteria && held->IsHbBall() == next.isHbBall;
    };
    std::set<uint32_t> kinds;
    int envelopes = 0;
    for (int drop = 0; drop < 30; ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        const ItemSpawner::NextBall next = spawner()->nextBall();
        ASSERT_TRUE(shownMatches(next));
        // Spread the drops over the box, so that it fills slowly and the balls merge.
        const engine::Vec2 from = ReferencePixel(spawner()->spawnPoint->position());
        press(from);
        advance(0.1);
        drag({from.x + static_cast<float>(drop % 5 - 2) * 160, from.y});
        advance(0.4);
        release();
        advance(1.1);
        ASSERT_FALSE(hud()->defeatPanel->activeSelf());
        EXPECT_TRUE(heldIs(next));
        kinds.insert(next.criteria);
        envelopes += next.isHbBall;
    }
    EXPECT_GT(kinds.size(), 1u) << "merges widened the draw";
    EXPECT_GT(envelopes, 0);

    const ItemSpawner::NextBall next = spawner()->nextBall();
    StartGame();
    advance(0.3);
    EXPECT_EQ(spawner()->nextBall(), next);
    EXPECT_TRUE(shownMatches(next));
    advance(0.8);
    tap(ReferencePixel(spawner()->spawnPoint->position()));
    advance(1.1);
    EXPECT_TRUE(heldIs(next));
}

}  // namespace
