#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void Button::Update() {
    constexpr float kEase = 0.04f;  // seconds for the feedback to get about two thirds of the way
    const float target = isPressed() && IsInteractable() ? pressScale : 1.f;
    if (_visualScale == target) return;  // at rest: the ease would give the same
    _visualScale = target + (_visualScale - target) * std::exp(-Time::unscaledDeltaTime() / kEase);
    if (std::fabs(_visualScale - target) < 1e-3f) _visualScale = target;
}

}  // namespace engine
