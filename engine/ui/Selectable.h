#pragma once
// Selectable: the base of the widgets the pointer works (buttons, toggles, sliders, text fields).
// It is interactable when its own switch is on, it is active and enabled, and no fade group above
// it has interactable off. Its target graphic shows the state: normal, pressed (while the pointer
// holds it) or disabled colour, laid over the graphic's own colour.
//
// The event system calls PointerDown / Drag / PointerUp / Click; a click is a press and a release
// over the same selectable. Subclasses react in the On... hooks.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasGroup;

class Selectable : public MonoBehaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    // Acts as a click by the player when interactable (scripts, automation); false otherwise.
    bool Click();

    // From the event system.
    void PointerDown(Vec2 screen);
    void Drag(Vec2 screen) { OnDrag(screen); }
    void PointerUp(Vec2 screen);
    void Select() { OnSelect(); }
    void Deselect() { OnDeselect(); }

    void OnDisable() override;
    void LateUpdate() override;

protected:
    virtual void OnPointerDown(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    virtual void OnPointerClick() {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    friend class EventSystem;
    // The fade group of this object and of each above it, read again when the objects' components
    // or parents change: every widget asks every frame.
    const std::vector<CanvasGroup*>& GroupsAbove() const;

    bool _pressed = false;
    mutable std::vector<CanvasGroup*> _groupsAbove;
    mutable uint64_t _groupsComponents = 0, _groupsHierarchy = 0;
    mutable bool _groupsRead = false;
};

}  // namespace engine
