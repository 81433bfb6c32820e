/*
 * Scrolls a content rectangle vertically inside a frame by changing its anchored position. No
 * scroll offset is stored: Overhang measures the two rectangles afresh for each request, and
 * MoveContent, which dragging and the normalized setter both go through, clamps the result and
 * writes it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

bool ScrollRect::Overhang(float& above, float& range) const {
    RectTransform* c = content.Get();
    if (!c) return false;
    RectTransform* view = View();
    const Rect frame = view->rect();
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const float top = view->transform()->InverseTransformPoint(corners[1]).y;
    const float bottom = view->transform()->InverseTransformPoint(corners[0]).y;
    above = top - (frame.y + frame.height);
    // Content 500 high in a frame 200 high may rise by 300; shorter content gets 0, which pins it
    // to the top.
    range = std::max(0.f, (top - bottom) - frame.height);
    return true;
}

void ScrollRect::MoveContent(float dy) {
    float above = 0, range = 0;
    if (!Overhang(above, range)) return;
    const float wanted = std::clamp(above + dy, 0.f, range);
    // Frame units are the content's anchored units when the content sits unscaled in the frame.
    RectTransform* c = content.Get();
    c->SetAnchoredPosition(c->anchoredPosition() + Vec2{0, wanted - above});
}

float ScrollRect::verticalNormalizedPosition() const {
    float above = 0, range = 0;
    if (!Overhang(above, range) || range <= 0) return 1;
    return 1 - above / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    float above = 0, range = 0;
    if (!Overhang(above, range)) return;
    // MoveContent takes a step, not a target: with range 300, position 0.25 aims at 225, less what
    // is already above.
    MoveContent((1 - Mathf::Clamp01(position)) * range - above);
}

void ScrollRect::OnPointerDown(Vec2 screen) {
    _lastPointerY = View()->transform()->InverseTransformPoint({screen.x, screen.y, 0}).y;
}

void ScrollRect::OnDrag(Vec2 screen) {
    const float y = View()->transform()->InverseTransformPoint({screen.x, screen.y, 0}).y;
    MoveContent(y - _lastPointerY);
    // Updated even when the clamp stopped the content, so dragging back moves it at once.
    _lastPointerY = y;
}

}  // namespace engine
