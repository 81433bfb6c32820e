#pragma once
// The back key over the cash-out and super red-envelope panels. They open in place (slid or
// scaled in) beside the pop-ups: the key closes a form one of them opened over its card, else the
// panel itself. Each panel hears the key through PlayEvents::backKey while it is the instance.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

template <class Panel>
bool CloseOpenPanel(Panel* panel) {
    if (!panel || !panel->isOpen()) return false;
    for (engine::Transform* child : panel->transform()->children()) {
        engine::GameObject* form = child->gameObject();
        if (form->name() == "Card" || !form->activeSelf()) continue;
        form->SetActive(false);
        return true;
    }
    panel->SetActive(false);
    return true;
}
