/*
 * Works out a rectangle from anchors, size delta and pivot against the parent's rectangle, and
 * keeps the Transform's local position in step with it. The link runs both ways: Place writes the
 * position and remembers it in _written, and AbsorbMoves treats any later difference as an outside
 * move and adds it to the anchored position. Changes that can alter the size or pivot go through
 * PlaceTree, because the children's anchors are measured in this rectangle. Objects driven by a
 * canvas are never placed here.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::Of(GameObject* object) {
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    RectTransform* rt = Of(GameObject::Create(name, parent));
    // Setting a position also turns off adoption, so the new object starts at its anchors and not
    // where its Transform happens to be.
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Rect RectTransform::ParentRect() const {
    Transform* parent = transform()->parent();
    // Without a parent rectangle the anchors add nothing, and the size is the size delta alone.
    if (!parent) return {};
    const auto* parentRect = parent->gameObject()->GetComponent<RectTransform>();
    return parentRect ? parentRect->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    // Anchors 0 to 1 in a parent 400 wide with size delta -20 give a width of 380; with pivot 0.5,
    // x is -190, as the local origin is the pivot.
    const Vec2 size{(_anchorMax.x - _anchorMin.x) * parent.width + _sizeDelta.x,
                    (_anchorMax.y - _anchorMin.y) * parent.height + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    // In a parent from -200 to 200, anchors 0.25 and 0.75 give -100 and 100; pivot 0.5 then picks
    // 0 and pivot 0 picks -100.
    const Vec2 lo{p.x + _anchorMin.x * p.width, p.y + _anchorMin.y * p.height};
    const Vec2 hi{p.x + _anchorMax.x * p.width, p.y + _anchorMax.y * p.height};
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

// Whatever moved the Transform since this component last placed it moved the rectangle.
void RectTransform::AbsorbMoves() const {
    // Before the first placement _written holds nothing to compare with.
    if (!_placed || _drivenByCanvas) return;
    const Vec3 local = transform()->localPosition();
    if (local.x != _written.x || local.y != _written.y) {
        // If 10 was written and the Transform now stands at 15, the anchored position grows by 5.
        _anchoredPosition += local.xy() - _written;
        _written = local.xy();
    }
}

void RectTransform::Place() const {
    if (_drivenByCanvas) return;
    AbsorbMoves();
    const Vec3 local = transform()->localPosition();
    // On first placement, a position already on the Transform is kept by deriving the anchored
    // position from it, unless a setter has chosen one.
    if (!_placed && _adoptPosition) _anchoredPosition = local.xy() - AnchorReference();
    const Vec2 target = AnchorReference() + _anchoredPosition;
    // Writes only on a real change, and leaves z as it was.
    if (!_placed || local.x != target.x || local.y != target.y) transform()->SetLocalPosition({target.x, target.y, local.z});
    _written = target;
    _placed = true;
}

void RectTransform::PlaceTree() const {
    Place();
    // The walk stops at a child without a RectTransform: it gives its own children an empty parent
    // rectangle, so nothing below it depends on this one.
    for (Transform* child : transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->PlaceTree();
}

void RectTransform::Relayout() const { Place(); }

Vec2 RectTransform::anchoredPosition() const {
    // Reading may thus write the Transform once, as the anchored position is not settled before
    // the first placement.
    if (!_placed) Place();
    AbsorbMoves();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Takes in outside moves before v replaces the value; otherwise Place would find them and add
    // them on top of v.
    AbsorbMoves();
    _adoptPosition = false;
    _anchoredPosition = v;
    // The size is unchanged, so the children need no new placement.
    Place();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, _anchorMax); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(_anchorMin, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AbsorbMoves();
    _anchorMin = min;
    _anchorMax = max;
    PlaceTree();
}

void RectTransform::SetPivot(Vec2 v) {
    AbsorbMoves();
    _pivot = v;
    PlaceTree();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    AbsorbMoves();
    _sizeDelta = v;
    PlaceTree();
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 a = anchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 a = anchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

// Moving one corner keeps the other where it is.
void RectTransform::SetOffsetMin(Vec2 v) {
    // Must come before offsetMin, which may trigger the first placement and would then adopt the
    // Transform's position.
    _adoptPosition = false;
    const Vec2 delta = v - offsetMin();
    _sizeDelta -= delta;
    // At anchored position 10, size delta 100 and pivot 0.5, the offsets are -40 and 60. Setting
    // the minimum to -20 gives delta 20, size 80 and position 20, and the maximum stays 60.
    _anchoredPosition += Vec2{delta.x * (1 - _pivot.x), delta.y * (1 - _pivot.y)};
    PlaceTree();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    _adoptPosition = false;
    const Vec2 delta = v - offsetMax();
    _sizeDelta += delta;
    _anchoredPosition += Vec2{delta.x * _pivot.x, delta.y * _pivot.y};
    PlaceTree();
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    const Rect r = rect();
    const Transform* t = transform();
    // Order: lower left, upper left, upper right, lower right.
    corners[0] = t->TransformPoint({r.x, r.y, 0});
    corners[1] = t->TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = t->TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // A rectangle scaled flat (a panel hidden at scale 0) covers no point.
    const Vec3 scale = transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    // Uses the object's own z, since a screen point has none.
    const Vec3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return rect().Contains(local.xy());
}

}  // namespace engine
