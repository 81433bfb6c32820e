#include "game/play/ItemSpawner.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/balls/NumberLabel.h"
#include "game/foundation/Yielders.h"
#include "game/play/Ball.h"
#include "game/play/BallItemControl.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GameManager.h"
#include "game/play/GamePanel.h"
#include "game/play/InputController.h"
#include "game/play/InputListener.h"
#include "game/play/NextBallPreview.h"
#include "game/play/PlayEvents.h"

namespace {
constexpr float kRestoredGravityScale = 1.7f;
constexpr float kLockBallScale = 0.25f;
constexpr uint32_t kFirstBall = 8;

void HoldAtDropPoint(engine::GameObject* ball) {
    if (InputController* controller = InputController::Instance()) controller->UpdateTarget(ball);
}
}  // namespace

void ItemSpawner::Start() {
    chance = 0;  // red-envelope balls come only with a remote document
    _releaseToken = InputListener::OnRelease.Subscribe([this] { OnNeedToSpawnNewItem(); });
    StartCoroutine(FirstSpawn());
}

void ItemSpawner::OnDestroy() {
    if (_releaseToken) InputListener::OnRelease.Unsubscribe(_releaseToken);
}

Ball* ItemSpawner::Construct(uint32_t criteria, engine::Vec3 position, engine::Transform* under) {
    auto* item = _factory.ConstructItem(itemPath, {position.x, position.y}, criteria, under);
    Ball* ball = dynamic_cast<Ball*>(item);
    // A ball is placed without a trail (held, laid back from a saved field): its trail starts
    // where it is let go, never from where a pooled ball lay before or while it is aimed.
    if (engine::TrailRenderer* trail = ball ? ball->Trail() : nullptr) trail->SetEnabled(false);
    return ball;
}

engine::Routine ItemSpawner::FirstSpawn() {
    co_await Yielders::WaitForSeconds(0.2f);
    // A ball laid back where it was let go, just before the last run ended, falls clear of the
    // drop point before the first ball hangs there; at most the usual second after a drop.
    const float latest = engine::Time::time() + SPAWN_DELAY;
    auto clear = [this, latest] { return !DropPointTaken() || engine::Time::time() >= latest; };
    if (DropPointTaken()) co_await engine::WaitUntil(clear);
    _criteriaRangeToSpawn = GameManager::Instance()->GetCriteriaRangeToSpawn();
    FirstSpawnNewItem();
    _isFirstSpawn = false;
    if (!RestoreNextBall()) DrawNextBall();
}

void ItemSpawner::FirstSpawnNewItem() {
    const int32_t stored = engine::Prefs::GetInt("NewBall");
    uint32_t criteria = stored != 0 ? static_cast<uint32_t>(stored) : kFirstBall;
    // A stored number that is no ball of the kinds table (hand-edited, damaged) starts with the 8.
    if (stored != 0 && !IsBall(stored)) {
        engine::LogWarning("ItemSpawner: stored NewBall ", stored, " is no ball; holding an ", kFirstBall);
        criteria = kFirstBall;
    }
    Ball* ball = Construct(criteria, spawnPoint->position(), parent);
    newBall = ball->gameObject();
    _holding = true;
    HoldAtDropPoint(ball->gameObject());
    GameManager* manager = GameManager::Instance();
    manager->lineCanShow = true;
    manager->canPressed = true;
    manager->canProP = true;
    manager->SaveBallToLocal();
    BallItemControl::instance->SetValueJson();
    ArmOverLine();
}

void ItemSpawner::OnNeedToSpawnNewItem() {
    if (GameManager::Instance()->IsWin || !isRelease) return;
    const bool booster = GamePanel::instance && GamePanel::instance->isPropball;
    SpawnNewItemWithDelay(booster ? BOOSTER_SPAWN_DELAY : SPAWN_DELAY);
}

void ItemSpawner::SpawnNewItemWithDelay(float d) {
    if (!_isSpawnRunning) StartCoroutine(SpawnAfter(d));
}

engine::Routine ItemSpawner::SpawnAfter(float d) {
    _isSpawnRunning = true;
    co_await Yielders::WaitForSeconds(d);
    SpawnNewItem();
    _isSpawnRunning = false;
}

void ItemSpawner::SpawnNewItem() {
    if (!isRelease) return;
    // The previous ball never fell into the box: the box is full. The new ball comes regardless.
    if (IsStillInTheBox(newBall.Get()) && newBall->transform()->localPosition().y > DEFEAT_HEIGHT && GamePanel::instance)
        GamePanel::instance->OpenDefeatPanel();
    if (!_nextBall.criteria) DrawNextBall();
    const NextBall coming = _nextBall;
    DrawNextBall();
    // Every ball the player drops brings the next one: a step of the super panel's first task.
    PlayEvents::ballDropped.Invoke();

    Ball* ball = Construct(coming.criteria, spawnPoint->position(), parent);
    newBall = ball->gameObject();
    _holding = true;
    ball->collisionHandler->isCollistion = true;
    GameManager* manager = GameManager::Instance();
    if (coming.isHbBall) {
        manager->canProP = false;
        ball->hBBall->gameObject()->SetActive(true);
        ball->Picture()->SetLocalScale({RED_ENVELOPE_SCALE, RED_ENVELOPE_SCALE, 0});
    } else {
        if (GamePanel::instance) GamePanel::instance->isPropball = false;
        manager->canProP = true;
    }
    ball->label->gameObject()->SetActive(true);
    HoldAtDropPoint(ball->gameObject());
    manager->SaveBallToLocal();
    manager->lineCanShow = true;
    manager->canPressed = true;
    ArmOverLine();
    StartCoroutine(SaveFieldLater());
}

void ItemSpawner::DrawNextBall() {
    _criteriaRangeToSpawn = GameManager::Instance()->GetCriteriaRangeToSpawn();
    _nextBall.criteria = GetRandomItemCriteria();
    _nextBall.isHbBall = engine::Random::Range(0, 100) < chance;
    engine::Prefs::SetInt(NEXT_BALL_KEY, static_cast<int32_t>(_nextBall.criteria));
    engine::Prefs::SetString(NEXT_HB_BALL_KEY, _nextBall.isHbBall ? "True" : "");
    if (preview) preview->Show(_nextBall.criteria, _nextBall.isHbBall);
}

bool ItemSpawner::RestoreNextBall() {
    const int32_t stored = engine::Prefs::GetInt(NEXT_BALL_KEY);
    if (stored == 0) return false;  // a new game: nothing drawn yet
    if (!IsBall(stored)) {
        engine::LogWarning("ItemSpawner: stored NextBall ", stored, " is no ball; drawing the next ball afresh");
        return false;
    }
    _nextBall = {static_cast<uint32_t>(stored), engine::Prefs::GetString(NEXT_HB_BALL_KEY) == "True"};
    if (preview) preview->Show(_nextBall.criteria, _nextBall.isHbBall);
    return true;
}

// A number of the kinds table: a power of two from 2 up to the table's highest.
bool ItemSpawner::IsBall(int64_t criteria) const {
    const uint32_t top = GameManager::Instance()->dataBase.ballData->GetMaxCriteriaAvailable();
    return criteria >= 2 && criteria <= top && std::popcount(static_cast<uint64_t>(criteria)) == 1;
}

Ball* ItemSpawner::HeldBall() const { return _holding && newBall ? newBall->GetComponent<Ball>() : nullptr; }

void ItemSpawner::LetGo() {
    if (!_holding) return;
    _holding = false;
    if (BallItemControl* field = BallItemControl::instance.Get()) field->PlayMovesOn();
    engine::Prefs::SetInt("NewBall", 0);  // nothing in the hand: the next start holds an 8, as a new game does
    if (BallItemControl* field = BallItemControl::instance.Get()) field->WriteField();
}

void ItemSpawner::ArmOverLine() {
    if (GameFieldManager* field = GameFieldManager::Instance()) field->ArmOverLine(true);
}

bool ItemSpawner::DropPointTaken() const {
    for (const engine::Transform* child : parent->children())
        if (child->gameObject()->activeInHierarchy() && child->localPosition().y > DEFEAT_HEIGHT) return true;
    return false;
}

// A ball merged away waits in the pool, and one that made the target flies out of the physics to
// the target's place: neither lies in the box any more, wherever it is now.
bool ItemSpawner::IsStillInTheBox(const engine::GameObject* ball) const {
    if (!ball || !ball->activeInHierarchy() || ball->transform()->parent() != parent) return false;
    const Ball* item = ball->GetComponent<Ball>();
    const engine::Rigidbody2D* body = item && item->collisionHandler ? item->collisionHandler->myBody : nullptr;
    return body && body->simulated();
}

engine::Routine ItemSpawner::SaveFieldLater() {
    co_await Yielders::WaitForSeconds(1);
    if (BallItemControl* saver = BallItemControl::instance.Get()) {
        saver->SetValueJson();
        saver->SetBallCollder();
    }
}

uint32_t ItemSpawner::GetRandomItemCriteria() {
    GameFieldManager* field = GameFieldManager::Instance();
    Ball* lock = field ? field->ballLock() : nullptr;
    const uint32_t target = lock && lock->Data() ? lock->Data()->Criteria() : 0;
    // The window only ever moves up while the scene runs.
    if (target > 8000) i = std::max(i, 2);
    else if (target > 3000) i = std::max(i, 1);

    _criteriaRangeToSpawn = GameManager::Instance()->GetCriteriaRangeToSpawn();
    int n = 1;
    if (!_isFirstSpawn) {
        const auto at = std::find(_criteriaRangeToSpawn.begin(), _criteriaRangeToSpawn.end(), _maxSpawnedCriteria);
        n = at == _criteriaRangeToSpawn.end() ? 0 : static_cast<int>(at - _criteriaRangeToSpawn.begin()) + 1;
    }
    const int k = n <= 1 ? 0 : engine::Random::Range(0, n);
    return _criteriaRangeToSpawn[static_cast<size_t>(k)];
}

void ItemSpawner::UpdateMaxSpawnedCriteria(uint32_t criteria) {
    const int32_t count = GameManager::Instance()->RangeToSpawnCount();
    // Saved balls may merge before the first range is fetched: nothing to compare against yet.
    if (count < 1 || _criteriaRangeToSpawn.size() < static_cast<size_t>(count)) return;
    if (criteria > _maxSpawnedCriteria && criteria <= _criteriaRangeToSpawn[static_cast<size_t>(count - 1)])
        _maxSpawnedCriteria = criteria;
}

Ball* ItemSpawner::SpawnOldItem(uint32_t criteria, engine::Vec3 position, bool) {
    Ball* ball = Construct(criteria, position, parent);
    ball->collisionHandler->myBody->SetGravityScale(kRestoredGravityScale);
    ball->collisionHandler->isCollistion = false;
    HoldAtDropPoint(ball->gameObject());
    return ball;
}

Ball* ItemSpawner::SpawnBallLock(engine::Vec3 position) {
    GameManager* manager = GameManager::Instance();
    const int64_t step = std::clamp<int64_t>(int64_t{manager->addlevel} + 7, 0, INT32_MAX);
    const uint32_t criteria = manager->dataBase.ballData->GetData(static_cast<int32_t>(step)).criteria;
    Ball* ball = Construct(criteria, position, lockParent);
    ball->SwitchPhysics(false);
    ball->Picture()->SetLocalScale({kLockBallScale, kLockBallScale, 0});
    ball->SetLineRendererActive(false);
    return ball;
}

engine::Routine ItemSpawner::Destory10tBall() {
    Ball* held = newBall ? newBall->GetComponent<Ball>() : nullptr;
    if (!held || !held->Is10tBall()) co_return;
    co_await Yielders::WaitForSeconds(2);
    if (newBall) engine::Object::Destroy(newBall.Get());
    if (GamePanel::instance) GamePanel::instance->isPropball = false;
}
