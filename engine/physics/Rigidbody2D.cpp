/*
 * Bridges a component and its Box2D body: settings are kept in fields and copied into the body
 * once there is one. OnEnable creates the body disabled, gathers the colliders below it and then
 * puts it in the world; OnDisable takes it out but keeps it, and DestroyBody ends it. Around a
 * step, SyncFromTransform and StartMove belong before, FinishMove and WriteToTransform after. The
 * last written placement and the transform version tell a move made by other code from one made by
 * the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A transform this close to where the body last put it has not been moved by anyone else.
constexpr float kPlacementTolerance = 1e-5f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::OnEnable() {
    _live = true;
    EnsureBody();
    ApplyInWorld();
}

void Rigidbody2D::OnDisable() {
    _live = false;
    ApplyInWorld();
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

b2Body* Rigidbody2D::EnsureBody() {
    if (_body) return _body;
    Transform* t = _transform = transform();
    const Vec3 p = t->position();
    b2BodyDef def;
    def.type = ToB2(_bodyType);
    def.position = {p.x, p.y};
    def.angle = t->eulerZ() * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(_velocity);
    def.angularVelocity = _angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.allowSleep = _sleepMode != RigidbodySleepMode2D::NeverSleep;
    def.awake = _sleepMode != RigidbodySleepMode2D::StartAsleep;
    def.fixedRotation = _freezeRotation;
    def.gravityScale = _gravityScale;
    def.enabled = false;  // ApplyInWorld puts it in
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = PhysicsWorld::Get().CreateBody(&def);
    PhysicsWorld::AddBody(this);
    _syncedVersion = t->worldVersion();
    _writtenPosition = {p.x, p.y};
    _writtenAngle = def.angle;
    ApplyMass();
    AdoptSubtreeColliders();
    return _body;
}

// Colliders below that were static (or part of a body further up) become shapes of this body.
void Rigidbody2D::AdoptSubtreeColliders() {
    // A collider whose nearest Rigidbody2D is a deeper one fails the FindRigidbody test and stays
    // with that body; one without a fixture has no shape to move.
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>())
        if (collider->_fixture && collider->_rigidbody != this && collider->FindRigidbody(nullptr) == this)
            collider->Reattach();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the shapes (all of density 1); keep their centre and inertia
    // distribution and scale them to the mass that was set.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    if (data.mass > 0) {
        // Inertia grows in proportion to mass for a fixed shape: shapes weighing 4 with inertia 6,
        // set to mass 2, get 6 * 2 / 4 = 3. The centre stays where the shapes put it.
        data.I *= _mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::ApplyInWorld() {
    if (!_body) return;
    const bool inWorld = _live && _simulated;
    if (_body->IsEnabled() == inWorld) return;
    PhysicsWorld::Change change;
    if (inWorld) {
        // Catches up with moves made while the body was out, so that it enters at the transform's
        // present place and makes no contacts at the old one.
        SyncFromTransform();
        _body->SetEnabled(true);
    } else {
        // SetEnabled(false) destroys the contacts, so their ends are confirmed while those
        // contacts still exist.
        for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) PhysicsWorld::contacts().ConfirmEndsOf(f);
        _body->SetEnabled(false);
    }
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    PhysicsWorld::Change change;
    const std::vector<Collider2D*> colliders = _colliders;  // they leave the list as they go
    // The shapes go before the body: Box2D frees the fixtures along with a body, which would leave
    // the colliders pointing at freed ones.
    for (Collider2D* collider : colliders) collider->Reattach(this);
    PhysicsWorld::Get().DestroyBody(_body);
    _body = nullptr;
    _moving = false;
    PhysicsWorld::RemoveBody(this);
}

void Rigidbody2D::SyncFromTransform() {
    Transform* t = _transform;
    const uint32_t version = t->worldVersion();
    if (version == _syncedVersion) return;
    _syncedVersion = version;
    const Vec3 p = t->position();
    const float angle = t->eulerZ() * Mathf::Deg2Rad;
    // One tolerance serves metres and radians; 1e-5 rad is about 0.0006 degrees. Without it,
    // rounding on the way through degrees could pass for a teleport and wake a sleeping body.
    if (std::fabs(p.x - _writtenPosition.x) <= kPlacementTolerance &&
        std::fabs(p.y - _writtenPosition.y) <= kPlacementTolerance &&
        std::fabs(angle - _writtenAngle) <= kPlacementTolerance)
        return;
    _body->SetTransform({p.x, p.y}, angle);
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
    _writtenPosition = {p.x, p.y};
    _writtenAngle = angle;
}

// Turns the pending target into the velocity that covers the distance in one step: from x = 1 to 2
// in 0.02 s is 50 m/s. A static body or a step of zero drops the move, so FinishMove then has
// nothing to restore.
void Rigidbody2D::StartMove(float step) {
    if (!_moving || _body->GetType() == b2_staticBody || step <= 0) {
        _moving = false;
        return;
    }
    _velocityBeforeMove = FromB2(_body->GetLinearVelocity());
    const b2Vec2 p = _body->GetPosition();
    _body->SetLinearVelocity({(_moveTarget.x - p.x) / step, (_moveTarget.y - p.y) / step});
    _body->SetAwake(true);
}

void Rigidbody2D::FinishMove() {
    if (!_moving) return;
    _moving = false;
    // Puts back the velocity from before the move; otherwise the body would coast on at the move's
    // speed. What collisions did to the velocity during the step is dropped with it.
    _body->SetLinearVelocity(ToB2(_velocityBeforeMove));
}

void Rigidbody2D::WriteToTransform() {
    if (!_body->IsEnabled() || _body->GetType() == b2_staticBody) return;
    PlaceTransform();
}

void Rigidbody2D::PlaceTransform() {
    const b2Vec2 p = _body->GetPosition();
    const float angle = _body->GetAngle();
    // Exact comparison works because the written values are copies of the body's own floats; a
    // resting body leaves the transform and its version alone.
    const bool moved = p.x != _writtenPosition.x || p.y != _writtenPosition.y;
    const bool turned = angle != _writtenAngle;
    if (!moved && !turned) return;
    Transform* t = _transform;
    const float degrees = angle * Mathf::Rad2Deg;
    if (moved) {
        // Keeps the depth, without recomputing this transform's world placement for it.
        const Transform* parent = t->parent();
        const Vec3 at{p.x, p.y, t->localPosition().z + (parent ? parent->position().z : 0)};
        if (turned) t->SetPositionAndEulerZ(at, degrees);
        else t->SetPosition(at);
    } else {
        t->SetEulerZ(degrees);
    }
    _writtenPosition = {p.x, p.y};
    _writtenAngle = angle;
    // The transforms moved because the body did: not a move to sync back next step.
    _syncedVersion = t->worldVersion();
    for (Collider2D* collider : _colliders) collider->_syncedVersion = collider->_transform->worldVersion();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_body) return;
    PhysicsWorld::Change change;
    ContactTracker& contacts = PhysicsWorld::contacts();
    // Changing the type destroys the body's contacts, so ends reported meanwhile are marked
    // tentative: the same shapes may still be touching afterwards.
    contacts.SetTentativeEnds(true);
    _body->SetType(ToB2(type));
    contacts.SetTentativeEnds(false);
    // SetType recomputes the mass from the shapes, which would lose the mass that was set.
    ApplyMass();
    // Box2D looks for the body's new pairs only after the next step; have it look at the start.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (scale == _gravityScale) return;
    _gravityScale = scale;
    if (!_body) return;
    _body->SetGravityScale(scale);
    // A body hanging asleep must fall once it is given gravity.
    if (_body->GetType() == b2_dynamicBody) _body->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
    _mass = std::max(mass, kMinimumMass);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(drag, 0.f);
    if (_body) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.f);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (!_body) return;
    _body->SetFixedRotation(freeze);
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    ApplyInWorld();
}

// StartAsleep matters just when EnsureBody builds the body; on an existing one it acts like
// StartAwake. NeverSleep also wakes the body.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    if (_body) _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

Vec2 Rigidbody2D::velocity() const { return _body ? FromB2(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vec2 Rigidbody2D::position() const { return _body ? FromB2(_body->GetPosition()) : transform()->position().xy(); }

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!_body) {
        transform()->SetPosition({position.x, position.y, transform()->position().z});
        return;
    }
    _body->SetTransform(ToB2(position), _body->GetAngle());
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
    // Writes the transform at once rather than after the step, and also for static or disabled
    // bodies, which WriteToTransform skips.
    PlaceTransform();
}

float Rigidbody2D::rotation() const { return _body ? _body->GetAngle() * Mathf::Rad2Deg : transform()->eulerZ(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (!_body) {
        transform()->SetEulerZ(degrees);
        return;
    }
    _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
    PlaceTransform();
}

// A second call before the step replaces the target, so the last one counts. Without a body there
// is no step to wait for, and the transform jumps.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (!_body) {
        SetPosition(position);
        return;
    }
    _moveTarget = position;
    _moving = true;
    PhysicsWorld::AddMover(this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // An impulse changes velocity at once, a force acts over the next step: with mass 2 and a 0.02
    // s step, an impulse of 4 adds 2 m/s and a force of 4 adds 0.04 m/s. Acting at the centre of
    // mass, neither turns the body.
    if (mode == ForceMode2D::Impulse) _body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else _body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }

}  // namespace engine
