/*
 * Moves the ball at the drop point with the finger and lets it fall on release. UpdateTarget
 * supplies the ball, OnPress takes hold of it, OnDrag turns the finger's travel into a clamped
 * offset, and FixedUpdate passes the ball's starting place and that offset to its collision
 * handler. A press that comes too early is kept, and LateUpdate turns it into a hold once a ball
 * can be taken. _isCanControl says the target has not been released yet, _isControlled that it is
 * held now.
 */
#include "game/play/InputController.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/ScreenControll.h"
#include "game/play/Ball.h"
#include "game/play/CollisionHandlerNumeric.h"
#include "game/play/GameManager.h"
#include "game/play/GamePause.h"
#include "game/play/InputListener.h"
#include "game/play/ItemSpawner.h"

namespace {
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
    _isCanControl = true;
    _collisionHandler = newTarget ? newTarget->GetComponent<CollisionHandlerNumeric>() : nullptr;
}

engine::Vec3 InputController::ScreenToWorld(engine::Vec3 screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint(screen) : screen;
}

bool InputController::CanTake() const { return InputOpen() && CanPress() && _isCanControl && _target; }

// Without a ScreenControll the limit is 0, and the ball cannot be dragged sideways.
float InputController::DragLimit() const {
    const float aspect = ScreenControll::instance ? ScreenControll::instance->percentage : 0.f;
    return DRAG_LIMIT * aspect;
}

void InputController::OnPress(engine::Vec3 position) {
    if (!CanTake()) {
        // A refused press waits for the next chance unless a ball is already held.
        _pressWaiting = !_isControlled;
        return;
    }
    _isControlled = true;
    _initialTargetPosition = _target->transform()->position();
    _initialPosition = _offset = ScreenToWorld(position);
}

void InputController::OnDrag(engine::Vec3 position) {
    if (!InputOpen() || !CanPress() || !_isControlled) return;
    // Measured from the press point, not from the last drag event, so the offset is the whole
    // travel. With a limit of 2, a finger 5 units to the right gives 2.
    engine::Vec3 d = ScreenToWorld(position) - _offset;
    const float limit = DragLimit();
    d.x = engine::Mathf::Clamp(d.x, -limit, limit);
    _newPosition = d;
}

// After the frame's spawn and before it is drawn: a ball that came under a waiting press is
// first seen under the finger.
void InputController::LateUpdate() {
    // During a pause the press stays waiting, even if the finger is lifted; the button is looked
    // at again afterwards.
    if (!_pressWaiting || GamePause::Paused()) return;
    if (!engine::Input::GetMouseButton(0)) {
        _pressWaiting = false;
    } else if (CanTake()) {
        TakeWaitingPress(engine::Input::mousePosition());
    }
}

// The press point's offset is the ball's own place, so the drag's offset is the finger's place.
void InputController::TakeWaitingPress(engine::Vec3 finger) {
    _pressWaiting = false;
    _isControlled = true;
    engine::Transform* ball = _target->transform();
    _initialTargetPosition = ball->position();
    const engine::Vec3 at = ScreenToWorld(finger);
    _initialPosition = at;
    // With the ball at x 0.5 and the finger at 1.5, the drag offset becomes 1.0 and the ball lands
    // at 1.5, under the finger unless the limit stops it.
    _offset = {_initialTargetPosition.x, at.y, at.z};
    OnDrag(finger);
    const engine::Vec3 under{_initialTargetPosition.x + _newPosition.x, _initialTargetPosition.y, _initialTargetPosition.z};
    ball->SetPosition(under);
    // The body gets the same place as the transform, so physics does not carry on from the old
    // one.
    if (engine::Rigidbody2D* body = _collisionHandler ? _collisionHandler->myBody : nullptr) body->SetPosition({under.x, under.y});
    if (Ball* held = _target->GetComponent<Ball>()) held->OnPressed(finger);  // its aim line
}

void InputController::FixedUpdate() {
    // Only the ball pressed on is steered; one that left the drop point meanwhile is let go.
    if (!_isControlled) return;
    if (!_collisionHandler || !_target || !_target->activeInHierarchy()) {
        _isControlled = false;
        return;
    }
    _collisionHandler->MoveToPosition(_initialTargetPosition, _newPosition);
}

void InputController::OnRelease() {
    _pressWaiting = false;
    // Either flag is enough, so a release drops a ball that was never taken hold of. Both are
    // cleared below, and further releases do nothing until UpdateTarget brings a new ball.
    if (!InputOpen() || !CanPress() || !(_isCanControl || _isControlled)) return;
    if (_collisionHandler) _collisionHandler->SwitchPhysics(true);
    _isControlled = false;
    _isCanControl = false;
}
