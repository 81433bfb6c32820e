/*
 * Records the object's tilt and scale once, then each frame advances an angle and shows the turn
 * as a change of width.
 */
#include "game/rewards/Rotate.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate::OnEnable() {
    // Recording again on a later enabling would take a width already squeezed by Update as the
    // full one.
    if (_recorded) return;
    _recorded = true;
    _angle = {0, 0, transform()->localEulerZ()};
    _baseScale = transform()->localScale();
}

void Rotate::Update() {
    _angle.y = std::fmod(_angle.y + DEGREES_PER_SECOND * engine::Time::deltaTime(), 360.f);
    transform()->SetLocalEulerZ(_angle.z);
    const float turn = std::cos(_angle.y * engine::Mathf::Deg2Rad);
    transform()->SetLocalScale({_baseScale.x * turn, _baseScale.y, _baseScale.z});
}
