/*
 * Each physics step compares the picture's world scale with the one last applied and resizes the
 * circle through Apply, which records the values for the next comparison.
 */
#include "game/balls/PictureCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

void PictureCollider::Snap() { Apply(PictureSize(transform()->lossyScale())); }

void PictureCollider::OnEnable() { Snap(); }

void PictureCollider::FixedUpdate() {
    const engine::Vec3 scale = transform()->lossyScale();
    const float size = PictureSize(scale);
    // Both must match: scales 2 by 0.5 and 1 by 1 give equal sizes, yet need local radii of 0.25
    // and 0.5.
    if (size == _size && Larger(scale) == _larger) return;
    const bool settling = body && !body->isKinematic() && body->gravityScale() != 0;
    if (!settling || size < _size) {
        Apply(size);
        return;
    }
    // The step is a share of the target size, so growing from 0.5 to 1 takes about 0.83 seconds;
    // min stops any overshoot.
    Apply(std::min(size, _size + GROWTH_PER_SECOND * size * engine::Time::fixedDeltaTime()));
}

float PictureCollider::Larger(engine::Vec3 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); }

float PictureCollider::PictureSize(engine::Vec3 s) const { return radius * std::sqrt(std::fabs(s.x * s.y)); }

// The collider scales its radius by the larger of the picture's x and y scales; undo that.
void PictureCollider::Apply(float size) {
    _size = size;
    _larger = Larger(transform()->lossyScale());
    engine::CircleCollider2D* circle = collider.Get();
    if (circle && _larger > 0) circle->SetRadius(size / _larger);
}
