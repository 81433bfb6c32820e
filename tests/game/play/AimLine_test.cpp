#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/play/Ball.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

float Radius(const Ball* ball) { return ball->Picture()->gameObject()->GetComponent<CircleCollider2D>()->bounds().width / 2; }

float FloorTop() {
    float top = -INFINITY;
    for (const BoxCollider2D* box : GameObject::Find("Frames")->GetComponents<BoxCollider2D>())
        if (const Rect b = box->bounds(); b.width > b.height) top = std::max(top, b.y + b.height);
    return top;
}

}  // namespace

// While the player presses, the held ball's aim line runs straight down from it and stops where
// the ball, let go now, would first touch something: the floor of an empty box, or a ball lying
// below it, straight under it or off centre; it follows as the field below changes.
TEST_F(GameFixture, AimLineEndsWhereTheHeldBallWouldFirstTouch) {
    StartGame();
    advance(1.2);
    Ball* held = HeldBall();
    ASSERT_NE(held, nullptr);
    const Vec3 at = held->transform()->position();
    const float r = Radius(held);
    struct Case { const char* name; bool ballBelow; float offset; } cases[] = {
        {"empty box", false, 0}, {"ball straight below", true, 0}, {"ball off centre", true, 0.35f}};
    MatchableItemFactoryGeneric<uint32_t> factory;
    press(ReferencePixel(at));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ball* below = nullptr;
        if (c.ballBelow) {
            below = dynamic_cast<Ball*>(factory.ConstructItem("Prefabs/Ball", {at.x + c.offset, -3.5f}, 64, nullptr));
            below->SwitchPhysics(true);
        }
        advance(1.0);  // settled on the floor
        ASSERT_TRUE(held->lineRenderer->enabled());
        const Vec3 start = held->lineRenderer->GetPosition(0), end = held->lineRenderer->GetPosition(1);
        EXPECT_NEAR(start.y, held->transform()->position().y, 1e-4);
        EXPECT_NEAR(end.x, start.x, 1e-4) << "straight down";
        const Vec2 landed{end.x, end.y + r};  // the ball's centre when its lowest point is at the end
        if (below) {
            EXPECT_NEAR(Vec2::Distance(landed, below->transform()->position().xy()), r + Radius(below), 0.02f)
                << "touches the ball below";
            Object::Destroy(below->gameObject());
        } else {
            EXPECT_NEAR(end.y, FloorTop(), 0.02f) << "on the floor";
        }
    }
}
