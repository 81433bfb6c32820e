/*
 * Gives contact callbacks access to the other object's transform, null without an object, and to
 * bounds-checked contact points.
 */
#include "engine/physics/Collision2D.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform* Collision2D::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const ContactPoint2D& Collision2D::GetContact(int index) const {
    // Checks the count, not the array size: with one contact, index 1 throws.
    if (index < 0 || index >= _contactCount) {
        LogError("contact index ", index, " out of range (", _contactCount, " contact points)");
        throw std::out_of_range("Collision2D::GetContact");
    }
    return _contacts[index];
}

}  // namespace engine
