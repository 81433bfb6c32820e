#pragma once
// GameFieldManager: owns the target ("lock") ball shown at the top of the box, whose number is
// the current target, and the over-line across the top of the box. The line is a trigger that
// never stops a ball; it is armed (and drawn, over exactly the trigger's bounds) only while the
// spawner's new ball is held, and a ball other than the held one that has stayed against it for
// OVER_LINE_SECONDS of game time ends the game while it is armed.
#include "engine/core/Ref.h"
#include "game/foundation/SingletonBehaviourGeneric.h"
#include "game/play/Ball.h"

class GameFieldManager : public SingletonBehaviourGeneric<GameFieldManager> {
public:
    engine::Transform* ballLockSpawnPoint = nullptr;
    // A ball against the line for this long in one go means the box is full.
    static constexpr float OVER_LINE_SECONDS = 1.0f;

    engine::GameObject* overLine = nullptr;         // the trigger named "OverLine", always in play
    engine::GameObject* overLinePicture = nullptr;  // the red line, drawn while armed

    Ball* ballLock() const { return _ballLock.Get(); }

    void Start() override;
    // Armed by the spawner with each new held ball, disarmed when the player lets go.
    void ArmOverLine(bool armed);
    bool OverLineArmed() const { return _overLineArmed; }
    // The target was reached: the next step, its lock ball, and a save 2 s later.
    void ChangeLockBall();

private:
    engine::Routine SaveLater();
    void FitLineToZone();

    engine::Ref<Ball> _ballLock;
    bool _overLineArmed = false;
};
