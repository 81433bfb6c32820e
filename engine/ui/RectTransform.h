#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle; the pivot is a fraction of this one and is where the
// object's Transform sits, so the Transform's scale and z rotation act around the pivot.
// anchoredPosition is the pivot's offset from the anchor point and is the same thing as the
// Transform's local position seen through the anchors: moving the Transform (a tween of the
// position or local position) moves anchoredPosition with it, and every setter here places the
// Transform at once. Units are canvas units, y up. Added to an object that already has a place,
// it keeps that place until anchoredPosition is set.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* object);
    // A new UI object under `parent` (a plain rectangle centred on the parent's pivot).
    static RectTransform* Create(const std::string& name, Transform* parent);

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);

    // The corners' offsets from their anchors (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // This rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // The four corners in world space (screen pixels for an overlay canvas), in the order
    // lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    // Whether a world point lies inside the rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vec2 world) const;

    // Places the Transform from the anchors again (after the parent changed size or the object
    // changed parent); the canvas does this for every object it draws.
    void Relayout() const;
    // A canvas places its own root rectangle on the screen; this one then leaves the Transform alone.
    void SetDrivenByCanvas(bool driven) { _drivenByCanvas = driven; }

private:
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void AbsorbMoves() const;
    void Place() const;
    void PlaceTree() const;

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    mutable Vec2 _anchoredPosition{};
    mutable Vec2 _written{};        // the local position this component last gave the Transform
    mutable bool _placed = false;
    bool _adoptPosition = true;     // take the Transform's place at the first placement
    bool _drivenByCanvas = false;
};

}  // namespace engine
