#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/play/Ball.h"
#include "game/play/BallMatchableData.h"
#include "game/play/MatchableItemFactoryGeneric.h"
#include "support/GameFixture.h"

using namespace engine;

namespace {

const std::string kBall = "Prefabs/Ball";

// Balls laid on the floor of the game's box and left to settle, then a merge started by hand as
// the contact between its pair would start it. The merge's fly-in, squash and growth must leave
// the balls around it where they lay.
class MergeNeighboursTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        advance(1.2);
        const GameObject* frames = GameObject::Find("Frames");
        ASSERT_NE(frames, nullptr);
        for (const BoxCollider2D* box : frames->GetComponents<BoxCollider2D>()) {
            const Rect b = box->bounds();
            if (b.height > b.width) _halfWidth = std::min(_halfWidth, b.x > 0 ? b.x : -(b.x + b.width));
            else _floor = std::max(_floor, b.y + b.height);
        }
    }
    static float Radius(uint32_t criteria) { return kRadiusAtScale1 * BallMatchableData(criteria).localScale.x; }
    // A falling ball of `criteria` whose left edge sits `left` from the box's left wall, resting on
    // the floor, or on nothing `lift` above it.
    Ball* Lay(uint32_t criteria, float x, float lift = 0) {
        const float r = Radius(criteria);
        auto* ball = dynamic_cast<Ball*>(_factory.ConstructItem(kBall, {x, _floor + r + 0.002f + lift}, criteria, nullptr));
        ball->SwitchPhysics(true);
        return ball;
    }
    float RightWall() const { return _halfWidth; }
    // The centre's distance to the nearest wall or the floor, over the ball's radius.
    float Clearance(const Ball* ball, uint32_t criteria) const {
        const Vec3 p = ball->transform()->position();
        return std::min(_halfWidth - std::fabs(p.x), p.y - _floor) / Radius(criteria);
    }
    static void Touch(Ball* mover, Ball* partner) {
        mover->OnCollisionDetected(partner);
        partner->OnCollisionDetected(mover);
    }
    // The circle the physics has for the ball.
    static float WorldRadius(const Ball* ball) {
        return ball->Picture()->gameObject()->GetComponent<CircleCollider2D>()->bounds().width / 2;
    }

    static constexpr float kRadiusAtScale1 = 1.1f;  // the ball template's circle

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
    float _halfWidth = INFINITY, _floor = -INFINITY;
};

}  // namespace

// A small ball wedged between the merging partner and a wall, or a ball lying on top of the
// partner: the new, larger ball makes room for itself without crushing the one into the wall or
// throwing the other (which rises by the new ball's growth, and no further).
// (Pairs of 64 stay below the first target, 256, whose ball would fly off instead.)
TEST_F(MergeNeighboursTest, TheGrowingBallLeavesItsNeighboursInPlace) {
    enum class Where { AgainstTheWall, OnTop };
    for (const Where where : {Where::AgainstTheWall, Where::OnTop}) {
        SCOPED_TRACE(where == Where::AgainstTheWall ? "against the wall" : "on top");
        const uint32_t kind = where == Where::AgainstTheWall ? 8 : 32;
        const float big = Radius(64), small = Radius(kind);
        const float partnerX = where == Where::AgainstTheWall ? RightWall() - 2 * small - big - 0.004f : 0.f;
        Ball* partner = Lay(64, partnerX);
        Ball* mover = Lay(64, partnerX - 2 * big - 0.004f);
        Ball* neighbour = where == Where::AgainstTheWall ? Lay(kind, RightWall() - small - 0.001f)
                                                          : Lay(kind, partnerX, 2 * big + 0.002f);
        advance(1.0);
        const Vec3 start = neighbour->transform()->position();
        ASSERT_GT(Clearance(neighbour, kind), 0.97f) << "settled";

        Touch(mover, partner);
        float worstClearance = INFINITY, worstMove = 0;
        for (int frame = 0; frame < 60; ++frame) {  // the 0.5 s flight, the squash, the growth
            advance(1.0 / 60);
            worstClearance = std::min(worstClearance, Clearance(neighbour, kind));
            worstMove = std::max(worstMove, Vec3::Distance(neighbour->transform()->position(), start) / small);
        }
        EXPECT_EQ(mover->Record()->criteria, 128u);
        EXPECT_GE(worstClearance, 0.9f) << "pushed into the box";
        EXPECT_LE(worstMove, 0.5f) << "moved by the merge";
        for (Ball* ball : {mover, neighbour}) Object::Destroy(ball->gameObject());
        advance(0.1);
    }
}

// The ball that flies onto its partner passes through what lies on its way: a ball resting in the
// notch between the pair is not lifted by it.
TEST_F(MergeNeighboursTest, TheFlyingBallPushesNothingOnItsWay) {
    const float big = Radius(64), small = Radius(16);
    Ball* partner = Lay(64, 0.4f + big);
    Ball* mover = Lay(64, 0.4f - big - 0.004f);
    // Resting on both: centred over the gap, as high as the two balls let it lie.
    const float above = std::sqrt((big + small) * (big + small) - big * big);
    Ball* notch = Lay(16, 0.4f - 0.002f, big + above - small + 0.003f);
    advance(1.0);
    const float restY = notch->transform()->position().y;

    Touch(mover, partner);
    float highest = restY;
    for (int frame = 0; frame < 30; ++frame) {  // the flight
        advance(1.0 / 60);
        highest = std::max(highest, notch->transform()->position().y);
    }
    EXPECT_LT(highest - restY, 0.02f) << "lifted by the flying ball";
}

// The squash stretches the picture to one and a half times its width and back; the circle keeps
// no more than the new kind's size all the while and grows into it within the squash's time.
TEST_F(MergeNeighboursTest, TheColliderGrowsIntoTheNewSizeAndIgnoresTheStretch) {
    Ball* partner = Lay(64, 0.8f);
    Ball* mover = Lay(64, 0.8f - 2 * Radius(64) - 0.004f);
    advance(1.0);
    Touch(mover, partner);
    advance(0.5);
    float largest = 0;
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s from the step up
        advance(1.0 / 60);
        largest = std::max(largest, WorldRadius(mover));
    }
    EXPECT_LE(largest, Radius(128) + 1e-4f);
    EXPECT_NEAR(WorldRadius(mover), Radius(128), 1e-4f);
}
