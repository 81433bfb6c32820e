/*
 * Turns a pooled template into a placed item: position first, then criteria, then physics off, and
 * the parent last.
 */
#include "game/play/MatchableItemFactoryGeneric.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/balls/EntityPool.h"
#include "game/play/CollisionHandlerGeneric.h"

template <class T>
IMatchableItem<T>* MatchableItemFactoryGeneric<T>::ConstructItem(const std::string& path, engine::Vec2 position,
                                                                 T criteria, engine::Transform* parent) {
    engine::GameObject* entity = EntityPool::GetObjectFromPool(path);
    if (!entity) return nullptr;
    entity->transform()->SetPosition({position.x, position.y, 0});
    auto* item = entity->GetComponent<IMatchableItem<T>>();
    if (!item) {
        engine::LogWarning("MatchableItemFactory: template ", path, " carries no matchable item");
        return nullptr;
    }
    item->UpdateData(criteria);
    // An item without a collision handler is still a good result; only the physics switch is
    // skipped for it.
    if (CollisionHandlerGeneric<T>* handler = item->CollisionHandler()) handler->SwitchPhysicsSimulation(false);
    item->transform()->SetParent(parent, true);
    return item;
}

// The template's body lives in this .cpp, so callers link only against the instantiation made
// here; another T needs its own line.
template class MatchableItemFactoryGeneric<uint32_t>;
