#pragma once
// InputListener: turns the pointer (touch or the primary mouse button) into three class-level
// events: press, drag and release, raised to their subscribers in subscription order. A press
// that lands on the UI is ignored with its frame; a release is reported only while the game
// manager accepts input, so a release under an open panel leaves the drag going. Nothing is
// reported while the game is paused.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/foundation/SingletonBehaviourGeneric.h"

class InputListener : public SingletonBehaviourGeneric<InputListener> {
public:
    static inline engine::Event<engine::Vec3> OnPress;
    static inline engine::Event<engine::Vec3> OnDrag;
    static inline engine::Event<> OnRelease;

    float threshold = 2;  // pixels from the screen's origin below which a held pointer is no drag
    bool isDrags = false;

    float SqrThreshold() const { return threshold * threshold; }
    bool IsPressed() const;
    bool IsReleased() const;
    bool IsHeld() const;
    bool IsDrag() const;

    void Update() override;
};
