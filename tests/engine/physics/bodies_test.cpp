// Rigidbody2D: body types, mass, the simulation switch and the sync between transform and body.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "physics_scene.h"

using namespace physics_test;

namespace {

TEST_F(PhysicsTest, MassIsWhatWasSetWhateverTheShape) {
    struct Case {
        float mass, radius, expected;
    };
    // Radius 2 at mass 3 shows that the area plays no part, and a mass of 0 is raised to the
    // minimum.
    const Case cases[] = {{1, 0.5f, 1}, {3, 0.5f, 3}, {3, 2.f, 3}, {200, 0.3f, 200}, {0, 0.5f, Rigidbody2D::kMinimumMass}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << " radius " << c.radius);
        GameObject* ball = MakeBall("Ball", {0, 10}, c.radius);
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetMass(c.mass);
        EXPECT_EQ(body->mass(), c.expected);
        // An impulse changes the velocity by impulse / mass, at once.
        body->AddForce({c.expected * 2, 0}, ForceMode2D::Impulse);
        // The impulse is twice the mass, so the speed is 2 whatever the mass; a body that kept
        // some other mass would miss it.
        EXPECT_NEAR(body->velocity().x, 2, 1e-3);
        // A bigger shape keeps the mass, and so does a spell as a kinematic body.
        ball->GetComponent<CircleCollider2D>()->SetRadius(c.radius * 2);
        body->SetIsKinematic(true);
        body->SetIsKinematic(false);
        // Clears the speed so the next impulse is measured alone: mass / mass = 1.
        body->SetVelocity({0, 0});
        body->AddForce({c.expected, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(body->velocity().x, 1, 1e-3);
        // Destroy is deferred, so a step follows before the next case puts its ball in the same
        // place.
        Object::Destroy(ball);
        Steps(1);
    }
}

TEST_F(PhysicsTest, BodyTypesAndGravityScale) {
    struct Case {
        const char* what;
        RigidbodyType2D type;
        float gravityScale;
        Vec2 velocity;
        Vec2 after;  // position after one second, from (0, 0)
    };
    // Velocity is updated before position, so step n moves the ball by n * g * dt * dt. The sum 1
    // + ... + 50 is 1275, which gives about -5.003. The textbook half g t squared gives -4.905 and
    // would miss the 0.01 tolerance.
    const float fall = -9.81f * 0.02f * 0.02f * (50 * 51 / 2);  // fallen in 50 steps of semi-implicit Euler
    const Case cases[] = {
        {"dynamic", RigidbodyType2D::Dynamic, 1, {0, 0}, {0, fall}},
        {"dynamic, double gravity", RigidbodyType2D::Dynamic, 2, {0, 0}, {0, 2 * fall}},
        {"dynamic, no gravity", RigidbodyType2D::Dynamic, 0, {1, 0}, {1, 0}},
        {"kinematic ignores gravity", RigidbodyType2D::Kinematic, 1, {0, 0}, {0, 0}},
        {"kinematic keeps its velocity", RigidbodyType2D::Kinematic, 1, {1, 2}, {1, 2}},
        {"static stays", RigidbodyType2D::Static, 1, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* ball = MakeBall("Ball", {0, 0});
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetBodyType(c.type);
        body->SetGravityScale(c.gravityScale);
        body->SetVelocity(c.velocity);
        Steps(50);
        EXPECT_NEAR(body->position().x, c.after.x, 0.01);
        EXPECT_NEAR(body->position().y, c.after.y, 0.01);
        // The body's new position must also have been written back to the transform.
        EXPECT_NEAR(ball->transform()->position().y, body->position().y, 1e-5);
        Object::Destroy(ball);
        Steps(1);
    }
}

TEST_F(PhysicsTest, IsKinematicSwitchesBetweenKinematicAndDynamic) {
    auto* body = MakeBall("Ball", {0, 0})->GetComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    body->SetIsKinematic(false);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(PhysicsTest, ABallHangingAsleepFallsWhenGivenGravity) {
    auto* body = MakeBall("Held", {0, 5})->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // With no gravity and no velocity nothing disturbs the ball, so it falls asleep during these
    // 60 steps.
    Steps(60);
    ASSERT_TRUE(body->IsSleeping());
    // Changing the scale has to wake the body, since a sleeping one is not moved by gravity.
    // Setting a zero velocity afterwards must not undo that.
    body->SetGravityScale(2);
    body->SetVelocity({0, 0});
    Steps(10);
    // Ten steps at double gravity drop it by 19.62 * 0.0004 * 55, about 0.43, to roughly 4.57.
    EXPECT_LT(body->position().y, 4.9f);
}

TEST_F(PhysicsTest, NotSimulatedStopsTheBodyAndEndsItsContacts) {
    MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.5f});
    auto* body = ball->GetComponent<Rigidbody2D>();
    auto* log = ball->AddComponent<ContactLog>();
    Steps(1);
    // The ball starts at the floor, so the first step already reports the contact that is ended
    // below.
    ASSERT_EQ(log->enters, 1);
    body->SetSimulated(false);
    // The exit arrives within SetSimulated itself, with no step in between.
    EXPECT_EQ(log->exits, 1);
    ball->transform()->SetPosition({0, 5});
    Steps(50);
    EXPECT_EQ(ball->transform()->position().y, 5);  // no gravity out of the world
    // Queries do not see a body that is out of the simulation either.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
    // The body re-enters where the transform was moved to. Free fall covers about 5 m in 50 steps,
    // enough to come down from y = 5 to the floor.
    body->SetSimulated(true);
    Steps(50);
    EXPECT_LT(ball->transform()->position().y, 2);
    EXPECT_EQ(log->enters, 2);  // it fell back onto the floor
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndTheBodyMovesTheTransform) {
    GameObject* parent = GameObject::Create("Balls");
    parent->transform()->SetPosition({1, 1});
    GameObject* ball = MakeBall("Ball", {0, 0});
    // The ball stays at world (0, 0) under a parent at (1, 1), so world and local positions differ
    // and a mix-up of the two would show.
    ball->transform()->SetParent(parent->transform());
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({1, 0});
    Steps(50);  // one metre to the right
    EXPECT_NEAR(ball->transform()->position().x, 1, 1e-4);
    EXPECT_NEAR(ball->transform()->localPosition().x, 0, 1e-4);

    // The change made through the transform is picked up by the next step, before the body is
    // moved on.
    ball->transform()->SetPosition({-3, 4});
    ball->transform()->SetEulerZ(90);
    Steps(1);
    EXPECT_NEAR(body->position().x, -3 + 0.02f, 1e-4);  // teleported, then one step at 1 m/s
    EXPECT_NEAR(body->position().y, 4, 1e-4);
    EXPECT_NEAR(body->rotation(), 90, 1e-3);
    EXPECT_NEAR(body->velocity().x, 1, 1e-4);  // a teleport keeps the velocity

    body->SetPosition({2, 2});
    EXPECT_NEAR(ball->transform()->position().x, 2, 1e-5);  // the transform follows at once
    // One step at the kept 1 m/s adds 0.02 to x.
    Steps(1);
    EXPECT_NEAR(body->position().x, 2.02f, 1e-4);
}

TEST_F(PhysicsTest, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    auto* body = MakeBall("Ball", {0, 0})->GetComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->MovePosition({0.5f, -0.25f});
    Steps(1);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4);
    EXPECT_NEAR(body->position().y, -0.25f, 1e-4);
    // The jump to the target does not show up as the body's own velocity.
    EXPECT_EQ(body->velocity().x, 0);
    // The move is used up in one step; further steps must not carry the body past the target.
    Steps(5);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4);
}

TEST_F(PhysicsTest, FreezeRotationAndDrag) {
    MakeFloor();
    GameObject* free = MakeBall("Free", {0, 0.5f});
    GameObject* frozen = MakeBall("Frozen", {3, 0.5f});
    frozen->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
    GameObject* dragged = MakeBall("Dragged", {6, 3});
    // Without gravity the ball stays clear of the floor, so drag alone slows it.
    dragged->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    dragged->GetComponent<Rigidbody2D>()->SetDrag(5);
    for (GameObject* b : {free, frozen, dragged}) b->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
    // 25 steps are half a second.
    Steps(25);
    EXPECT_LT(free->transform()->eulerZ(), -10);  // rolls to the right
    // It slides over the same floor without turning, and the comparison is exact because a frozen
    // angle is not changed at all.
    EXPECT_EQ(frozen->transform()->eulerZ(), 0);
    // Ideal decay at rate 5 over 0.5 s leaves 2 * e^-2.5, about 0.16, which is under the limit.
    EXPECT_LT(dragged->GetComponent<Rigidbody2D>()->velocity().x, 0.2f);
}

}  // namespace
