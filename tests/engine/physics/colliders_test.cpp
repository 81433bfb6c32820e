// Colliders: shapes placed and scaled by their transforms, compound bodies, static colliders,
// queries and layers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "physics_scene.h"

using namespace physics_test;

namespace {

// Meant for balls from MakePictureBall, whose only child is the picture; MakeBall puts the circle
// on the root and adds no child.
GameObject* PictureOf(GameObject* ball) { return ball->transform()->GetChild(0)->gameObject(); }

TEST_F(PhysicsTest, AChildCircleIsScaledPlacedAndCarriedByTheBody) {
    GameObject* ball = MakePictureBall("Ball", {0, 3}, 0.6f);
    GameObject* picture = PictureOf(ball);
    picture->transform()->SetLocalPosition({1, 0, 0});
    picture->transform()->SetLocalScale({0.6f, -0.4f, 1});  // the larger of |x| and |y| counts
    auto* circle = picture->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    Steps(1);
    // The radius of 0.5 is scaled by max(0.6, 0.4), giving 0.3 and so a width of 0.6; the minus
    // sign on y must not shrink or flip the circle.
    EXPECT_NEAR(circle->bounds().width, 0.6f, 1e-4);
    EXPECT_NEAR(circle->bounds().center().x, 1, 1e-4);

    // With the first step this makes 25 steps of 0.02 s, half a second of free fall with no floor
    // in the scene.
    Steps(24);
    const float y = ball->transform()->position().y;
    EXPECT_LT(y, 2);
    // The picture has no local y offset, so its circle must share the body's height. A collider
    // left behind at its starting place would still be near y = 3.
    EXPECT_NEAR(circle->bounds().center().y, y, 1e-3);
    EXPECT_EQ(picture->transform()->localPosition().x, 1);  // the child's own placement is kept
}

// A merged ball grows its picture: the circle grows with it and its touches go on.
TEST_F(PhysicsTest, ScalingThePictureReshapesTheBall) {
    MakeFloor();
    GameObject* ball = MakePictureBall("Ball", {0, 0.3f}, 0.6f);
    auto* log = ball->AddComponent<ContactLog>();
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.02);  // resting on a radius of 0.3
    // The radius goes from 0.3 to 0.5 while the centre is still at about 0.3, so the circle starts
    // some 0.2 deep in the floor and needs the following steps to be pushed out.
    PictureOf(ball)->transform()->SetLocalScale({1, 1, 1});
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02);  // pushed up by its new radius
    EXPECT_NEAR(PictureOf(ball)->GetComponent<Collider2D>()->bounds().width, 1, 1e-4);
    // Had the reshaping dropped the old contact and begun a new one, the log would show an exit
    // and a second enter.
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 0);
}

TEST_F(PhysicsTest, ABodysOwnScaleScalesItsColliders) {
    GameObject* lock = MakeBall("Lock", {0, 0}, 0.5f);
    // The scale is set after the collider exists, so the circle has to be rebuilt: 0.5 * 0.25
    // gives a radius of 0.125 and a width of 0.25.
    lock->transform()->SetLocalScale({0.25f, 0.25f, 1});
    Steps(1);
    EXPECT_NEAR(lock->GetComponent<Collider2D>()->bounds().width, 0.25f, 1e-4);
}

TEST_F(PhysicsTest, ABoxFollowsItsSizeOffsetAndRotation) {
    GameObject* wall = GameObject::Create("Frames");
    wall->transform()->SetPosition({2, 0});
    wall->transform()->SetEulerZ(90);
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize({4, 1});
    box->SetOffset({1, 0});  // along the wall's own x, which points up now
    // Read without a step in between, so the setters must show at once. Turned by 90 degrees, the
    // side of 4 stands upright and the offset (1, 0) becomes (0, 1), which puts the centre at (2,
    // 1) and the box from y = -1 to y = 3.
    const Rect b = box->bounds();
    EXPECT_NEAR(b.width, 1 + 0.02f, 1e-3);  // Box2D keeps a 0.01 skin around polygons
    EXPECT_NEAR(b.height, 4 + 0.02f, 1e-3);
    EXPECT_NEAR(b.center().x, 2, 1e-4);
    EXPECT_NEAR(b.center().y, 1, 1e-4);
    // 2.9 is just under the top at 3, and -1.1 just below the bottom at -1. Without the offset the
    // box would span -2 to 2 and both answers would turn round.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, -1.1f}), nullptr);
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirTransform) {
    GameObject* floor = MakeFloor(2);
    GameObject* ball = MakeBall("Ball", {5, 0.5f});
    // The floor is 2 wide, so at its first place it covers x from -1 to 1 and the ball at x = 5
    // would fall past it. Moved, it covers 4 to 6 with its top still at y = 0.
    floor->transform()->SetPosition({5, -0.5f});
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02);
}

TEST_F(PhysicsTest, CollidersJoinABodyAddedLaterAndLeaveItWhenItGoes) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 5});
    GameObject* picture = GameObject::Create("picture", ball->transform());
    auto* circle = picture->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    auto* body = ball->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), body);
    Steps(10);
    EXPECT_LT(ball->transform()->position().y, 5);

    // Destroy takes effect at the end of the frame, so a step has to pass before the circle can be
    // seen without a body.
    Object::Destroy(body);
    Steps(1);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    // Taken only after the body has gone. From here nothing moves the ball, which is why the
    // heights are compared exactly and not with a tolerance.
    const float y = ball->transform()->position().y;
    Steps(10);
    EXPECT_EQ(ball->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), circle);  // static where it was left
}

TEST_F(PhysicsTest, ReparentingMovesAColliderToTheNewBody) {
    GameObject* a = MakePictureBall("A", {0, 10}, 1);
    GameObject* b = MakePictureBall("B", {5, 10}, 1);
    GameObject* picture = PictureOf(a);
    // Passing false keeps the local placement, so the picture's local zero now lies on B. Only x
    // is checked below, since both balls are falling.
    picture->transform()->SetParent(b->transform(), false);
    Steps(1);
    EXPECT_EQ(picture->GetComponent<Collider2D>()->attachedRigidbody(), b->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(picture->GetComponent<Collider2D>()->bounds().center().x, 5, 1e-4);
}

TEST_F(PhysicsTest, OverlapQueriesFindCollidersOnTheAskedLayers) {
    GameObject* left = MakeBall("Left", {-1, 0});
    GameObject* right = MakeBall("Right", {1, 0});
    right->SetLayer(8);
    // Without this the balls would be dynamic. No step runs in this test, so the queries must find
    // colliders that were only just created and changed.
    for (GameObject* b : {left, right}) b->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* leftCollider = left->GetComponent<Collider2D>();
    auto* rightCollider = right->GetComponent<Collider2D>();

    EXPECT_EQ(Physics2D::OverlapPoint({-1.2f, 0.1f}), leftCollider);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The mask has every bit set but that of layer 8, so the right ball is passed over although
    // the point is its centre.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, ~(1 << 8)), nullptr);

    // Both balls come within 0.5 of the origin, so a circle of 0.6 reaches each by 0.1 and one of
    // 0.4 misses each by 0.1. Both lists are sorted because the order of the results is not part
    // of what is tested.
    std::vector<Collider2D*> both = Physics2D::OverlapCircleAll({0, 0}, 0.6f);
    std::sort(both.begin(), both.end());
    std::vector<Collider2D*> expected{leftCollider, rightCollider};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(both, expected);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.4f).empty());
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.6f, 1 << 8), std::vector<Collider2D*>{rightCollider});
}

// A circle cast straight down meets the balls below it nearest first, touching them where two
// circles of those radii touch, and the floor with its lowest point on the floor's top; what it
// overlaps at its start, and what lies off its path, it leaves out.
TEST_F(PhysicsTest, CircleCastMeetsWhatLiesBelowNearestFirst) {
    MakeFloor();  // top at y = 0
    GameObject* offset = MakeBall("Offset", {0.6f, 3}, 0.5f);
    GameObject* start = MakeBall("Start", {0, 8}, 0.5f);
    MakeBall("Aside", {3, 5}, 0.5f);
    // Held still so that the step below leaves their positions exact for the distances checked
    // later. Aside may fall, as it stays at x = 3, clear of a path only 0.4 wide to each side.
    for (GameObject* b : {offset, start}) b->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    Steps(1);
    const std::vector<RaycastHit2D> hits = Physics2D::CircleCastAll({0, 8}, 0.4f, {0, -1}, 20);
    ASSERT_EQ(hits.size(), 2u) << "the ball it starts in and the one aside are not met";
    EXPECT_EQ(hits[0].collider, offset->GetComponent<Collider2D>());
    // The radii add up to 0.4 + 0.5 = 0.9. With 0.6 between them sideways, the height difference
    // is sqrt(0.81 - 0.36), about 0.67, so the centroid stops near y = 3.67 after travelling about
    // 4.33.
    EXPECT_NEAR(Vec2::Distance(hits[0].centroid, {0.6f, 3}), 0.9f, 0.01f) << "touching, not overlapping";
    EXPECT_NEAR(hits[0].centroid.x, 0, 1e-4);
    EXPECT_NEAR(hits[0].distance, 8 - hits[0].centroid.y, 1e-4);
    EXPECT_NEAR(Vec2::Distance(hits[0].point, {0.6f, 3}), 0.5f, 0.01f) << "on the ball's surface";
    EXPECT_NEAR(hits[1].centroid.y - 0.4f, 0, 0.015f) << "resting on the floor";
    EXPECT_NEAR(hits[1].normal.y, 1, 1e-3);
    // After a distance of 1 the circle's lowest point is at 8 - 1 - 0.4 = 6.6, far above the top
    // of Offset at 3.5.
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 8}, 0.4f, {0, -1}, 1).empty()) << "too short to reach";
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    GameObject* floor = MakeFloor();
    floor->SetLayer(9);
    GameObject* ghost = MakeBall("Ghost", {0, 2});
    ghost->SetLayer(8);
    GameObject* solid = MakeBall("Solid", {3, 2});
    Physics2D::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because the rule must hold in both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(50);
    // The rule is set through a static call and belongs to no object in the scene, so it is
    // switched off again before the checks.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    // The floor's underside is at y = -1, so a centre below that has gone right through.
    EXPECT_LT(ghost->transform()->position().y, -1);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.02);
}

}  // namespace
