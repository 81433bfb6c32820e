#pragma once
// Button: fires onClick when the pointer presses and releases over it while it is interactable.
// While held it is drawn slightly smaller (pressScale, eased in and out over a few hundredths of
// a second) — a drawing effect only: the object's Transform, which the game tweens, is untouched.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    float pressScale = 0.94f;  // 1 turns the feedback off

    float visualScale() const { return _visualScale; }

    void Update() override;

protected:
    void OnPointerClick() override { onClick.Invoke(); }

private:
    float _visualScale = 1;
};

}  // namespace engine
