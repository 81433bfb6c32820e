#pragma once
// Physics2D: the settings and queries of the one 2D physics world. The world is made when the
// first body or collider needs it and steps once per fixed step of the frame loop (0.02 s, 8
// velocity and 3 position iterations): moved transforms teleport their bodies, the world steps,
// bodies write their placement back, then the contacts of the step are reported — enter once,
// stay on every step while touching (unless both bodies sleep), exit once. A contact also exits
// when one side is disabled, destroyed or taken out of the simulation; that exit is reported as
// soon as the change is made. A body type change ends only the touches that the next step does
// not find again (a kinematic body does not touch static ones). Callbacks may destroy or disable
// anything.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    // Colliders on objects of these two layers (0..31) pass through each other. Changing an
    // object's layer later takes effect for the pairs it meets afterwards.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Colliders (triggers included) in the world as of the last step, on the layers of the mask.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);

    // Every collider (triggers included) a circle moving from `origin` along `direction` for up
    // to `distance` touches, nearest first, as of the last step. Colliders the circle overlaps at
    // its start are left out.
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask = kAllLayers);

    // The pairs of colliders touching now.
    static int contactCount();
};

}  // namespace engine
