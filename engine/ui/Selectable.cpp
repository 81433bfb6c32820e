/*
 * Decides whether a widget can be used and tints its target graphic to match. The pointer calls
 * only record the press and run the hooks; LateUpdate turns that state into a colour each frame,
 * so a change made earlier in the frame needs no call of its own.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Runs for every widget every frame; the object's remembered lookups keep it cheap.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

bool Selectable::Click() {
    if (!IsInteractable()) return false;
    OnPointerClick();
    return true;
}

void Selectable::PointerDown(Vec2 screen) {
    _pressed = true;
    OnPointerDown(screen);
}

void Selectable::PointerUp(Vec2 screen) {
    _pressed = false;
    OnPointerUp(screen);
}

void Selectable::OnDisable() {
    // Otherwise a widget disabled while held would come back in its pressed colour until the next
    // PointerUp.
    _pressed = false;
    if (Graphic* g = targetGraphic.Get()) g->SetStateTint(Color::white());
}

void Selectable::LateUpdate() {
    if (!targetGraphic.WasSet()) targetGraphic = GetComponent<Graphic>();
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->SetStateTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}

}  // namespace engine
