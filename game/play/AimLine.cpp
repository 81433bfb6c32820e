/*
 * Keeps the aim line fitted to the held ball: while the line is enabled, LateUpdate has Place cast
 * a circle of the ball's size downwards and end the line at the first contact that counts.
 */
#include "game/play/AimLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/play/Ball.h"
#include "game/play/CollisionHandlerGeneric.h"

void AimLine::LateUpdate() {
    if (line && line->enabled()) Place();
}

void AimLine::Place() {
    if (!line || !ball) return;
    const engine::Vec3 at = transform()->position();
    const engine::Transform* picture = ball->Picture();
    const auto* circle = picture ? picture->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr;
    const float radius = circle ? circle->bounds().width / 2 : 0.f;
    // This end stays when nothing blocks the cast: from y 5 the line reaches -9.
    float end = at.y - MAX_LENGTH;
    // The loop stops at the first hit it accepts, so it relies on the hits coming nearest first.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::CircleCastAll(at.xy(), radius, {0, -1}, MAX_LENGTH)) {
        const engine::Collider2D* other = hit.collider;
        if (other->isTrigger() || other->attachedRigidbody() == ball->collisionHandler->myBody ||
            other->gameObject()->name() == CollisionHandlerNumeric::OVER_LINE)
            continue;
        end = hit.centroid.y - radius;  // the ball's lowest point as it touches
        break;
    }
    line->useWorldSpace = true;
    line->SetPositions({at, {at.x, end, at.z}});
}
