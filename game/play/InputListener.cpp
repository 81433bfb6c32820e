#include "game/play/InputListener.h"

#include "engine/input/Input.h"
#include "game/foundation/StaticUtilities.h"
#include "game/play/GameManager.h"
#include "game/play/GamePause.h"

using engine::Input;

bool InputListener::IsPressed() const { return Input::GetMouseButtonDown(0); }
bool InputListener::IsReleased() const { return Input::GetMouseButtonUp(0); }
bool InputListener::IsHeld() const { return Input::GetMouseButton(0); }

bool InputListener::IsDrag() const {
    // The position itself is measured, not its movement: every held frame away from the origin drags.
    const engine::Vec3 p = Input::mousePosition();
    return IsHeld() && p.x * p.x + p.y * p.y >= SqrThreshold();
}

void InputListener::Update() {
    // A paused game takes no aim and no drop; what the pointer does meanwhile is not reported.
    if (GamePause::Paused()) return;
    const engine::Vec3 p = Input::mousePosition();
    if (IsPressed()) {
        if (StaticTools::StaticUtilities::IsPointerOverUIObject()) return;
        OnPress.Invoke(p);
        isDrags = true;
    } else if (!isDrags) {
        return;
    }
    if (IsDrag()) OnDrag.Invoke(p);
    GameManager* manager = GameManager::Instance();
    if (IsReleased() && manager && manager->canPressed) {
        OnRelease.Invoke();
        isDrags = false;
    }
}
