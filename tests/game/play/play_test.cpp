/*
 * Plays the game scene through simulated touches and simulated time, then reads the results back
 * from the live balls, the HUD and Prefs. StartGame reads the stored values, so a test that needs
 * a saved field, score or level writes it to Prefs beforehand. The checks sit just before and just
 * after the moments that matter: the first ball at 0.2 s, input at 1 s, the next ball one second
 * after a drop. Changing one of those delays in the game means changing the advance steps here as
 * well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Ball.h"
#include "game/play/GameDate.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/InputController.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "support/GameFixture.h"

using engine::Prefs;
using engine::Vec2;
using engine::Vec3;

namespace {

class PlayTest : public GameFixture {
protected:
    // Turns the spawn point's world position into the pixel a touch needs. On this scale 200
    // pixels make one world unit, so a drag to x + 200 aims at world x = 1.
    Vec2 DropPoint() const { return ReferencePixel(spawner()->spawnPoint->position()); }
    // Reads the scale from the ball's own body: 0 means the ball hangs, a value above 0 means it
    // falls.
    float Gravity(Ball* ball) const { return ball->collisionHandler->myBody->gravityScale(); }
    // One saved ball of `criteria` resting on the floor in the middle of the box.
    static std::string OneSavedBall(int criteria) {
        ItemRoot root;
        // The values are the number, the red envelope flag and x, y, z, in the order the JSON
        // names them.
        root.itemPos.push_back({criteria, false, 0.f, -3.9f, 0.f});
        return root.ToJson();
    }
};

TEST_F(PlayTest, AFreshGameOpensWithAnEightAtTheDropPointAndInputAfterOneSecond) {
    StartGame();
    advance(0.15);
    EXPECT_EQ(HeldBall(), nullptr) << "the first ball comes 0.2 s after the start";
    // This makes 0.25 s since the start, just past the 0.2 s at which the first ball appears.
    advance(0.1);
    Ball* first = HeldBall();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Data()->Criteria(), 8u);
    EXPECT_EQ(Gravity(first), 0.f) << "it hangs";
    EXPECT_EQ(progress()->level, 1);
    EXPECT_EQ(progress()->colorBallCount, 3);
    EXPECT_EQ(manager()->TargetCriteria(), 256u);
    EXPECT_EQ(Prefs::GetInt("NewBall"), 8);

    // A drop in the first second is not acted on: the ball stays, no next ball comes.
    press(DropPoint());
    // The press comes at 0.25 s and the lift at 0.35 s, both inside the closed first second. The
    // checks follow at 0.85 s, still before input opens, so they show that the drop was ignored
    // and not just late.
    advance(0.1);
    release();
    advance(0.5);
    EXPECT_FALSE(spawner()->isRelease);
    EXPECT_EQ(HeldBall(), first);
    EXPECT_EQ(Gravity(first), 0.f);
    EXPECT_NEAR(first->transform()->position().y, spawner()->spawnPoint->position().y, 1e-3);

    // 1.35 s have now passed, so input is open although the early press was lost.
    advance(0.5);
    EXPECT_TRUE(spawner()->isRelease);
    EXPECT_TRUE(manager()->canPressed);
}

TEST_F(PlayTest, ADropFallsIntoTheBoxAndTheNextBallFollowsOneSecondLater) {
    StartGame();
    advance(1.1);
    Ball* first = HeldBall();
    ASSERT_NE(first, nullptr);
    const Vec2 at = DropPoint();
    press(at);
    advance(0.1);
    drag({at.x + 200, at.y});  // one world unit to the right
    // The ball moves towards the finger over several frames, so it gets half a second to arrive
    // before its x is compared.
    advance(0.5);
    EXPECT_NEAR(first->transform()->position().x, 1.f, 0.05f) << "the held ball chases the drag sideways";
    EXPECT_NEAR(first->transform()->position().y, spawner()->spawnPoint->position().y, 1e-3);
    release();
    advance(0.05);
    EXPECT_GT(Gravity(first), 0.f) << "released to gravity";
    EXPECT_FALSE(manager()->canPressed);
    // 0.95 s after the release. HeldBall still returns the dropped ball here, until the next one
    // takes its place; the following 0.1 s crosses the one-second mark.
    advance(0.9);
    EXPECT_EQ(HeldBall(), first) << "no new ball before one second";
    advance(0.1);
    Ball* next = HeldBall();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->Data()->Criteria(), 2u) << "before any merge the first kind of the range";
    EXPECT_LT(first->transform()->localPosition().y, ItemSpawner::DEFEAT_HEIGHT) << "it fell into the box";
    EXPECT_TRUE(manager()->canPressed);
    advance(3);
    EXPECT_FALSE(hud()->defeatPanel->activeSelf()) << "a ball falling past the line ends nothing";
}

// A brisk player presses before the next ball is there. Held, the press takes the ball as it
// comes: the ball is put under the finger, follows it, and the release drops it there. Let go
// before the ball comes, the press drops nothing.
TEST_F(PlayTest, AnEarlyPressTakesTheNextBallAsItComesAndALiftedOneDropsNothing) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held until the ball comes" : "lifted before it comes");
        StartGame();
        advance(1.1);
        Ball* first = HeldBall();
        // This drop starts the one-second wait for the next ball; the press under test falls
        // inside that wait.
        tap(DropPoint());
        advance(0.3);
        const Vec2 at = DropPoint();
        press(at);
        advance(0.05);
        drag({at.x + 200, at.y});  // one world unit to the right
        advance(0.1);
        if (!held) release();
        // 0.3 + 0.05 + 0.1 + 0.7 is 1.15 s since the drop, so the next ball is out. In the lifted
        // case the finger left 0.7 s before this point, ahead of the ball.
        advance(0.7);
        Ball* next = HeldBall();
        ASSERT_NE(next, first) << "the next ball came one second after the drop";
        EXPECT_EQ(Gravity(next), 0.f) << "it hangs";
        if (held) {
            EXPECT_NEAR(next->transform()->position().x, 1.f, 0.05f) << "under the finger";
            drag({at.x + 300, at.y});
            advance(0.3);
            EXPECT_NEAR(next->transform()->position().x, 1.5f, 0.05f) << "it follows the finger";
            release();
            advance(0.05);
            EXPECT_GT(Gravity(next), 0.f) << "the release drops it";
            EXPECT_NEAR(next->transform()->position().x, 1.5f, 0.05f);
        } else {
            advance(0.5);
            EXPECT_EQ(Gravity(next), 0.f) << "nothing dropped it";
            EXPECT_NEAR(next->transform()->position().x, 0.f, 1e-3f) << "it waits at the drop point";
            EXPECT_TRUE(manager()->canPressed);
        }
        // The second pass must not inherit the first one's scene or stored values. Tearing down
        // before setting up also leaves a fixture standing for the TearDown that gtest runs after
        // the body.
        TearDown();
        SetUp();
    }
}

TEST_F(PlayTest, TwoEqualBallsMergeScoreTenAndStoreTheProgress) {
    Prefs::SetString("ItemRoot", OneSavedBall(8));
    // The held ball gets the saved ball's number, so a straight drop at x = 0 makes the pair.
    Prefs::SetInt("NewBall", 8);
    StartGame();
    advance(1.1);
    ASSERT_EQ(FieldBalls().size(), 2u) << "the saved ball and the held one";
    EXPECT_EQ(FieldBalls().front()->Data()->Criteria(), 8u);
    EXPECT_EQ(HeldBall()->Data()->Criteria(), 8u);

    tap(DropPoint());
    advance(3);
    EXPECT_EQ(progress()->score, 10);
    EXPECT_EQ(Prefs::GetInt("Score"), 10);
    EXPECT_EQ(Prefs::GetInt("HighestScore"), 10);
    // One merge adds a twentieth of the bar here, so 0.05 also proves that exactly one merge was
    // counted.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelProcess"), 0.05f);
    EXPECT_EQ(hud()->scoreText->text, "当前积分10");
    EXPECT_EQ(hud()->highestScoreText->text, "10");
    EXPECT_FLOAT_EQ(hud()->levelProcess->fillAmount(), 0.05f);

    // The field save after the next spawn holds the merged ball, not the two it came from.
    const ItemRoot saved = ItemRoot::FromJson(Prefs::GetString("ItemRoot"));
    // The next ball already hangs at the drop point, yet the save has one entry: the held ball is
    // kept under "NewBall", not in the field.
    ASSERT_EQ(saved.itemPos.size(), 1u);
    EXPECT_EQ(saved.itemPos[0].criteria, 16);
}

TEST_F(PlayTest, AMergeThatFillsTheBarRaisesTheLevelAndOpensTheLevelPanel) {
    // Two merges fill the bar (the shortest interval a document may set), and it is half full.
    UseRemoteConfig(R"({"config":0,"adicon":30,"redpackball":0,"levelInterval":2})");
    Prefs::SetString("FistGame", "false");
    Prefs::SetInt("Level", 1);
    Prefs::SetFloat("LevelProcess", 0.5f);
    Prefs::SetString("ItemRoot", OneSavedBall(8));
    Prefs::SetInt("NewBall", 8);
    StartGame();
    advance(1.1);
    // With an interval of 2 a merge adds one half, so 0.5 + 0.5 fills the bar with the single drop
    // below.
    ASSERT_FLOAT_EQ(manager()->xpValue, 0.5f);
    tap(DropPoint());
    advance(3);
    EXPECT_EQ(progress()->level, 2);
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
    EXPECT_EQ(hud()->levelTxt->text, "2");
    EXPECT_FLOAT_EQ(hud()->levelProcess->fillAmount(), 0.f) << "emptied when the merge ended";
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelProcess"), 0.f);
    EXPECT_TRUE(hud()->levelUpPanel->activeSelf());
}

TEST_F(PlayTest, SavedBallsComeBackInOrderAndBrokenOnesAreLeftOut) {
    Prefs::SetString("ItemRoot", R"({"itemPos":[)"
                                 R"({"criteria":16,"isHbBall":true,"posx":-1.5,"posy":-3.8,"posz":0},)"
                                 R"({"criteria":12,"isHbBall":false,"posx":0,"posy":-3.8,"posz":0},)"
                                 R"({"criteria":64,"isHbBall":false,"posx":1.4,"posy":-3.6,"posz":0}]})");
    Prefs::SetInt("NewBall", 4);
    StartGame();
    // One frame is enough for the saved balls, and too early for the held one, so FieldBalls
    // returns just the restored balls.
    Frame();
    auto balls = FieldBalls();
    // Three were saved; the 12 is left out because ball numbers are powers of two.
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0]->Data()->Criteria(), 16u);
    EXPECT_NEAR(balls[0]->transform()->position().x, -1.5f, 1e-3);
    EXPECT_FALSE(balls[0]->IsHbBall()) << "a restored ball never carries a red envelope";
    EXPECT_EQ(balls[1]->Data()->Criteria(), 64u);
    EXPECT_NEAR(balls[1]->transform()->position().x, 1.4f, 1e-3);
    // Restored balls have gravity from the start, unlike a held ball, whose scale is 0.
    EXPECT_FLOAT_EQ(Gravity(balls[1]), 1.7f);
    advance(0.3);
    EXPECT_EQ(HeldBall()->Data()->Criteria(), 4u) << "the stored held ball";
}

TEST_F(PlayTest, ANewGameEmptiesTheFieldAndKeepsLevelAndBoosters) {
    Prefs::SetString("ItemRoot", OneSavedBall(32));
    Prefs::SetInt("Level", 4);
    Prefs::SetString("FistGame", "false");
    // A fresh install starts with 3, so reading 1 after the new game shows that the stored count
    // was kept, not reset.
    Prefs::SetInt("ColorBallCount", 1);
    Prefs::SetInt("Score", 120);
    Prefs::SetInt("LockBall", 2);
    StartGame();
    advance(1.1);
    GameDate::StartNewGame();
    advance(0.1);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(Prefs::GetInt("Score"), 0);
    EXPECT_EQ(progress()->score, 0);
    EXPECT_EQ(progress()->level, 4);
    EXPECT_EQ(progress()->colorBallCount, 1);
    // Stored step 2 stands for a target of 1024 (0 is 256, 1 is 512), so 256 shows that the new
    // game put the step back to 0.
    EXPECT_EQ(manager()->TargetCriteria(), 256u);
    // 0.3 s into the new game its first ball is out. A surviving 32 would make the count 2.
    advance(0.2);
    ASSERT_EQ(FieldBalls().size(), 1u) << "only the held ball";
    EXPECT_EQ(HeldBall()->Data()->Criteria(), 8u);
}

}  // namespace

// A saved ball is placed where it lay, not thrown: it draws no trail while it settles (it would be
// a white streak, not a ball's colour). The held ball draws none while it is aimed; its trail
// starts where it is let go.
TEST_F(PlayTest, OnlyADroppedBallTrailsFromWhereItWasLetGo) {
    ItemRoot root;
    root.itemPos.push_back({8, false, -1.3f, -3.0f, 0.f});
    root.itemPos.push_back({64, false, 0.8f, -1.3f, 0.f});
    Prefs::SetString("ItemRoot", root.ToJson());
    StartGame();
    advance(1.1);  // past the opening of input
    const std::vector<Ball*> balls = FieldBalls();
    ASSERT_EQ(balls.size(), 3u) << "two saved balls and the held one";
    // The held ball comes last in the list, so stopping one short checks the two saved balls only.
    // Their order is the saved order, which is why n picks the starting height to compare with.
    for (size_t n = 0; n + 1 < balls.size(); ++n) {
        EXPECT_LT(balls[n]->transform()->position().y, n == 0 ? -3.0f : -1.3f) << "it fell from its saved spot";
        EXPECT_FALSE(balls[n]->Trail()->enabled()) << balls[n]->Data()->Criteria();
    }
    Ball* held = HeldBall();
    EXPECT_FALSE(held->Trail()->enabled()) << "no trail while it is aimed";
    tap(DropPoint());
    advance(0.1);
    EXPECT_TRUE(held->Trail()->enabled()) << "the dropped ball trails";
    // Point 0 is read next, so the trail must have at least one point.
    ASSERT_GT(held->Trail()->positionCount(), 0);
    EXPECT_NEAR(held->Trail()->GetPosition(0).y, spawner()->spawnPoint->position().y, 0.3f) << "from where it was let go";
}
