/*
 * Swaps the target ball when its number is reached and holds the armed flag of the over-line. The
 * swap happens at once, while a routine stores the step and the field later.
 */
#include "game/gameflow/GameFieldManager.h"

#include "game/balls/Ball.h"
#include "game/foundation/Yielders.h"
#include "game/gameflow/BallItemControl.h"
#include "game/gameflow/GameManager.h"
#include "game/gameflow/ItemSpawner.h"

void GameFieldManager::Start() { _ballLock = ItemSpawner::Instance()->SpawnBallLock(ballLockSpawnPoint->position()); }

void GameFieldManager::ArmOverLine(bool armed) {
    _overLineArmed = armed;
    if (overLinePicture) overLinePicture->SetActive(armed);
}

void GameFieldManager::ChangeLockBall() {
    ItemSpawner* spawner = ItemSpawner::Instance();
    // Moves one step from pending to done: 3 with 1 pending and 4 with 0 both store 4.
    GameManager::Instance()->addlevel += 1;
    if (_ballLock) _ballLock->gameObject()->SetActive(false);
    _ballLock = spawner->SpawnBallLock(ballLockSpawnPoint->position());
    // The old lock ball is the first child; the new one was added after it.
    engine::Transform* lockParent = spawner->lockParent;
    // If the new ball is itself the first child, there is no old one to destroy.
    if (lockParent->childCount() > 0 && lockParent->GetChild(0) != _ballLock->transform())
        engine::Object::Destroy(lockParent->GetChild(0)->gameObject());
    StartCoroutine(SaveLater());
}

engine::Routine GameFieldManager::SaveLater() {
    co_await Yielders::WaitForSeconds(2);
    GameManager::Instance()->SaveBallToLocal();
    if (BallItemControl::instance) BallItemControl::instance->SetValueJson();
}
