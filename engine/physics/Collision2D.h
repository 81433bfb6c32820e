#pragma once
// Collision2D: what a contact callback is told about the contact, seen from the receiving side.
// "collider" and "rigidbody" are the other side's; "otherCollider" and "otherRigidbody" are ours.
// "gameObject" is the other side's body object, or its collider's object when it has no body.
// The object is reused for every callback: keep what you need, not the reference. The touching
// points are measured when first asked for (most receivers never ask); a copy measures them first.
#include "engine/core/Math.h"

class b2Contact;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;             // unit length, pointing away from the other collider towards ours
    float separation = 0.f;  // negative while the shapes overlap
};

class Collision2D {
public:
    Collision2D() = default;
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    Collider2D* collider() const { return _collider; }
    Collider2D* otherCollider() const { return _otherCollider; }
    Rigidbody2D* rigidbody() const { return _rigidbody; }
    Rigidbody2D* otherRigidbody() const { return _otherRigidbody; }
    // The other body's velocity minus ours.
    Vec2 relativeVelocity() const { return _relativeVelocity; }

    // The touching points of this step; none on exit.
    int contactCount() const {
        MeasurePoints();
        return _contactCount;
    }
    const ContactPoint2D& GetContact(int index) const;

private:
    friend class ContactTracker;
    void MeasurePoints() const;

    GameObject* _gameObject = nullptr;
    Collider2D* _collider = nullptr;
    Collider2D* _otherCollider = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    Rigidbody2D* _otherRigidbody = nullptr;
    Vec2 _relativeVelocity;
    mutable ContactPoint2D _contacts[2];
    mutable int _contactCount = 0;
    // The contact whose points are still to be measured, and the sign that turns its normal
    // towards the receiver.
    mutable const b2Contact* _unmeasured = nullptr;
    float _normalSign = 1;
};

}  // namespace engine
