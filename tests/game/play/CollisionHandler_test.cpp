#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/balls/DeathZoneHandler.h"
#include "game/balls/EntityPool.h"
#include "game/host/BrevantUtility.h"
#include "game/play/Ball.h"
#include "game/play/GamePanel.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

const std::string kBall = "Prefabs/Ball";

// A hanging 8 in the game scene (with a host, so vibrations are asked for), and static boxes
// laid over it and taken away again through the real physics.
class CollisionHandlerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseScriptedHost();
        StartGame();
        advance(2.1);  // past the settings panel's first two seconds, which hold vibration back
        ball = Make({0, -2});
        BrevantUtility::ClearRequestLog();
    }
    Ball* Make(Vec2 at) { return dynamic_cast<Ball*>(_factory.ConstructItem(kBall, at, 8, nullptr)); }

    // One contact that begins and ends: a small static box over the ball for a few steps.
    void TouchAndLeave(const std::string& name) {
        GameObject* box = GameObject::Create(name);
        box->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
        box->transform()->SetPosition(ball->transform()->position());
        advance(0.1);
        Object::Destroy(box);
        advance(0.05);
    }
    static std::vector<std::string> Vibrations() {
        std::vector<std::string> out;
        for (const auto& request : BrevantUtility::RequestLog())
            if (request.method == "Vibrate") out.push_back(request.arg.value_or(""));
        return out;
    }

    Ball* ball = nullptr;

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
};

}  // namespace

// Each counted contact end vibrates 10 weaker than the one before, until the strength is used up
// for the rest of the ball's life; ends against the box frame are never counted.
TEST_F(CollisionHandlerTest, ContactEndsVibrateFortyThirtyTwentyTenThenNothing) {
    for (const char* name : {"Stone", "Stone", "Frames", "Stone", "Wall", "Stone", "Stone"}) TouchAndLeave(name);
    EXPECT_EQ(Vibrations(), (std::vector<std::string>{"40", "30", "20", "10"}));
    EXPECT_EQ(ball->collisionHandler->collistionIndex, 6);
}

TEST_F(CollisionHandlerTest, RestoredBallNeverVibrates) {
    ball->collisionHandler->isCollistion = false;
    TouchAndLeave("Floor");
    TouchAndLeave("Stone");
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(ball->collisionHandler->collistionIndex, 0);
}

TEST_F(CollisionHandlerTest, PhysicsModesHangFreezeAndFall) {
    CollisionHandlerNumeric* handler = ball->collisionHandler;
    Rigidbody2D* body = handler->myBody;
    EXPECT_EQ(body->gravityScale(), 0) << "a new ball hangs";
    EXPECT_FALSE(body->isKinematic());
    body->SetVelocity({3, 4});
    handler->SwitchPhysics(false);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
    body->SetVelocity({3, 4});
    handler->SwitchPhysics(true);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), handler->gravityScale);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));

    handler->SwitchPhysics(false);
    handler->SwitchPhysicsSimulation(true);
    EXPECT_TRUE(body->isKinematic()) << "only the gravity changes";
    EXPECT_EQ(body->gravityScale(), handler->gravityScale);

    handler->SwitchPhysics(true);
    handler->MoveToPosition({1, 5, 0}, {0.5f, 3, 0});
    EXPECT_EQ(body->velocity().y, 0);
    EXPECT_GT(body->velocity().x, 0) << "towards x = 1.5";
}

// A ball whose picture child falls into the zone goes back with its root and, still carrying its
// number in its name, is only parked; an untagged object falls through.
TEST_F(CollisionHandlerTest, DeathZoneTakesTaggedBallsBackByTheirRoot) {
    GameObject* zone = GameObject::Create("TestDeathZone");
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({6, 1});
    zone->AddComponent<DeathZoneHandler>();
    zone->transform()->SetPosition({20, -3, 0});

    Ball* falling = Make({20, 0});
    falling->SwitchPhysics(true);
    GameObject* stone = GameObject::Create("Stone");
    stone->AddComponent<Rigidbody2D>();
    stone->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    stone->transform()->SetPosition({21, 0, 0});
    const size_t sleeping = EntityPool::Template(kBall)->sleepingItems.size();
    advance(1.5);
    EXPECT_FALSE(falling->gameObject()->activeSelf());
    EXPECT_EQ(falling->transform()->parent(), GameObject::Find("EntityPool")->transform());
    EXPECT_EQ(EntityPool::Template(kBall)->sleepingItems.size(), sleeping);
    EXPECT_TRUE(stone->activeSelf());
}
