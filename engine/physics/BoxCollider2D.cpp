#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

namespace {
// A box needs some area: its mass and inertia are computed from it.
constexpr float kMinimumHalfSize = 0.0005f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

Collider2D::Shape BoxCollider2D::ComputeShape(Vec2 center, float angle, Vec2 scale) const {
    Shape shape;
    shape.circle = false;
    shape.center = center;
    shape.angle = angle;
    shape.halfSize = {std::max(std::fabs(_size.x) * scale.x * 0.5f, kMinimumHalfSize),
                      std::max(std::fabs(_size.y) * scale.y * 0.5f, kMinimumHalfSize)};
    return shape;
}

}  // namespace engine
