#pragma once
// GameFieldManager: owns the target ("lock") ball shown at the top of the box, whose number is
// the current target, and the over-line across the top of the box that ends the game when a
// ball rests against it.
#include "engine/core/Ref.h"
#include "game/balls/Ball.h"
#include "game/foundation/SingletonBehaviourGeneric.h"

class GameFieldManager : public SingletonBehaviourGeneric<GameFieldManager> {
public:
    engine::Transform* ballLockSpawnPoint = nullptr;
    engine::GameObject* overLine = nullptr;

    Ball* ballLock() const { return _ballLock.Get(); }

    void Start() override;
    // The target was reached: the next step, its lock ball, and a save 2 s later.
    void ChangeLockBall();

private:
    engine::Routine SaveLater();

    engine::Ref<Ball> _ballLock;
};
