/*
 * Keeps one Box2D fixture in step with a collider's transform and settings. Enabling attaches it
 * to the nearest rigidbody at or above its object, or to a static body of its own, and disabling
 * or destroying detaches it. While attached, changes of size, offset or placement pass through
 * Reshape, which compares the wanted shape with _shape, the last one written to the fixture. For
 * contact dispatch it also caches which behaviours want callbacks.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr unsigned kContactCallbacks =
    kCollisionEnter | kCollisionStay | kCollisionExit | kTriggerEnter | kTriggerStay | kTriggerExit;

// Shapes this close are the same: the placement sums of transforms differ in the last bits.
constexpr float kShapeTolerance = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= kShapeTolerance; }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

}  // namespace

Collider2D::~Collider2D() { Detach(); }

void Collider2D::OnEnable() {
    // Set before attaching and cleared before detaching, since Reattach builds a new fixture only
    // while this is true.
    _live = true;
    Attach();
}

void Collider2D::OnDisable() {
    _live = false;
    Detach();
}

void Collider2D::OnDestroy() {
    _live = false;
    Detach();
}

// Starts at the collider's own object and climbs. Excluded bodies and those pending destruction
// are passed over, so a body further up can take the collider.
Rigidbody2D* Collider2D::FindRigidbody(const Rigidbody2D* excluded) const {
    for (Transform* t = transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get());
                body && body != excluded && !body->IsPendingDestroy())
                return body;
    return nullptr;
}

void Collider2D::Attach(const Rigidbody2D* excluded) {
    if (_body) return;
    Transform* t = _transform = transform();
    _rigidbody = FindRigidbody(excluded);
    if (_rigidbody) {
        _body = _rigidbody->EnsureBody();
        _rigidbody->_colliders.push_back(this);
    } else {
        const Vec3 p = t->position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        def.angle = t->eulerZ() * Mathf::Deg2Rad;
        _body = PhysicsWorld::Get().CreateBody(&def);
    }
    // Needs _rigidbody to be set already, because that decides the frame the shape is measured in.
    _shape = ShapeInBodyFrame();
    // Declared outside the branches so that def.shape still points to a living shape when
    // CreateFixture copies it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (_shape.circle) {
        circle.m_p.Set(_shape.center.x, _shape.center.y);
        circle.m_radius = _shape.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(_shape.halfSize.x, _shape.halfSize.y, {_shape.center.x, _shape.center.y}, _shape.angle);
        def.shape = &box;
    }
    def.density = 1;
    def.friction = _material.friction;
    def.restitution = _material.bounciness;
    def.isSensor = _isTrigger;
    // Leads from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixture = _body->CreateFixture(&def);
    PhysicsWorld::AddCollider(this);
    // The shape just built already includes this placement.
    _syncedVersion = t->worldVersion();
    if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::Detach() {
    if (!_fixture) return;
    {
        PhysicsWorld::Change change;
        // Must come before DestroyFixture, after which the pointer is dead.
        PhysicsWorld::contacts().ConfirmEndsOf(_fixture);
        _body->DestroyFixture(_fixture);
        // Cleared before the exits are reported: if a callback disables or enables this collider,
        // Detach stops at the null _fixture and Attach at the _body still set.
        _fixture = nullptr;
    }  // the exits are reported here, while the collider still names its body
    PhysicsWorld::Change change;
    // A rigidbody's body is shared with its other colliders, so only this entry goes and the mass
    // is updated; a static body belongs to this collider alone and is destroyed.
    if (_rigidbody) {
        std::erase(_rigidbody->_colliders, this);
        _rigidbody->ApplyMass();
    } else {
        PhysicsWorld::Get().DestroyBody(_body);
    }
    _body = nullptr;
    _rigidbody = nullptr;
    PhysicsWorld::RemoveCollider(this);
}

void Collider2D::Reattach(const Rigidbody2D* excluded) {
    Detach();
    if (_live) Attach(excluded);
}

// Compares the body the hierarchy gives now with the attached one; two nulls mean the collider is
// still static.
bool Collider2D::NeedsReattach() const { return FindRigidbody(nullptr) != _rigidbody; }

// Takes the offset point in world space, subtracts the body's origin and turns the result back by
// the body's angle. For a body at (1, 0) turned 90 degrees, a point at (1, 2) becomes (2, 0).
// Lengths stay in world units, as a Box2D body has no scale, and a mirrored scale counts by its
// absolute value.
Collider2D::Shape Collider2D::ShapeInBodyFrame() const {
    const Transform* t = transform();
    const Transform* frame = _rigidbody ? _rigidbody->transform() : t;
    const Vec3 origin = frame->position();
    const float frameAngle = frame->eulerZ();
    const Vec3 p = t->TransformPoint({_offset.x, _offset.y, 0});
    const float rad = -frameAngle * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float dx = p.x - origin.x, dy = p.y - origin.y;
    const Vec3 scale = t->lossyScale();
    return ComputeShape({cs * dx - sn * dy, sn * dx + cs * dy}, (t->eulerZ() - frameAngle) * Mathf::Deg2Rad,
                        {std::fabs(scale.x), std::fabs(scale.y)});
}

// Box2D lets a fixture's shape change in place; the contacts it has go on and are measured
// against the new shape in the next step.
void Collider2D::WriteShape(const Shape& shape) {
    // The casts below require the shape to be of the same kind the fixture was created with.
    b2Shape* target = _fixture->GetShape();
    if (shape.circle) {
        auto* circle = static_cast<b2CircleShape*>(target);
        circle->m_p.Set(shape.center.x, shape.center.y);
        circle->m_radius = shape.radius;
    } else {
        static_cast<b2PolygonShape*>(target)->SetAsBox(shape.halfSize.x, shape.halfSize.y,
                                                       {shape.center.x, shape.center.y}, shape.angle);
    }
    _shape = shape;
    if (_rigidbody) _rigidbody->ApplyMass();
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());  // refreshes the broad-phase boxes
    // A sleeping body is not simulated, so it would not react to its new shape.
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
}

void Collider2D::Reshape() {
    if (!_fixture) return;
    const Shape shape = ShapeInBodyFrame();
    // Skipping an equal shape avoids recomputing mass and waking the body. The comparison is with
    // the last written shape, so tiny drifts add up until they pass the tolerance.
    if (shape.circle == _shape.circle && Near(shape.center, _shape.center) && Near(shape.radius, _shape.radius) &&
        Near(shape.halfSize, _shape.halfSize) && Near(shape.angle, _shape.angle))
        return;
    WriteShape(shape);
}

void Collider2D::SyncPlacement() {
    Transform* t = transform();
    _syncedVersion = t->worldVersion();
    // A static body has to follow the transform itself. Under a rigidbody, the movement shows up
    // as a new shape in the body's frame, which Reshape writes.
    if (!_rigidbody) {
        const Vec3 p = t->position();
        const float angle = t->eulerZ() * Mathf::Deg2Rad;
        const b2Vec2 at = _body->GetPosition();
        if (!Near(p.x, at.x) || !Near(p.y, at.y) || !Near(angle, _body->GetAngle())) _body->SetTransform({p.x, p.y}, angle);
    }
    Reshape();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    // The new fixture takes the flag from Attach, and contacts running on the old one end.
    if (_fixture) Reattach();
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    _material = material;
    if (!_fixture) return;
    _fixture->SetFriction(material.friction);
    _fixture->SetRestitution(material.bounciness);
    // Box2D contacts keep the friction and restitution mixed when they began, so existing ones
    // must be mixed again. The list covers the whole body, hence the filter by fixture.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (contact->GetFixtureA() != _fixture && contact->GetFixtureB() != _fixture) continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

Rect Collider2D::bounds() const {
    if (!_fixture) {
        const Vec3 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box;
    _fixture->GetShape()->ComputeAABB(&box, _body->GetTransform(), 0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

const Collider2D::Receivers& Collider2D::ReadReceivers(uint64_t pass) {
    // Marks the pass as checked even when the cache is kept, so ContactReceivers skips this work
    // for the rest of the pass.
    _receivers.checkedPass = pass;
    const GameObject* own = gameObject();
    const GameObject* body = _rigidbody ? _rigidbody->gameObject() : nullptr;
    // With the rigidbody on the same object, its behaviours would otherwise be listed twice and
    // hear each contact twice.
    if (body == own) body = nullptr;
    const uint64_t ownStamp = own->componentsStamp(), bodyStamp = body ? body->componentsStamp() : 0;
    if (_receivers.read && _receivers.own == own && _receivers.body == body && _receivers.ownStamp == ownStamp &&
        _receivers.bodyStamp == bodyStamp)
        return _receivers;
    _receivers.read = true;
    _receivers.own = own;
    _receivers.body = body;
    _receivers.ownStamp = ownStamp;
    _receivers.bodyStamp = bodyStamp;
    _receivers.behaviours.clear();
    _receivers.callbacks = 0;
    for (const GameObject* object : {own, body}) {
        if (!object) continue;
        for (const auto& component : object->components()) {
            auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get());
            if (!behaviour || !(behaviour->callbacks() & kContactCallbacks)) continue;
            _receivers.behaviours.emplace_back(behaviour);
            _receivers.callbacks |= behaviour->callbacks() & kContactCallbacks;
        }
    }
    return _receivers;
}

}  // namespace engine
