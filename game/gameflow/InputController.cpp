/*
 * Steers one ball at a time from the listener's press, drag and release events. UpdateTarget arms
 * a ball, OnPress records where pointer and ball started, OnDrag stores the latest offset, and
 * FixedUpdate hands that offset to the ball's collision handler. OnRelease turns the ball's
 * physics on and disarms it until the next UpdateTarget.
 */
#include "game/gameflow/InputController.h"

#include "engine/render/Camera.h"
#include "game/balls/CollisionHandlerNumeric.h"
#include "game/gameflow/GameManager.h"
#include "game/gameflow/InputListener.h"
#include "game/gameflow/ItemSpawner.h"
#include "game/rewards/ScreenControll.h"

namespace {
// A scene without a spawner counts as closed input.
bool InputOpen() {
    const ItemSpawner* spawner = ItemSpawner::Instance();
    return spawner && spawner->isRelease;
}
bool CanPress() {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->canPressed;
}
}  // namespace

float InputController::Sensitivity() {
    const InputController* live = Instance();
    return live ? live->sensitivity : 0.f;
}

void InputController::OnEnable() {
    _pressToken = InputListener::OnPress.Subscribe([this](engine::Vec3 p) { OnPress(p); });
    _dragToken = InputListener::OnDrag.Subscribe([this](engine::Vec3 p) { OnDrag(p); });
    _releaseToken = InputListener::OnRelease.Subscribe([this] { OnRelease(); });
}

void InputController::OnDisable() {
    InputListener::OnPress.Unsubscribe(_pressToken);
    InputListener::OnDrag.Unsubscribe(_dragToken);
    InputListener::OnRelease.Unsubscribe(_releaseToken);
}

void InputController::UpdateTarget(engine::GameObject* newTarget) {
    _target = newTarget;
    // Arms the new ball; OnRelease clears this flag, so each target can be dropped only once.
    _isCanControl = true;
    _collisionHandler = newTarget ? newTarget->GetComponent<CollisionHandlerNumeric>() : nullptr;
}

engine::Vec3 InputController::ScreenToWorld(engine::Vec3 screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint(screen) : screen;
}

void InputController::OnPress(engine::Vec3 position) {
    if (!InputOpen() || !CanPress() || !_isCanControl || !_target) return;
    _isControlled = true;
    _initialTargetPosition = _target->transform()->position();
    // Kept in world units, like the ball's position, so the drag can be measured as an offset from
    // the press.
    _initialPosition = _offset = ScreenToWorld(position);
}

void InputController::OnDrag(engine::Vec3 position) {
    if (!InputOpen() || !CanPress() || !_isControlled) return;
    engine::Vec3 d = ScreenToWorld(position) - _offset;
    const float aspect = ScreenControll::instance ? ScreenControll::instance->percentage : 0.f;
    // At an aspect of 0.5 the limit is 1.965, so a drag of 3 units gives 1.965. With no
    // ScreenControll the limit is 0 and the sideways offset stays 0.
    const float limit = DRAG_LIMIT * aspect;
    d.x = engine::Mathf::Clamp(d.x, -limit, limit);
    _newPosition = d;
}

void InputController::FixedUpdate() {
    // Only the ball pressed on is steered; one that left the drop point meanwhile is let go.
    if (!_isControlled) return;
    // The target can be deactivated or destroyed between physics steps, so it is checked on each
    // one before the handler is used.
    if (!_collisionHandler || !_target || !_target->activeInHierarchy()) {
        _isControlled = false;
        return;
    }
    _collisionHandler->MoveToPosition(_initialTargetPosition, _newPosition);
}

void InputController::OnRelease() {
    // An armed ball drops even if no press was recorded for it; once both flags are false, further
    // releases do nothing.
    if (!InputOpen() || !CanPress() || !(_isCanControl || _isControlled)) return;
    if (_collisionHandler) _collisionHandler->SwitchPhysics(true);
    _isControlled = false;
    _isCanControl = false;
}
