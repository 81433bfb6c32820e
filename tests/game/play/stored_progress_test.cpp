// Stored progress is outside input: values out of their ranges are brought into them when the
// game scene reads them, and the progress sums stop at the top of their type instead of wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Ball.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameDate.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using engine::Prefs;

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

struct Case {
    const char* name;
    int32_t score, highest, level, colour, t10, lockBall, newBall;
    float fill;
    // what the game reads
    int32_t wantScore, wantHighest, wantLevel, wantColour, wantT10, wantStep;
    float wantFill;
    uint32_t wantHeld;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const Case kCases[] = {
    {"InRange", 120, 300, 4, 2, 1, 3, 16, 0.5f, 120, 300, 4, 2, 1, 3, 0.5f, 16},
    {"Negative", -5, -1, -3, -4, -9, -2, -8, -1.f, 0, 0, 1, 0, 0, 0, 0.f, 8},
    {"LevelZeroBarOverfull", 0, 0, 0, 0, 0, 0, 3, 7.f, 0, 0, 1, 0, 0, 0, 1.f, 8},
    {"TheTops", kTop, kTop, kTop, kTop, kTop, kTop, kTop, kNaN, kTop, kTop, kTop, kTop, kTop, kTop - 7, 0.f, 8},
};

class StoredProgressTest : public GameFixture {};
class StoredRangeTest : public GameFixture, public testing::WithParamInterface<Case> {};

TEST_P(StoredRangeTest, ValuesOutsideTheirRangesReadAsTheNearestOne) {
    const Case& c = GetParam();
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt("Score", c.score);
    Prefs::SetInt("HighestScore", c.highest);
    Prefs::SetInt("Level", c.level);
    Prefs::SetInt("ColorBallCount", c.colour);
    Prefs::SetInt("10tBallCount", c.t10);
    Prefs::SetInt("LockBall", c.lockBall);
    Prefs::SetInt("NewBall", c.newBall);
    Prefs::SetFloat("LevelProcess", c.fill);
    StartGame();
    advance(0.3);
    EXPECT_EQ(progress()->score, c.wantScore);
    EXPECT_EQ(progress()->highestScore, c.wantHighest);
    EXPECT_EQ(progress()->level, c.wantLevel);
    EXPECT_EQ(progress()->colorBallCount, c.wantColour);
    EXPECT_EQ(progress()->t10BallCount, c.wantT10);
    EXPECT_EQ(manager()->addlevel, c.wantStep);
    EXPECT_FLOAT_EQ(progress()->levelProcess, c.wantFill);
    EXPECT_EQ(hud()->levelTxt->text, std::to_string(c.wantLevel));
    EXPECT_FLOAT_EQ(hud()->levelProcess->fillAmount(), c.wantFill);
    ASSERT_TRUE(HeldBall());
    EXPECT_EQ(HeldBall()->Data()->Criteria(), c.wantHeld);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredRangeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A merge at the top score and level keeps both at the top, in memory and in the store.
TEST_F(StoredProgressTest, AMergeAtTheTopScoreAndLevelStaysThere) {
    UseRemoteConfig(R"({"config":0,"adicon":600,"redpackball":0,"levelInterval":2})");
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt("Score", kTop - 3);
    Prefs::SetInt("HighestScore", kTop);
    Prefs::SetInt("Level", kTop);
    Prefs::SetFloat("LevelProcess", 0.9f);
    StartGame();
    advance(2.1);
    MatchableItemFactoryGeneric<uint32_t> factory;
    auto* a = dynamic_cast<Ball*>(factory.ConstructItem("Prefabs/Ball", {-1, -2}, 4, nullptr));
    auto* b = dynamic_cast<Ball*>(factory.ConstructItem("Prefabs/Ball", {1, -2}, 4, nullptr));
    a->OnCollisionDetected(b);
    b->OnCollisionDetected(a);
    advance(0.6);
    EXPECT_EQ(progress()->score, kTop);
    EXPECT_EQ(Prefs::GetInt("Score"), kTop);
    EXPECT_EQ(Prefs::GetInt("HighestScore"), kTop);
    EXPECT_EQ(progress()->level, kTop);
    EXPECT_EQ(Prefs::GetInt("Level"), kTop);
}

// A saved field denser than play makes, and balls far outside the box, come back as at most a
// full box of the smallest balls, all inside it; a text longer than any full box is not read.
TEST_F(StoredProgressTest, ASavedFieldComesBackAsAtMostAFullBox) {
    ItemRoot saved;
    saved.itemPos = {{8, false, 999, 999, 0}, {8, false, -999, -999, 0}};
    // A grid just wider than the closest two balls may lie (nine tenths of a 2's diameter).
    for (float y = -4.1f; y <= 2.6f; y += 0.43f)
        for (float x = -2.4f; x <= 2.4f; x += 0.43f) saved.itemPos.push_back({2, false, x, y, 0});
    Prefs::SetString("FistGame", "false");
    Prefs::SetString("ItemRoot", saved.ToJson());
    StartGame();
    const FieldBox box = BallItemControl::instance->box;
    ASSERT_GT(saved.itemPos.size(), box.Capacity() + 2);
    advance(0.1);
    const std::vector<Ball*> balls = FieldBalls();
    EXPECT_EQ(balls.size(), box.Capacity());
    for (const Ball* ball : balls) {
        EXPECT_EQ(ball->Data()->Criteria(), 2u);
        EXPECT_LT(std::fabs(ball->transform()->position().x), 2.5f);
    }
}

TEST_F(StoredProgressTest, TenThousandSavedBallsAreNotRead) {
    ItemRoot saved;
    saved.itemPos.assign(10000, Items{2, false, 0, -3, 0});
    Prefs::SetString("FistGame", "false");
    Prefs::SetString("ItemRoot", saved.ToJson());
    StartGame();
    advance(0.3);
    ASSERT_EQ(FieldBalls().size(), 1u) << "only the held ball";
    EXPECT_EQ(FieldBalls()[0], HeldBall());
}

}  // namespace
