/*
 * Answers overlap and cast queries in two stages: Box2D's broad phase offers the fixtures whose
 * boxes touch an area, then a callback tests layer and exact shape. Gravity is kept here, so it
 * can be set before a world exists, while layer rules are passed on to PhysicsWorld. Queries never
 * create the world; without one they find nothing.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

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

// Layer 3 passes a mask of 8, since 1 << 3 is 8. A mask of -1 has all 32 bits set, but a layer
// outside 0..31 still fails, which also keeps the shift within range.
bool OnLayers(b2Fixture* fixture, int layerMask) {
    const int layer = ColliderOf(fixture)->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Visits the fixtures whose broad-phase boxes touch an area; `accept` decides on each.
template <class Accept>
class AreaQuery final : public b2QueryCallback {
public:
    explicit AreaQuery(Accept accept) : _accept(accept) {}
    // Returning false ends the query; returning true asks for the next fixture.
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

// The stored value is what PhysicsWorld::Get gives a world made later; a world that exists has to
// be told separately.
void Physics2D::SetGravity(Vec2 gravity) {
    g_gravity = gravity;
    if (b2World* world = PhysicsWorld::Existing()) world->SetGravity({gravity.x, gravity.y});
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::SetLayersCollide(layerA, layerB, !ignore);
    // Existing contacts were filtered under the old rule, so their fixtures are flagged to be
    // filtered again in the next step.
    PhysicsWorld::RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !PhysicsWorld::LayersCollide(layerA, layerB); }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    const b2Vec2 p{point.x, point.y};
    Collider2D* found = nullptr;
    // The area is a box of no size. The first exact hit ends the search, so among overlapping
    // colliders the result depends on Box2D's visiting order.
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
        // The box around the circle also catches shapes near its corners, hence the exact test.
        if (OnLayers(fixture, layerMask) &&
            b2TestOverlap(&circle, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
            found.push_back(ColliderOf(fixture));
        return true;
    });
    return found;
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
    std::vector<RaycastHit2D> hits;
    const float length = std::hypot(direction.x, direction.y);
    if (length <= 0 || distance < 0) return hits;
    // Direction (3, 4) has length 5, so a distance of 10 gives the step (6, 8). Direction need not
    // be normalised, but a zero one gives no hits.
    const b2Vec2 step{direction.x / length * distance, direction.y / length * distance};
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Vec2 end{origin.x + step.x, origin.y + step.y};
    // The box covers the whole sweep: both end positions, widened by the radius.
    const b2AABB area{{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius},
                      {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius}};
    b2Transform start;
    start.Set({origin.x, origin.y}, 0);
    Query(area, [&](b2Fixture* fixture) {
        if (!OnLayers(fixture, layerMask)) return true;
        b2ShapeCastInput input;
        input.proxyA.Set(fixture->GetShape(), 0);
        input.transformA = fixture->GetBody()->GetTransform();
        input.proxyB.Set(&circle, 0);
        input.transformB = start;
        input.translationB = step;
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) return true;  // missed, or overlapping at the start
        RaycastHit2D hit;
        hit.collider = ColliderOf(fixture);
        hit.point = {output.point.x, output.point.y};
        // Lambda is the fraction of the sweep done at the touch: 0.5 of a distance of 10 is 5.
        hit.distance = output.lambda * distance;
        hit.centroid = {origin.x + output.lambda * step.x, origin.y + output.lambda * step.y};
        const Vec2 out = hit.centroid - hit.point;  // from the surface towards the circle
        // When centre and contact point coincide there is no direction between them, so the normal
        // points back along the cast.
        hit.normal = out.Length() > 0 ? out / out.Length() : Vec2{-direction.x / length, -direction.y / length};
        hits.push_back(hit);
        return true;
    });
    // Box2D offers fixtures in no order of distance.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

int Physics2D::contactCount() {
    return PhysicsWorld::Existing() ? PhysicsWorld::contacts().touchingCount() : 0;
}

}  // namespace engine
