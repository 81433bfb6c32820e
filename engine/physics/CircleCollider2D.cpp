/*
 * Describes a circle to the base class from a radius and the object's world scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // A negative radius is stored as 0.
    _radius = std::max(radius, 0.f);
    Reshape();
}

Collider2D::Shape CircleCollider2D::ComputeShape(Vec2 center, float, Vec2 scale) const {
    Shape shape;
    shape.circle = true;
    shape.center = center;
    shape.radius = _radius * std::max(scale.x, scale.y);
    return shape;
}

}  // namespace engine
