/*
 * Exercises the entity pool through its static calls while a hand-set clock is moved on by frames.
 * Each test builds one pool with a single authored template, takes entities out, then pushes them
 * back or lets them expire. It then reads the template's two queues: sleepingItems holds what can
 * be handed out again, activeItems holds what waits for an expiry. An entity taken without a
 * lifetime enters neither queue, so it comes back only when pushed. The engine fixture and the
 * fixed clock must be in place before a pool is made.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/platform/LocalClock.h"
#include "game/balls/EntityPool.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

const std::string kThing = "Test/PoolThing";      // authored with the given time to live
const std::string kStray = "Test/PoolStray";      // exists as a template, not authored in the pool
const std::string kMissing = "Test/PoolMissing";  // no template at all

// Remembers where its object was when it was last enabled.
struct EnableProbe : MonoBehaviour {
    // Overwritten at each enable, so it tells of the latest one. Null means either the top of the
    // scene or no enable yet, so only a comparison with a real parent proves anything.
    Transform* parentAtEnable = nullptr;
    void OnEnable() override { parentAtEnable = transform()->parent(); }
};

class EntityPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Second 40 of a minute, so the expiries of these tests never cross a minute boundary.
        LocalClock::Fix({2024, 5, 6, 10, 20, 40});
        for (const std::string& path : {kThing, kStray})
            Resources::Register(path, [] {
                // Deliberately not the template's path: an entity later found under that path must
                // have been renamed by the pool.
                GameObject* thing = GameObject::Create("thing");
                thing->AddComponent<EnableProbe>();
                return thing;
            });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        LocalClock::UseSystem();
    }

    // The template is added after the component, yet the prewarmed children exist as soon as this
    // returns, without a frame. The batch makes that possible by holding the pool's start-up back
    // until the scope closes; without it the pool would start with an empty template list. A
    // timeToLive of 0 means no expiry.
    EntityPool* MakePool(double timeToLive, int prewarm = 0) {
        Lifecycle::Batch batch;
        EntityPool* pool = GameObject::Create("EntityPool")->AddComponent<EntityPool>();
        pool->poolableTemplates.push_back({kThing, timeToLive, prewarm});
        return pool;
    }

    // Both helpers dereference the template unchecked, so the name must already be registered, by
    // MakePool or by an earlier take.
    static size_t Sleeping(const std::string& name) { return EntityPool::Template(name)->sleepingItems.size(); }
    static size_t Active(const std::string& name) { return EntityPool::Template(name)->activeItems.size(); }
};

}  // namespace

TEST_F(EntityPoolTest, PrewarmedEntitiesSleepUnderThePoolNamedAfterTheirTemplate) {
    EntityPool* pool = MakePool(0, 3);
    ASSERT_EQ(pool->transform()->childCount(), 3);
    for (Transform* child : pool->transform()->children()) {
        EXPECT_EQ(child->gameObject()->name(), kThing);
        EXPECT_FALSE(child->gameObject()->activeSelf());
    }
    EXPECT_EQ(Sleeping(kThing), 3u);
}

// The take activates the entity while it is still at its idle place, then places it at the top
// of the scene.
TEST_F(EntityPoolTest, HandsOutAnActiveEntityPlacedAtTheTopOfTheScene) {
    EntityPool* pool = MakePool(0, 1);
    GameObject* entity = EntityPool::GetObjectFromPool(kThing, {1.5f, -2, 0}, 30, -1);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->activeSelf());
    EXPECT_EQ(entity->GetComponent<EnableProbe>()->parentAtEnable, pool->transform());
    EXPECT_EQ(entity->transform()->parent(), nullptr);
    EXPECT_EQ(entity->transform()->position(), Vec3(1.5f, -2, 0));
    EXPECT_FLOAT_EQ(entity->transform()->eulerZ(), 30);
    EXPECT_EQ(Active(kThing), 0u) << "no time to live: never returns by itself";
}

TEST_F(EntityPoolTest, TakesCreateOnlyWhenNoEntitySleeps) {
    MakePool(0, 1);
    GameObject* first = EntityPool::GetObjectFromPool(kThing);
    GameObject* second = EntityPool::GetObjectFromPool(kThing);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());

    // With no lifetime the entity is in no active queue, so the push makes it available at once.
    EntityPool::PushBackEntity(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(EntityPool::GetObjectFromPool(kThing), first) << "a pushed-back entity is reused";
}

TEST_F(EntityPoolTest, UnregisteredNameIsRegisteredWithoutExpiryAndServed) {
    MakePool(0);
    GameObject* stray = EntityPool::GetObjectFromPool(kStray, {}, 0, -1);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->name(), kStray);
    EXPECT_TRUE(stray->activeSelf());
    ASSERT_NE(EntityPool::Template(kStray), nullptr);
    EXPECT_EQ(EntityPool::Template(kStray)->timeToLive, 0);
    EXPECT_EQ(Active(kStray), 0u);

    EXPECT_EQ(EntityPool::GetObjectFromPool(kMissing), nullptr) << "a template that cannot load yields nothing";
}

// Expiries are whole seconds: taken at second 40.9 with 5 s to live, the entity is back at the
// first frame at second 45, about 4.1 s later.
TEST_F(EntityPoolTest, ExpiryIsTheWholeSecondAfterTheTimeToLive) {
    // The take at 40.9 counts from second 40, giving 45. The checks fall at 44.9 and 45.1; an
    // expiry that kept the fraction would be 45.9 and fail the second one.
    MakePool(5);
    Advance(0.9, 10);
    GameObject* entity = EntityPool::GetObjectFromPool(kThing);
    entity->transform()->SetLocalScale({0.3f, 0.3f, 1});
    Advance(4.0, 10);
    EXPECT_TRUE(entity->activeSelf());
    Advance(0.2, 10);
    EXPECT_FALSE(entity->activeSelf());
    EXPECT_EQ(entity->transform()->localScale(), Vec3::one()) << "the per-frame step restores the scale";
    EXPECT_EQ(Sleeping(kThing), 1u);
    EXPECT_EQ(Active(kThing), 0u);
}

TEST_F(EntityPoolTest, ExplicitLifetimeAboveZeroOverridesTheTemplates) {
    // A lifetime of 2 expires at second 42, checked at 41.9 and 42.1. Both -1 and 0 fall back to
    // the template's 5, checked at 44.9 and 45.1.
    struct Case { double timeBeforeDestroy; double backAfter; } cases[] = {{2, 2}, {-1, 5}, {0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeBeforeDestroy);
        LocalClock::Fix({2024, 5, 6, 10, 20, 40});
        MakePool(5);
        GameObject* entity = EntityPool::GetObjectFromPool(kThing, {}, 0, c.timeBeforeDestroy);
        Advance(c.backAfter - 0.1, 10);
        EXPECT_TRUE(entity->activeSelf());
        Advance(0.2, 10);
        EXPECT_FALSE(entity->activeSelf());
        // Restarting the engine removes this case's pool before the next one is made. The resource
        // registrations from SetUp are not repeated, so they have to outlive the restart.
        Engine::Shutdown();
        Engine::Init();
    }
}

// A pushed-back entity that is still in the active queue goes dark at once but is reused only
// when it reaches the head; an entity ahead of it with a later expiry holds it back.
TEST_F(EntityPoolTest, PushedBackActiveEntityWaitsForItsTurn) {
    MakePool(0);
    // Expires at second 50, while the one queued behind it expires at 41. At second 42 the head is
    // not yet due, so nothing behind it is looked at.
    GameObject* late = EntityPool::GetObjectFromPool(kThing, {}, 0, 10);
    GameObject* early = EntityPool::GetObjectFromPool(kThing, {}, 0, 1);
    early->transform()->SetLocalScale({2, 2, 1});
    EntityPool::PushBackEntity(early);
    EXPECT_FALSE(early->activeSelf());
    Advance(2, 10);
    EXPECT_EQ(Sleeping(kThing), 0u);
    // Taken without a lifetime, so it joins no queue and the later count of two covers only the
    // other entities.
    GameObject* fresh = EntityPool::GetObjectFromPool(kThing);
    EXPECT_NE(fresh, early);
    EXPECT_NE(fresh, late);

    // Second 51: the head is due, and once it leaves, the overdue one behind it follows in the
    // same stretch. Sleeping entities are handed out in the order they came back.
    Advance(9, 10);
    EXPECT_FALSE(late->activeSelf());
    EXPECT_EQ(Sleeping(kThing), 2u) << "both came back, the late one first";
    EXPECT_EQ(EntityPool::GetObjectFromPool(kThing), late);
    EXPECT_EQ(EntityPool::GetObjectFromPool(kThing), early);
}

// The scale is restored only on the expiry path, not by a push from the caller.
TEST_F(EntityPoolTest, CallerPushKeepsTheScale) {
    MakePool(0);
    GameObject* entity = EntityPool::GetObjectFromPool(kThing);
    entity->transform()->SetLocalScale({0.25f, 0.25f, 1});
    EntityPool::PushBackEntity(entity);
    EXPECT_EQ(entity->transform()->localScale(), Vec3(0.25f, 0.25f, 1));
}

TEST_F(EntityPoolTest, EntityUnderAnUnregisteredNameIsOnlyParked) {
    EntityPool* pool = MakePool(0, 1);
    GameObject* ball = EntityPool::GetObjectFromPool(kThing);
    // The pool finds an entity's template by its current name, so renaming cuts the link: the push
    // still deactivates and reparents it, but no queue receives it for reuse.
    ball->SetName(kThing + "8");
    EntityPool::PushBackEntity(ball);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(ball->transform()->parent(), pool->transform());
    EXPECT_EQ(Sleeping(kThing), 0u);
    EXPECT_NE(EntityPool::GetObjectFromPool(kThing), ball);
}

TEST_F(EntityPoolTest, EntitiesDestroyedElsewhereAreDroppedNotHandedOut) {
    EntityPool* pool = MakePool(1, 1);
    Object::Destroy(pool->transform()->GetChild(0)->gameObject());
    // Lets the destroy take effect before the take, so the pool meets an entry whose object is
    // gone.
    Frame();
    GameObject* taken = EntityPool::GetObjectFromPool(kThing);
    ASSERT_NE(taken, nullptr) << "a fresh entity replaces the lost idle one";
    EXPECT_TRUE(taken->activeSelf());

    Object::Destroy(taken);
    Advance(2, 10);
    EXPECT_EQ(Active(kThing), 0u);
    EXPECT_EQ(Sleeping(kThing), 0u) << "the destroyed entity is dropped when its expiry comes";
}
