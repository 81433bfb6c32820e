/*
 * Turns a pointer position into a clamped value and shows that value by moving the anchors of the
 * fill and the handle. Pointer input and SetValue both end in SetValueWithoutNotify, which clamps,
 * stores and redraws.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range works too: from 10 to 0, value 4 gives
    // 0.6.
    return maxValue == minValue ? 0.f : Mathf::Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    const float before = _value;
    SetValueWithoutNotify(v);
    // Compared after clamping, so pushing past an end reports nothing.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) {
    // std::clamp needs its bounds in order, hence the sorting.
    _value = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    ShowValue();
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
    if (RectTransform* handle = handleRect.Get())
        handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
}

// The handle's track is its parent's rectangle; without a handle it is the slider's own.
void Slider::FollowPointer(Vec2 screen) {
    RectTransform* track = RectTransform::Of(gameObject());
    if (RectTransform* handle = handleRect.Get())
        if (Transform* parent = handle->transform()->parent())
            track = RectTransform::Of(parent->gameObject());
    const Rect r = track->rect();
    if (r.width <= 0) return;
    const Vec3 local = track->transform()->InverseTransformPoint({screen.x, screen.y, 0});
    // With r.x -100 and width 200, a local x of 50 gives 0.75.
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01((local.x - r.x) / r.width));
}

}  // namespace engine
