#pragma once
// RaycastHit2D: where a cast shape first touches a collider: the collider, the contact point and
// the surface normal there, how far the shape travelled, and where its centre was at the touch.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    Vec2 centroid;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
