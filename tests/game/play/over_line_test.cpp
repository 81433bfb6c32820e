#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/balls/EntityPool.h"
#include "game/play/Ball.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "support/GameFixture.h"

using engine::Prefs;
using engine::Vec2;

namespace {

// The over-line measures the pile: the game is lost only when a ball other than the held one
// has stayed against it for a second on end while a new ball is held (the line is armed).
class OverLineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ItemRoot root;
        root.itemPos.push_back({16, false, -1.5f, -3.9f, 0.f});
        Prefs::SetString("ItemRoot", root.ToJson());
        Prefs::SetInt("NewBall", 8);
    }
    Vec2 DropPoint() const { return ReferencePixel(spawner()->spawnPoint->position()); }
    float LineY() const { return field()->overLine->transform()->position().y; }
    // Holds `ball` still, its centre on the line, as a pile that reached the top would.
    void PutOnTheLine(Ball* ball) {
        engine::Rigidbody2D* body = ball->collisionHandler->myBody;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
        body->SetPosition({-1.5f, LineY()});
    }
    void TakeOffTheLine(Ball* ball) { ball->collisionHandler->myBody->SetPosition({-1.5f, -3.9f}); }
    bool Lost() const { return hud()->defeatPanel->activeSelf(); }
};

TEST_F(OverLineTest, OnlyAStayOfASecondOnEndAgainstTheArmedLineEndsTheGame) {
    const struct {
        const char* story;
        double againstFirst, awayFor, againstThen;  // seconds
        bool armed, held, lost;
    } cases[] = {
        {"a moment against the armed line (a bounce)", 0.1, 0, 0, true, false, false},
        {"just under a second", 0.9, 0, 0, true, false, false},
        {"a second and a bit", 1.2, 0, 0, true, false, true},
        {"twice 0.6 s with a break between", 0.6, 0.1, 0.6, true, false, false},
        {"a long stay while the line is not armed", 3, 0, 0, false, false, false},
        {"the held ball itself", 3, 0, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        StartGame();
        advance(1.1);
        ASSERT_TRUE(field()->OverLineArmed()) << "armed with the held ball";
        if (!c.armed) field()->ArmOverLine(false);
        Ball* ball = c.held ? HeldBall() : FieldBalls().front();
        PutOnTheLine(ball);
        advance(c.againstFirst);
        if (c.awayFor > 0) {
            TakeOffTheLine(ball);
            advance(c.awayFor);
            PutOnTheLine(ball);
            advance(c.againstThen);
        }
        EXPECT_EQ(Lost(), c.lost);
        TearDown();
        SetUp();
    }
}

// The red line a player sees is the zone that ends the game, edge for edge: a ball lying with its
// top just inside the drawn line loses the game, one lying just under the line's lower edge never.
TEST_F(OverLineTest, TheRedLineDrawnIsTheZoneThatEndsTheGame) {
    StartGame();
    advance(1.1);
    const engine::Rect zone = field()->overLine->GetComponent<engine::BoxCollider2D>()->bounds();
    engine::Transform* picture = field()->overLinePicture->transform();
    const engine::Vec2 size = picture->GetComponent<engine::SpriteRenderer>()->sprite->worldSize();
    const engine::Vec3 scale = picture->lossyScale(), centre = picture->position();
    const float drawnBottom = centre.y - size.y * scale.y / 2, drawnTop = centre.y + size.y * scale.y / 2;
    EXPECT_NEAR(drawnBottom, zone.y, 1e-4f);
    EXPECT_NEAR(drawnTop, zone.y + zone.height, 1e-4f);
    EXPECT_NEAR(size.x * scale.x, zone.width, 1e-4f);
    TearDown();

    const struct {
        const char* story;
        float topFromDrawnBottom;  // the ball's top over the drawn line's lower edge
        bool lost;
    } cases[] = {{"its top just inside the drawn line", 0.01f, true}, {"its top just under the line", -0.01f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        SetUp();
        StartGame();
        advance(1.1);
        Ball* ball = FieldBalls().front();
        PutOnTheLine(ball);
        ball->collisionHandler->myBody->SetPosition({-1.5f, drawnBottom + c.topFromDrawnBottom - ball->Radius()});
        advance(1.5);
        EXPECT_EQ(Lost(), c.lost);
        TearDown();
    }
    SetUp();
}

// A full box ends the game as before: a ball that has lain against the line while the dropped
// ball fell ends it the moment the next ball arms the line.
TEST_F(OverLineTest, ABallLyingAgainstTheLineEndsTheGameWhenTheNextBallArmsIt) {
    StartGame();
    advance(1.1);
    tap(DropPoint());
    advance(0.05);
    EXPECT_FALSE(field()->OverLineArmed()) << "letting go disarms the line";
    EXPECT_FALSE(field()->overLinePicture->activeSelf()) << "and hides it";
    PutOnTheLine(FieldBalls().front());
    advance(0.9);
    EXPECT_FALSE(Lost());
    advance(0.1);
    EXPECT_TRUE(field()->OverLineArmed()) << "the next ball";
    EXPECT_TRUE(field()->overLinePicture->activeSelf());
    advance(0.05);
    EXPECT_TRUE(Lost());
}

// The line never holds a ball up: one let go above it while it is armed falls through.
TEST_F(OverLineTest, ABallAboveTheArmedLineFallsThrough) {
    StartGame();
    advance(1.1);
    Ball* ball = FieldBalls().front();
    ball->collisionHandler->myBody->SetPosition({-1.5f, LineY() + 0.3f});
    advance(1.5);
    EXPECT_LT(ball->transform()->position().y, LineY() - 1) << "it lies on the floor";
    EXPECT_FALSE(Lost());
}

// Restored balls and the target ball are not new held balls: neither arms the line.
TEST_F(OverLineTest, OnlyTheSpawnersNewHeldBallArmsTheLine) {
    StartGame();
    advance(0.1);
    EXPECT_FALSE(field()->OverLineArmed()) << "after restoring the saved field";
    advance(0.2);
    EXPECT_TRUE(field()->OverLineArmed()) << "the first held ball";
    advance(0.9);
    tap(DropPoint());
    advance(0.05);
    manager()->CompleteTarget();  // a new target ball is made
    advance(0.05);
    EXPECT_FALSE(field()->OverLineArmed());
}

// The spawner's rule looks at the previous ball only while it still lies in the box: one merged
// away waits in the pool wherever it was, one that made the target flies out of the physics.
TEST_F(OverLineTest, ThePreviousBallCountsAgainstTheSpawnerOnlyWhileItIsInTheBox) {
    const struct {
        const char* story;
        bool pooled, outOfPhysics, lost;
    } cases[] = {
        {"held up above the line", false, false, true},
        {"merged away up there", true, false, false},
        {"flying to the target's place", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        StartGame();
        advance(1.1);
        Ball* previous = HeldBall();
        tap(DropPoint());
        advance(0.05);
        previous->SwitchPhysics(false);  // held up, as on a full box
        previous->transform()->SetPosition({1.5f, LineY() + 0.3f, 0});  // above the spawner's 1.3
        if (c.pooled) EntityPool::PushBackEntity(previous->gameObject());
        if (c.outOfPhysics) previous->collisionHandler->myBody->SetSimulated(false);
        advance(1.0);
        EXPECT_NE(HeldBall(), previous) << "the next ball comes regardless";
        EXPECT_EQ(Lost(), c.lost);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// Two saved 128 balls made into the 256 target while the player drops the next ball: at no
// moment of the merge or of the target-reached sequence does the drop end the game.
class TargetMergeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ItemRoot root;
        root.itemPos.push_back({128, false, 0.f, -3.9f, 0.f});
        root.itemPos.push_back({128, false, 1.8f, -3.9f, 0.f});
        Prefs::SetString("ItemRoot", root.ToJson());
        Prefs::SetInt("NewBall", 8);
    }
};

TEST_F(TargetMergeTest, DroppingTheHeldBallAtAnyMomentNeverEndsTheGame) {
    for (double delay = 0; delay <= 3.41; delay += 0.2) {
        SCOPED_TRACE("dropped " + std::to_string(delay) + " s after the pair met");
        StartGame();
        advance(1.1);
        ASSERT_EQ(FieldBalls().size(), 3u);
        // The right 128 comes down onto the left one: the merge, then the 3 s sequence.
        FieldBalls()[1]->collisionHandler->myBody->SetPosition({0, -2.9f});
        bool lost = false;
        for (double t = 0; t < delay; t += 1.0 / 60) advance(1.0 / 60), lost |= hud()->defeatPanel->activeSelf();
        tap(ReferencePixel(spawner()->spawnPoint->position()));
        for (int frame = 0; frame < 6 * 60; ++frame) advance(1.0 / 60), lost |= hud()->defeatPanel->activeSelf();
        EXPECT_FALSE(lost);
        EXPECT_EQ(manager()->TargetCriteria(), 512u) << "the target was made";
        TearDown();
        SetUp();
    }
}

}  // namespace
