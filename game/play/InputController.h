#pragma once
// InputController: aim and drop. It remembers where a press began, turns the drag into a sideways
// offset clamped to the box, lets the held ball chase that offset on every physics step and on
// release hands the ball to gravity.
//
// An early press (made while the next ball is not there yet, or before input opens) waits for
// it: as soon as the ball can be taken with the finger still down, it is put under the finger
// (as far as the drag reaches) and follows it from there, so the release drops it where the
// finger is. A release before that drops nothing.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/play/IInputHandler.h"

namespace engine {
class Camera;
}
class CollisionHandlerNumeric;

class InputController : public SingletonBehaviourGeneric<InputController>, public IInputHandler {
public:
    // How far the drag may take the ball from where it was pressed, per unit of screen aspect.
    static constexpr float DRAG_LIMIT = 3.93f;

    float sensitivity = 700;
    engine::Camera* mainCamera = nullptr;

    static float Sensitivity();
    void UpdateTarget(engine::GameObject* newTarget);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void OnPress(engine::Vec3 position) override;
    void OnDrag(engine::Vec3 position) override;
    void OnRelease() override;

private:
    engine::Vec3 ScreenToWorld(engine::Vec3 screen) const;
    bool CanTake() const;
    float DragLimit() const;
    // The press waiting for a ball takes the one now held, at the finger's screen position.
    void TakeWaitingPress(engine::Vec3 finger);

    engine::Ref<engine::GameObject> _target;
    engine::Ref<CollisionHandlerNumeric> _collisionHandler;
    engine::Vec3 _offset;
    engine::Vec3 _initialPosition;
    engine::Vec3 _initialTargetPosition;
    engine::Vec3 _newPosition;
    bool _isControlled = false;
    bool _isCanControl = false;
    bool _pressWaiting = false;
    engine::EventToken _pressToken = 0, _dragToken = 0, _releaseToken = 0;
};
