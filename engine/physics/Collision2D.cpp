/*
 * Copies a contact report and works out its touching points on demand. Copying and GetContact both
 * run MeasurePoints first, which reads the Box2D contact once and then forgets it, so later calls
 * find nothing left to do.
 */
#include "engine/physics/Collision2D.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform* Collision2D::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

Collision2D::Collision2D(const Collision2D& other) { *this = other; }

Collision2D& Collision2D::operator=(const Collision2D& other) {
    other.MeasurePoints();
    _gameObject = other._gameObject;
    _collider = other._collider;
    _otherCollider = other._otherCollider;
    _rigidbody = other._rigidbody;
    _otherRigidbody = other._otherRigidbody;
    _relativeVelocity = other._relativeVelocity;
    for (int i = 0; i < 2; ++i) _contacts[i] = other._contacts[i];
    _contactCount = other._contactCount;
    // The source has just measured its points, so the copy needs no Box2D contact and its points
    // outlast it.
    _unmeasured = nullptr;
    _normalSign = other._normalSign;
    return *this;
}

void Collision2D::MeasurePoints() const {
    if (!_unmeasured) return;
    b2WorldManifold world;
    _unmeasured->GetWorldManifold(&world);
    const int count = _unmeasured->GetManifold()->pointCount;
    // A Box2D manifold holds at most two points, which is the size of _contacts.
    for (int i = 0; i < count; ++i)
        _contacts[i] = {{world.points[i].x, world.points[i].y},
                        {_normalSign * world.normal.x, _normalSign * world.normal.y},
                        world.separations[i]};
    _contactCount = count;
    _unmeasured = nullptr;
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
    MeasurePoints();
    // On exit the count is 0, so even index 0 throws.
    if (index < 0 || index >= _contactCount) {
        LogError("contact index ", index, " out of range (", _contactCount, " contact points)");
        throw std::out_of_range("Collision2D::GetContact");
    }
    return _contacts[index];
}

}  // namespace engine
