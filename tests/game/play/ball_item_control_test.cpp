#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "game/play/Ball.h"
#include "game/play/BallItemControl.h"
#include "game/play/BallMatchableData.h"
#include "game/play/GameDate.h"
#include "game/play/ItemRoot.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

// A fresh game before its first ball (made 0.2 s after the start, and saved with the field): the
// balls a test makes under the spawner's parent are the whole field.
class BallItemControlTest : public GameFixture {
protected:
    void Begin() {
        StartGame();
        advance(0.05);
    }
    Ball* Make(uint32_t criteria, Vec2 at) {
        return dynamic_cast<Ball*>(_factory.ConstructItem("Prefabs/Ball", at, criteria, spawner()->parent));
    }
    static void Touch(Ball* first, Ball* second) {
        first->OnCollisionDetected(second);
        second->OnCollisionDetected(first);
    }
    static Rigidbody2D* Body(const Ball* ball) { return ball->collisionHandler->myBody; }
    static ItemRoot Stored() { return ItemRoot::FromJson(Prefs::GetString("ItemRoot")); }

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
};

// A save while two balls merge writes the merge as done (the survivor as its next kind where it
// lands, the partner not at all) and leaves both as the merge holds them: the flying ball out of
// the physics, both frozen; the merge then ends as it would have.
TEST_F(BallItemControlTest, ASaveDuringAMergeWritesItDoneAndLeavesItsBallsAsTheyAre) {
    Begin();
    Ball* a = Make(8, {-1, -2});
    Ball* b = Make(8, {1, -2});
    const Vec3 landing = b->transform()->position();
    Touch(a, b);
    ItemRoot saved = Stored();
    ASSERT_EQ(saved.itemPos.size(), 1u) << "written in the frame the merge scores";
    EXPECT_EQ(saved.itemPos[0].criteria, 16);
    EXPECT_EQ(saved.itemPos[0].posx, landing.x);
    EXPECT_EQ(saved.itemPos[0].posy, landing.y);

    advance(0.2);  // half-way through the move, past the first ball's save at 0.2 s
    const Vec3 flying = a->transform()->position();
    BallItemControl::instance->SetValueJson();
    BallItemControl::instance->SetBallCollder();
    for (const Ball* ball : {a, b}) {
        EXPECT_TRUE(Body(ball)->isKinematic()) << "a save never lets a merging ball fall";
        EXPECT_TRUE(ball->Record()->IsMatched());
    }
    EXPECT_FALSE(Body(a)->simulated()) << "the flying ball stays out of the physics";
    EXPECT_EQ(a->transform()->position(), flying);
    saved = Stored();
    ASSERT_EQ(saved.itemPos.size(), 1u);
    EXPECT_EQ(saved.itemPos[0].criteria, 16);

    advance(0.35);
    EXPECT_EQ(a->Record()->criteria, 16u);
    EXPECT_NEAR(a->transform()->position().x, 1, 1e-4);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(progress()->score, 10);
}

}  // namespace

// The field written between a drop and the next ball (the page left right after a drop) holds
// the ball let go; while a ball hangs at the drop point it is "NewBall", not the field's.
TEST_F(BallItemControlTest, AFieldWrittenRightAfterADropHoldsTheBallLetGo) {
    StartGame();
    advance(1.5);  // the first ball hangs and input is open
    Ball* held = HeldBall();
    ASSERT_NE(held, nullptr);
    BallItemControl::instance->WriteField();
    EXPECT_TRUE(Stored().itemPos.empty()) << "the hanging ball is not in the field";

    tap({540, 1000});
    advance(0.1);
    ASSERT_GT(Body(held)->gravityScale(), 0) << "let go, and the next ball not made yet";
    ASSERT_EQ(spawner()->newBall.Get(), held->gameObject());
    BallItemControl::instance->WriteField();
    const ItemRoot saved = Stored();
    ASSERT_EQ(saved.itemPos.size(), 1u);
    EXPECT_EQ(saved.itemPos[0].criteria, static_cast<int>(held->Record()->criteria));
    EXPECT_EQ(saved.itemPos[0].posy, held->transform()->position().y);
}
