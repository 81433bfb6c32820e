/*
 * Moves a position along `_punch` by a sine that fades linearly, around the start that Capture has
 * to store before Apply uses it.
 */
#include "engine/tween/PunchValue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PunchValue::PunchValue(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, int vibrato,
                       float elasticity)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(Mathf::Clamp01(elasticity)) {}

void PunchValue::Capture(bool) { _start = _getter(); }

void PunchValue::Apply(float position, int) {
    if (position <= 0 || position >= 1) {
        _setter(_start);
        return;
    }
    float swing = std::sin(Mathf::PI * static_cast<float>(_vibrato) * position) * (1 - position);
    // With vibrato 2 at position 0.75 the sine is -1 and the fade 0.25, so elasticity 0.5 turns
    // -0.25 into -0.125.
    if (swing < 0) swing *= _elasticity;
    _setter(_start + _punch * swing);
}

}  // namespace engine
