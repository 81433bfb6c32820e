/*
 * Works out whether a widget can be used and tints its graphic to match. GroupsAbove caches the
 * fade groups found up the parent chain, IsInteractable checks them after the widget's own state,
 * and both Click and the per-frame LateUpdate rely on that answer. PointerDown and PointerUp
 * record the press that LateUpdate shows, then call the subclass hook.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

const std::vector<CanvasGroup*>& Selectable::GroupsAbove() const {
    const uint64_t components = GameObject::componentsVersion(), hierarchy = GameObject::hierarchyVersion();
    if (_groupsRead && _groupsComponents == components && _groupsHierarchy == hierarchy) return _groupsAbove;
    _groupsAbove.clear();
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>()) _groupsAbove.push_back(group);
    _groupsRead = true;
    _groupsComponents = components;
    _groupsHierarchy = hierarchy;
    return _groupsAbove;
}

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Only the list is cached, so a group's own switches are read afresh on each call and take
    // effect without a version change.
    for (const CanvasGroup* group : GroupsAbove())
        if (group->enabled() && !group->interactable) return false;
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
