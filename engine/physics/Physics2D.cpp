#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Vec2 g_gravity{0.f, -9.81f};

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool OnLayers(b2Fixture* fixture, int layerMask) {
    const int layer = ColliderOf(fixture)->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Visits the fixtures whose broad-phase boxes touch an area; `accept` decides on each.
template <class Accept>
class AreaQuery final : public b2QueryCallback {
public:
    explicit AreaQuery(Accept accept) : _accept(accept) {}
    bool ReportFixture(b2Fixture* fixture) override { return _accept(fixture); }

private:
    Accept _accept;
};

template <class Accept>
void Query(const b2AABB& area, Accept accept) {
    b2World* world = PhysicsWorld::Existing();
    if (!world) return;
    AreaQuery<Accept> query(accept);
    world->QueryAABB(&query, area);
}

}  // namespace

Vec2 Physics2D::gravity() { return g_gravity; }

void Physics2D::SetGravity(Vec2 gravity) {
    g_gravity = gravity;
    if (b2World* world = PhysicsWorld::Existing()) world->SetGravity({gravity.x, gravity.y});
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::SetLayersCollide(layerA, layerB, !ignore);
    PhysicsWorld::RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !PhysicsWorld::LayersCollide(layerA, layerB); }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    const b2Vec2 p{point.x, point.y};
    Collider2D* found = nullptr;
    Query(b2AABB{p, p}, [&](b2Fixture* fixture) {
        if (!OnLayers(fixture, layerMask) || !fixture->TestPoint(p)) return true;
        found = ColliderOf(fixture);
        return false;
    });
    return found;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({center.x, center.y}, 0);
    std::vector<Collider2D*> found;
    const b2AABB area{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    Query(area, [&](b2Fixture* fixture) {
        if (OnLayers(fixture, layerMask) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
            found.push_back(ColliderOf(fixture));
        return true;
    });
    return found;
}

int Physics2D::contactCount() {
    return PhysicsWorld::Existing() ? PhysicsWorld::contacts().touchingCount() : 0;
}

}  // namespace engine
