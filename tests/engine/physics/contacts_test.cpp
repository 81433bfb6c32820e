// Contact callbacks: when enter, stay and exit are reported, to whom, and that callbacks may
// change the world they are told about.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/physics/Physics2D.h"
#include "physics_scene.h"
#include "support/LogCapture.h"

using namespace physics_test;

namespace {

// A ball resting on the floor from the first step, never allowed to sleep.
class RestingBall : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        floor = MakeFloor();
        floorLog = floor->AddComponent<ContactLog>();
        ball = MakeBall("Ball", {0, 0.5f});
        ball->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        ballLog = ball->AddComponent<ContactLog>();
        Steps(1);
        ASSERT_EQ(ballLog->enters, 1);
    }
    GameObject* floor = nullptr;
    GameObject* ball = nullptr;
    ContactLog* floorLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(RestingBall, EntersOnceThenStaysOnEveryStepThenExitsOnceWhenTeleportedAway) {
    EXPECT_EQ(ballLog->stays, 0);
    Steps(25);
    EXPECT_EQ(ballLog->enters, 1);
    EXPECT_EQ(ballLog->stays, 25);
    EXPECT_EQ(floorLog->stays, 25);
    EXPECT_EQ(ballLog->exits, 0);

    ball->transform()->SetPosition({0, 5});
    Steps(1);
    EXPECT_EQ(ballLog->exits, 1);
    EXPECT_EQ(floorLog->exits, 1);
    Steps(10);
    EXPECT_EQ(ballLog->stays, 25);
    EXPECT_EQ(ballLog->exits, 1);
    EXPECT_EQ(Physics2D::contactCount(), 0);
}

TEST_F(RestingBall, BothSidesAreToldAboutTheOther) {
    Collider2D* floorCollider = floor->GetComponent<Collider2D>();
    Collider2D* ballCollider = ball->GetComponent<Collider2D>();
    EXPECT_EQ(ballLog->lastObject, floor);
    EXPECT_EQ(ballLog->lastCollider, floorCollider);
    EXPECT_EQ(ballLog->lastOwnCollider, ballCollider);
    EXPECT_EQ(ballLog->lastRigidbody, nullptr);  // the floor has no body
    EXPECT_EQ(floorLog->lastObject, ball);
    EXPECT_EQ(floorLog->lastRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(ballLog->lastContactCount, 1);
    EXPECT_NEAR(ballLog->lastContact.point.y, 0, 0.02);
    EXPECT_NEAR(ballLog->lastContact.normal.y, 1, 1e-4);   // away from the floor, towards the ball
    EXPECT_NEAR(floorLog->lastContact.normal.y, -1, 1e-4);  // away from the ball, towards the floor
}

// A collider hears only the layers its callback layers hold; the other side still hears it, and
// the two still collide.
TEST_F(PhysicsTest, ACollidersCallbackLayersChooseWhomItsBehavioursHear) {
    GameObject* floor = MakeFloor();
    floor->SetLayer(8);
    ContactLog* floorLog = floor->AddComponent<ContactLog>();
    GameObject* ball = MakeBall("Ball", {0, 0.5f});
    ball->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    ContactLog* ballLog = ball->AddComponent<ContactLog>();
    ball->GetComponent<Collider2D>()->SetCallbackLayers(~(1 << 8));
    Steps(10);
    ball->transform()->SetPosition({0, 5});
    Steps(1);
    EXPECT_EQ(ballLog->enters + ballLog->stays + ballLog->exits, 0);
    EXPECT_EQ(floorLog->enters, 1);
    EXPECT_EQ(floorLog->stays, 9);
    EXPECT_EQ(floorLog->exits, 1);

    ball->transform()->SetPosition({0, 0.5f});
    ball->GetComponent<Collider2D>()->SetCallbackLayers(1 << 8);
    Steps(10);
    EXPECT_EQ(ballLog->enters, 1) << "the floor's layer heard again";
    EXPECT_EQ(ballLog->stays, 9);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "resting on the floor all along";
}

// Switches its own body out of the world on the first stay it hears, and puts it elsewhere.
struct SwitchOff : MonoBehaviour {
    void OnCollisionStay2D(Collision2D&) override {
        auto* body = GetComponent<Rigidbody2D>();
        body->SetSimulated(false);
        body->SetPosition({10, 5});
    }
};
// What the stays told: a copy kept past the callback, and the first point as read in it.
struct StayPoints : MonoBehaviour {
    Collision2D kept;
    int count = -1;
    ContactPoint2D first;
    void OnCollisionStay2D(Collision2D& c) override {
        kept = c;
        count = c.contactCount();
        if (count > 0) first = c.GetContact(0);
    }
};

TEST_F(RestingBall, TheTouchingPointsOutliveAContactEndedByAnEarlierReceiver) {
    GameObject* other = MakeBall("Other", {3, 0.5f});
    other->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    other->AddComponent<SwitchOff>();
    StayPoints* told = other->AddComponent<StayPoints>();
    Steps(2);
    ASSERT_FALSE(other->GetComponent<Rigidbody2D>()->simulated()) << "the first stay switched the ball off";
    ASSERT_GE(told->count, 1);
    ASSERT_GE(told->kept.contactCount(), 1);
    const ContactPoint2D* points[] = {&told->first, &told->kept.GetContact(0)};
    for (const ContactPoint2D* point : points) {
        EXPECT_NEAR(point->point.x, 3, 0.02);
        EXPECT_NEAR(point->point.y, 0, 0.02);
        EXPECT_NEAR(point->normal.y, 1, 1e-4);
    }
}

TEST_F(RestingBall, ExitsAtOnceWhenTheCollidersOrBodyLeaveTheWorld) {
    struct Case {
        const char* what;
        void (*leave)(GameObject* ball);
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); }},
        {"body disabled", [](GameObject* b) { b->GetComponent<Rigidbody2D>()->SetEnabled(false); }},
        {"not simulated", [](GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); }},
        {"object deactivated", [](GameObject* b) { b->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* other = MakeBall(c.what, {3, 0.5f});
        auto* otherLog = other->AddComponent<ContactLog>();
        Steps(1);
        ASSERT_EQ(otherLog->enters, 1);
        const int floorExits = floorLog->exits;
        c.leave(other);
        EXPECT_EQ(otherLog->exits, 1);  // before any further step
        EXPECT_EQ(floorLog->exits, floorExits + 1);
        EXPECT_EQ(floorLog->lastObject, other);
        Steps(3);
        EXPECT_EQ(otherLog->exits, 1);
        EXPECT_EQ(otherLog->enters, 1);
    }
    EXPECT_EQ(ballLog->exits, 0);  // the first ball stayed where it was all along
}

TEST_F(RestingBall, ReentersWhenItsColliderComesBack) {
    auto* collider = ball->GetComponent<Collider2D>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(ballLog->exits, 1);
    EXPECT_EQ(ballLog->enters, 2);
}

TEST_F(RestingBall, DestroyedBallExitsAtTheEndOfTheFrame) {
    Object::Destroy(ball);
    Steps(1);
    EXPECT_EQ(floorLog->exits, 1);
    EXPECT_EQ(floorLog->lastObject, ball);  // still alive when it was reported
    Steps(2);
    EXPECT_EQ(floorLog->stays, 1);  // the stay of the destroying frame only
}

// Behaviours are found again when the object's components change, even when one is swapped for
// another and the count stays the same.
TEST_F(RestingBall, BehavioursAddedLaterHearTheNextSteps) {
    auto* late = ball->AddComponent<ContactLog>();
    Steps(2);
    EXPECT_EQ(late->stays, 2);
    Object::Destroy(late);
    Steps(1);
    auto* swapped = ball->AddComponent<ContactLog>();
    Steps(3);
    EXPECT_EQ(swapped->stays, 3);
    EXPECT_EQ(ballLog->stays, 6);
}

struct EnterOnly : MonoBehaviour {
    int enters = 0;
    void OnCollisionEnter2D(Collision2D&) override { ++enters; }
};

TEST_F(PhysicsTest, StaysReachABehaviourAddedWhenNobodyListenedForThem) {
    MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.5f});
    ball->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* enterOnly = ball->AddComponent<EnterOnly>();
    Steps(3);
    ASSERT_EQ(enterOnly->enters, 1);
    auto* log = ball->AddComponent<ContactLog>();
    Steps(2);
    EXPECT_EQ(log->stays, 2);
    EXPECT_EQ(log->enters, 0);  // the touch began before it was there
}

TEST_F(RestingBall, SleepingPairsDoNotStay) {
    ball->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::StartAwake);
    Steps(100);  // a resting body sleeps after half a second
    ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
    const int stays = ballLog->stays;
    Steps(10);
    EXPECT_EQ(ballLog->stays, stays);
    EXPECT_EQ(ballLog->exits, 0);
    ball->GetComponent<Rigidbody2D>()->WakeUp();
    Steps(1);
    EXPECT_EQ(ballLog->stays, stays + 1);
}

// Freezing a ball for a merge turns it kinematic; the neighbours it still touches must not see the
// touch end and start again, while a static floor, which a kinematic body does not touch, is left.
TEST_F(PhysicsTest, ChangingBodyTypeEndsOnlyTheTouchesThatStop) {
    GameObject* floor = MakeFloor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* lower = MakeBall("Lower", {0, 0.5f});
    GameObject* upper = MakeBall("Upper", {0, 1.5f});
    auto* upperLog = upper->AddComponent<ContactLog>();
    for (GameObject* b : {lower, upper}) b->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    Steps(5);
    ASSERT_EQ(upperLog->enters, 1);
    ASSERT_EQ(floorLog->enters, 1);

    upper->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
    Steps(5);
    upper->GetComponent<Rigidbody2D>()->SetIsKinematic(false);
    Steps(5);
    EXPECT_EQ(upperLog->enters, 1);
    EXPECT_EQ(upperLog->exits, 0);
    EXPECT_EQ(upperLog->stays, 14);

    lower->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
    EXPECT_EQ(floorLog->exits, 0);  // decided by the next step
    Steps(1);
    EXPECT_EQ(floorLog->exits, 1);
    EXPECT_EQ(upperLog->exits, 0);
}

// A frozen ball given back to the pool before the next step: its touches end at once all the same.
TEST_F(PhysicsTest, LeavingRightAfterATypeChangeStillExitsAtOnce) {
    MakeFloor();
    MakeBall("Lower", {0, 0.5f});
    GameObject* upper = MakeBall("Upper", {0, 1.5f});
    auto* upperLog = upper->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(upperLog->enters, 1);
    upper->GetComponent<Rigidbody2D>()->SetIsKinematic(true);
    upper->SetActive(false);
    EXPECT_EQ(upperLog->exits, 1);
    upper->SetActive(true);
    Steps(1);
    EXPECT_EQ(upperLog->enters, 2);
    EXPECT_EQ(upperLog->exits, 1);
}

// Removes whatever touches it, each in a different way, from inside its enter callback.
struct Remover : MonoBehaviour {
    int enters = 0;
    void OnCollisionEnter2D(Collision2D& c) override {
        ++enters;
        const std::string& name = c.gameObject()->name();
        if (name == "A") c.gameObject()->SetActive(false);
        if (name == "B") c.rigidbody()->SetSimulated(false);
        if (name == "C") Object::Destroy(c.gameObject());
        if (name == "D") Lifecycle::DestroyNow(c.gameObject());
    }
};

TEST_F(PhysicsTest, CallbacksMayRemoveWhatTheyTouchWhileOtherContactsGoOn) {
    GameObject* floor = MakeFloor();
    auto* remover = floor->AddComponent<Remover>();
    ContactLog* logs[4];
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) logs[i] = MakeBall(names[i], {-4.5f + 3 * i, 0.5f})->AddComponent<ContactLog>();
    GameObject* bystander = MakeBall("E", {7.5f, 0.5f});
    auto* bystanderLog = bystander->AddComponent<ContactLog>();
    const LogCapture log;

    Steps(1);
    EXPECT_EQ(remover->enters, 5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(logs[i]->exits, 1) << names[i];  // their touch ended at once
    EXPECT_EQ(bystanderLog->enters, 1);
    Steps(3);
    EXPECT_EQ(bystanderLog->stays, 3);
    EXPECT_EQ(bystanderLog->exits, 0);
    EXPECT_EQ(Physics2D::contactCount(), 1);  // only the bystander still touches the floor
    EXPECT_TRUE(log.errors.empty()) << LogCapture::Joined(log.errors);
}

struct Thrower : MonoBehaviour {
    void OnCollisionEnter2D(Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    MakeFloor();
    GameObject* ball = MakeBall("Ball", {0, 0.5f});
    ball->AddComponent<Thrower>();
    auto* log = ball->AddComponent<ContactLog>();
    const LogCapture caught;
    EXPECT_NO_THROW(Steps(1));
    EXPECT_EQ(log->enters, 1);
    EXPECT_GT(LogCapture::Mentioning(caught.lines, "OnCollisionEnter2D of Ball failed: boom"), 0)
        << LogCapture::Joined(caught.lines);
}

// The game's ball: the body and its behaviours on the root, the circle on the picture child.
TEST_F(PhysicsTest, ABodysBehavioursHearTheContactsOfItsChildColliders) {
    GameObject* floor = MakeFloor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* ball = MakePictureBall("Ball", {0, 0.3f}, 0.6f);
    auto* rootLog = ball->AddComponent<ContactLog>();
    auto* pictureLog = ball->transform()->GetChild(0)->gameObject()->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(rootLog->enters, 1);
    EXPECT_EQ(pictureLog->enters, 1);
    EXPECT_EQ(floorLog->enters, 1);
    EXPECT_EQ(floorLog->lastObject, ball);  // the other body's object, not the collider's
    EXPECT_EQ(floorLog->lastCollider->gameObject(), ball->transform()->GetChild(0)->gameObject());
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitWithoutStoppingTheBall) {
    GameObject* zone = GameObject::Create("DeathZone");
    zone->transform()->SetPosition({0, 0});
    auto* sensor = zone->AddComponent<BoxCollider2D>();
    sensor->SetSize({4, 1});
    sensor->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = MakeBall("Ball", {0, 3}, 0.3f);
    auto* ballLog = ball->AddComponent<ContactLog>();

    Steps(150);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    EXPECT_EQ(ballLog->triggerEnters, 1);
    EXPECT_EQ(zoneLog->lastCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(ballLog->lastCollider, sensor);
    EXPECT_GE(zoneLog->triggerStays, 1);
    EXPECT_EQ(zoneLog->triggerExits, 1);
    EXPECT_EQ(zoneLog->enters + ballLog->enters, 0);  // no collision callbacks for a trigger
    EXPECT_LT(ball->transform()->position().y, -2);   // it fell through
}

}  // namespace
