#pragma once
// EventSystem: the pointer over the UI. Once per frame (the first enabled canvas's Update runs
// it; no scene object is needed) it turns the pointer's press, hold and release into widget
// events: a press goes to the selectable under the pointer (the nearest one above the top-most
// graphic hit), a hold drags it, and a release over the same selectable is a click. The press
// also moves the keyboard focus (text fields) to what was pressed.
//
// The raycast tests every active, enabled graphic with raycastTarget on, in every enabled layer
// (root canvases and canvases that override sorting): the highest sortingOrder first, and within
// a layer what is drawn later (later siblings, children over parents) lies on top. Fade groups with blocksRaycasts off and the
// hidden parts of masks let the pointer through.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class Selectable;

class EventSystem {
public:
    EventSystem() = delete;

    // Whether the pointer is over any UI element that catches it.
    static bool IsPointerOverUIObject();
    // The top-most graphic at a screen point, or nullptr.
    static Graphic* RaycastTop(Vec2 screen);
    // Every graphic at a screen point, top-most first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    // The selectable that takes the pointer's events for a graphic hit, or nullptr.
    static Selectable* HandlerFor(Graphic* hit);

    // A press and release at a screen point at once, as a quick finger would (automation):
    // the widget the hit test finds there takes the focus and the click. It returns that
    // widget, or nullptr when nothing interactable is there.
    static Selectable* Tap(Vec2 screen);

    static Selectable* currentSelected();
    static void SetSelected(Selectable* selectable);

    // The per-frame step; runs once per frame however often it is called.
    static void ProcessFrame();
    // Forgets the press and the focus (the last canvas went away, tests).
    static void Reset();
};

}  // namespace engine
