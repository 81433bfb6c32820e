#pragma once
// PictureCollider: keeps the circle collider on a ball's picture as large as the picture looks,
// without letting the picture's animations shove the balls around it. The circle has the area of
// the picture (a squash changes the outline, not the size), it shrinks at once, and while the ball
// lies in the box it grows by at most GROWTH_PER_SECOND of its size a second: a merged ball makes
// room for its new size gently instead of kicking its neighbours into the walls. A held or frozen
// ball, and a ball just given its number (Snap), takes its size at once.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class PictureCollider : public engine::MonoBehaviour {
public:
    static constexpr float GROWTH_PER_SECOND = 0.6f;

    engine::Ref<engine::CircleCollider2D> collider;  // on the picture; gone once a target ball flies off
    engine::Ref<engine::Rigidbody2D> body;           // the ball's
    float radius = 0.5f;                             // the circle's radius at a picture scale of 1

    // The circle takes the picture's size now.
    void Snap();

    void OnEnable() override;
    void FixedUpdate() override;

private:
    // The radius of the circle with the area of the picture at world scale `s`, in world units.
    float PictureSize(engine::Vec3 s) const;
    // The larger of the picture's world x and y scales, by which the collider scales its radius.
    static float Larger(engine::Vec3 s);
    void Apply(float size);

    float _size = 0;    // the circle's world radius
    float _larger = 0;  // Larger() when it was set
};
