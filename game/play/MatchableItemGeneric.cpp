/*
 * Decides what a touch between two balls becomes and spawns the effects that go with it. Awake
 * caches the transform and passes the item to its collision handler; contacts then arrive at
 * OnCollisionDetected, which calls at most one of OnMatch2, OnMatch3 and OnMatch. Effects come
 * from the entity pool through SpawnVfx, which needs the transform cached by Awake.
 */
#include "game/play/MatchableItemGeneric.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/balls/EntityPool.h"
#include "game/balls/ParticleSystemManager.h"
#include "game/play/CollisionHandlerGeneric.h"
#include "game/play/GameManager.h"

template <class T>
void MatchableItemGeneric<T>::Awake() {
    _transform = gameObject()->transform();
    InitializeComponents();
}

template <class T>
void MatchableItemGeneric<T>::InitializeComponents() {
    // The base class depends on T, so without `this->` the compiler would not look for
    // CollisionHandler there.
    if (CollisionHandlerGeneric<T>* handler = this->CollisionHandler()) handler->Initialize(this);
    if (spriteRenderer) _spriteNode = spriteRenderer->transform();
}

template <class T>
bool MatchableItemGeneric<T>::CheckMatch(IMatchableItem<T>* matchableItem) const {
    // A null item is passed on as null and Equals answers false, so callers need no check of their
    // own.
    return Equals(matchableItem ? matchableItem->AsMatchableItem() : nullptr);
}

template <class T>
bool MatchableItemGeneric<T>::Equals(const MatchableItemGeneric<T>* other) const {
    // The operator needs data on both sides: two items without data are not equal, and such an
    // item does not even equal itself.
    return other && *this == *other;
}

template <class T>
void MatchableItemGeneric<T>::UpdateLocalScale(engine::Vec2 scale) {
    if (_spriteNode) _spriteNode->SetLocalScale({scale.x, scale.y, 0});
}

template <class T>
engine::GameObject* MatchableItemGeneric<T>::SpawnVfx(const std::string& vfxPath) {
    return EntityPool::GetObjectFromPool(vfxPath, _transform->position(), 0, -1);
}

template <class T>
void MatchableItemGeneric<T>::SpawnMatchVfx(engine::Vec3 fxScale, engine::Vec3 pos) {
    engine::GameObject* effect = SpawnVfx(matchVfxPath);
    if (!effect) return;
    // SpawnVfx asked for the effect at this ball's position; the caller's `pos` replaces that, as
    // a local position.
    effect->transform()->SetLocalPosition(pos);
    if (auto* emitter = effect->GetComponent<engine::ParticleSystem>())
        emitter->main.scalingMode = engine::ParticleSystemScalingMode::Local;
    effect->transform()->SetLocalScale(fxScale);
    if (auto* manager = effect->GetComponent<ParticleSystemManager>()) manager->ChangeColor(previousColor);
}

template <class T>
void MatchableItemGeneric<T>::SpawnWinVfx() {
    SpawnVfx(winVfxPath);
}

// The first rule that applies decides. Both balls of a touching pair run this, each with the
// other as `other`; once one has started a merge the other's test refuses it.
template <class T>
void MatchableItemGeneric<T>::OnCollisionDetected(IMatchableItem<T>* other) {
    MatchableItemGeneric<T>* item = other ? other->AsMatchableItem() : nullptr;
    const GameManager* manager = GameManager::Instance();
    if (!item || !manager || manager->IsWin) return;
    // Tested before the 10t rule, so a colour ball merges with a 10t ball too, whatever the two
    // criteria. The marker goes off before OnMatch2 runs, so from then on IsColorBall is false and
    // the colour ball is spent once.
    if (item->IsColorBall() && !IsHbBall()) {
        item->colorBall->gameObject()->SetActive(false);
        this->OnMatch2(other);
        return;
    }
    if (item->Is10tBall() || Is10tBall()) return;
    // Two red envelopes merge even when their criteria differ. A red envelope touching a plain
    // ball passes this test by and is refused by the last one.
    if (item->IsHbBall() && IsHbBall()) {
        if (canMatch) OnMatch3(other);
        return;
    }
    if (CheckMatch(other) && canMatch && !IsHbBall() && !item->IsHbBall()) this->OnMatch(other);
}

template <class T>
bool MatchableItemGeneric<T>::MarkerActive(const engine::SpriteRenderer* marker) {
    // A ball that has no such marker object is simply not of that kind.
    return marker && marker->gameObject()->activeSelf();
}

template class MatchableItemGeneric<uint32_t>;
