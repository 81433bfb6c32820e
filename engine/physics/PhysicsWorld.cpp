/*
 * Holds the single Box2D world with its registered bodies and colliders, and runs the fixed step.
 * A step goes from transforms to bodies, through Box2D, back to transforms, and only then to the
 * contact callbacks. Get makes the world on first use; when a step or the outermost Change
 * finishes with no bodies or colliders left, the world is dropped and a later Get makes a new one.
 * The step flag, the change depth and the tracker's own flag hold that teardown back while work is
 * still running.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Pairs on layers that ignore each other never become contacts.
class LayerFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
        const auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
        return PhysicsWorld::LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer());
    }
};

struct WorldState {
    std::unique_ptr<b2World> world;
    ContactTracker contacts;
    LayerFilter filter;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    uint64_t collidersVersion = 0;  // changes whenever a collider joins or leaves the list
    std::vector<Collider2D*> toReattach;
    std::vector<Rigidbody2D*> moving;
    uint32_t ignoredLayers[kLayerCount] = {};
    int changeDepth = 0;
    bool stepping = false;
};

WorldState& State() {
    static WorldState state;
    return state;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// Nothing left that uses the world: drop it, so a new scene (or test) starts from nothing.
void TearDownIfUnused() {
    WorldState& s = State();
    // A callback can remove the last collider while Step or Dispatch is still running; the
    // teardown then waits for the end of Step or of the outermost Change.
    if (!s.world || s.stepping || s.changeDepth > 0 || s.contacts.dispatching()) return;
    if (!s.bodies.empty() || !s.colliders.empty()) return;
    s.contacts.Clear();
    s.world.reset();
}

void ReportChanges() {
    WorldState& s = State();
    // During a step the exits wait for the report at its end. During a report DispatchExits
    // returns at once and the running loop sends them.
    if (!s.stepping && s.contacts.hasPendingExits()) s.contacts.DispatchExits();
    TearDownIfUnused();
}

}  // namespace

b2World& PhysicsWorld::Get() {
    WorldState& s = State();
    if (!s.world) {
        const Vec2 g = Physics2D::gravity();
        s.world = std::make_unique<b2World>(b2Vec2{g.x, g.y});
        s.world->SetContactListener(&s.contacts);
        s.world->SetContactFilter(&s.filter);
        Engine::hooks().physicsStep = [](float seconds) { PhysicsWorld::Step(seconds); };
    }
    return *s.world;
}

b2World* PhysicsWorld::Existing() { return State().world.get(); }
ContactTracker& PhysicsWorld::contacts() { return State().contacts; }

// Both lists keep each member's index in it, so leaving is a swap with the last.
void PhysicsWorld::AddBody(Rigidbody2D* body) {
    auto& list = State().bodies;
    body->_registryIndex = static_cast<int>(list.size());
    list.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
    WorldState& s = State();
    if (body->_registryIndex < 0) return;
    // Removing index 1 of 4 moves the member at index 3 into slot 1 and renumbers it. A body that
    // is itself the last lands on itself, which is why its index is set to -1 only afterwards.
    s.bodies[static_cast<size_t>(body->_registryIndex)] = s.bodies.back();
    s.bodies[static_cast<size_t>(body->_registryIndex)]->_registryIndex = body->_registryIndex;
    s.bodies.pop_back();
    body->_registryIndex = -1;
    // Otherwise the next step would call StartMove on a body that has left.
    std::erase(s.moving, body);
}

void PhysicsWorld::AddCollider(Collider2D* collider) {
    auto& list = State().colliders;
    ++State().collidersVersion;
    collider->_registryIndex = static_cast<int>(list.size());
    list.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
    auto& list = State().colliders;
    if (collider->_registryIndex < 0) return;
    // Tells ContactTracker::Heard that its joined mask is out of date.
    ++State().collidersVersion;
    list[static_cast<size_t>(collider->_registryIndex)] = list.back();
    list[static_cast<size_t>(collider->_registryIndex)]->_registryIndex = collider->_registryIndex;
    list.pop_back();
    collider->_registryIndex = -1;
}

void PhysicsWorld::AddMover(Rigidbody2D* body) {
    auto& moving = State().moving;
    // A body added twice before a step is still moved only once.
    if (std::find(moving.begin(), moving.end(), body) == moving.end()) moving.push_back(body);
}

PhysicsWorld::Change::Change() { ++State().changeDepth; }
PhysicsWorld::Change::~Change() {
    if (--State().changeDepth == 0) ReportChanges();
}

void PhysicsWorld::Step(float seconds) {
    WorldState& s = State();
    if (!s.world) return;
    if (s.stepping || s.contacts.dispatching()) {
        LogWarning("the physics world cannot step from inside its own step");
        return;
    }
    s.stepping = true;
    // 1. Transforms moved since the last step move their bodies and reshape their colliders.
    for (Rigidbody2D* body : s.bodies) body->SyncFromTransform();
    s.toReattach.clear();
    for (Collider2D* collider : s.colliders) {
        if (collider->_transform->worldVersion() == collider->_syncedVersion) continue;
        if (collider->NeedsReattach()) s.toReattach.push_back(collider);
        else collider->SyncPlacement();
    }
    for (Collider2D* collider : s.toReattach) collider->Reattach();
    // 2. The step itself.
    for (Rigidbody2D* body : s.moving) body->StartMove(seconds);
    // Has to come before the world's step, so that tentative ends made earlier carry a smaller
    // number and count as real if the step does not revive them.
    s.contacts.BeginStep();
    s.world->Step(seconds, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
    for (Rigidbody2D* body : s.moving) body->FinishMove();
    s.moving.clear();
    // 3. Bodies place their transforms.
    for (Rigidbody2D* body : s.bodies) body->WriteToTransform();
    // Cleared before the report, since TearDownIfUnused refuses to act while it is set.
    s.stepping = false;
    // 4. Contacts.
    s.contacts.DispatchAfterStep(s.colliders, s.collidersVersion);
    TearDownIfUnused();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    // SetLayersCollide writes both directions, so one lookup is enough. Ignoring layers 3 and 5
    // sets bit 5 (value 32) in entry 3 and bit 3 (value 8) in entry 5.
    return (State().ignoredLayers[layerA] & (1u << layerB)) == 0;
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        LogWarning("layer collision ", layerA, "/", layerB, ": layers go from 0 to ", kLayerCount - 1);
        return;
    }
    uint32_t* ignored = State().ignoredLayers;
    if (collide) {
        ignored[layerA] &= ~(1u << layerB);
        ignored[layerB] &= ~(1u << layerA);
    } else {
        ignored[layerA] |= 1u << layerB;
        ignored[layerB] |= 1u << layerA;
    }
}

// Existing contacts keep the filter's old answer after the layer table changes; Refilter makes
// Box2D ask again in the next step. SetLayersCollide does not call this itself.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* collider : State().colliders)
        if (collider->_fixture) collider->_fixture->Refilter();
}

}  // namespace engine
