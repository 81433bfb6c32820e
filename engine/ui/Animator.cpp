/*
 * Computes each frame's scale from the base captured on enable, so pulses never build up.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::OnEnable() {
    _baseScale = transform()->localScale();
    _time = 0;
}

void Animator::OnDisable() { transform()->SetLocalScale(_baseScale); }

void Animator::Update() {
    if (period <= 0) return;
    // Wrapping keeps the time within one period, so the float stays precise.
    _time = std::fmod(_time + Time::deltaTime(), period);
    const float k = 1 + amplitude * std::sin(2 * Mathf::PI * _time / period);
    transform()->SetLocalScale(_baseScale * k);
}

}  // namespace engine
