#pragma once
// PhysicsMaterial2D: how a collider's surface meets others. Two touching colliders combine their
// frictions as the square root of the product and take the larger bounciness.
namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.f;
};

}  // namespace engine
