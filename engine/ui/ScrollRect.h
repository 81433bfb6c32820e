#pragma once
// ScrollRect: a vertical list the player drags up and down inside a frame (give the frame a
// RectMask2D). Dragging anywhere on the frame or on a row that is not itself a button moves the
// content with the pointer; the content never leaves a gap at the top or the bottom of the
// frame, and content shorter than the frame stays at the top. Code moves it with
// SetVerticalNormalizedPosition (1 top, 0 bottom).
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class ScrollRect : public Selectable {
public:
    ScrollRect() { pressedColor = normalColor; }  // the frame does not darken while dragged

    Ref<RectTransform> content;   // a child of the frame
    Ref<RectTransform> viewport;  // the frame; this object's rectangle when unset

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

protected:
    void OnPointerDown(Vec2 screen) override;
    void OnDrag(Vec2 screen) override;

private:
    RectTransform* View() const;
    // How far the content's top lies above the frame's top, and the most it may, in frame units.
    bool Overhang(float& above, float& range) const;
    void MoveContent(float dy);

    float _lastPointerY = 0;
};

}  // namespace engine
