#include "game/play/GameFieldManager.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Yielders.h"
#include "game/play/Ball.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameManager.h"
#include "game/play/ItemSpawner.h"

void GameFieldManager::Start() { _ballLock = ItemSpawner::Instance()->SpawnBallLock(ballLockSpawnPoint->position()); }

void GameFieldManager::ArmOverLine(bool armed) {
    _overLineArmed = armed;
    if (!overLinePicture) return;
    if (armed) FitLineToZone();
    overLinePicture->SetActive(armed);
}

// The physics gives a box trigger a thin skin around its size: the line is drawn over the
// trigger's own bounds, so what the player sees touching the line is what ends the game.
void GameFieldManager::FitLineToZone() {
    const auto* zone = overLine ? overLine->GetComponent<engine::BoxCollider2D>() : nullptr;
    const auto* renderer = overLinePicture->GetComponent<engine::SpriteRenderer>();
    if (!zone || !renderer || !renderer->sprite) return;
    const engine::Rect bounds = zone->bounds();
    const engine::Vec2 sprite = renderer->sprite->worldSize();
    engine::Transform* picture = overLinePicture->transform();
    const engine::Vec3 parentScale = picture->parent() ? picture->parent()->lossyScale() : engine::Vec3{1, 1, 1};
    if (bounds.width <= 0 || sprite.x <= 0 || sprite.y <= 0 || parentScale.x == 0 || parentScale.y == 0) return;
    const engine::Vec2 centre = bounds.center();
    picture->SetPosition({centre.x, centre.y, picture->position().z});
    picture->SetLocalScale({bounds.width / sprite.x / parentScale.x, bounds.height / sprite.y / parentScale.y, 1});
}

void GameFieldManager::ChangeLockBall() {
    ItemSpawner* spawner = ItemSpawner::Instance();
    GameManager::Instance()->addlevel += 1;
    if (_ballLock) _ballLock->gameObject()->SetActive(false);
    _ballLock = spawner->SpawnBallLock(ballLockSpawnPoint->position());
    // The old lock ball is the first child; the new one was added after it.
    engine::Transform* lockParent = spawner->lockParent;
    if (lockParent->childCount() > 0 && lockParent->GetChild(0) != _ballLock->transform())
        engine::Object::Destroy(lockParent->GetChild(0)->gameObject());
    StartCoroutine(SaveLater());
}

engine::Routine GameFieldManager::SaveLater() {
    co_await Yielders::WaitForSeconds(2);
    GameManager::Instance()->SaveBallToLocal();
    if (BallItemControl::instance) BallItemControl::instance->SetValueJson();
}
