#pragma once
// MatchableItemFactoryGeneric<T>: takes a ball from the entity pool and binds it to a criteria.
// A constructed item hangs where it is made (no gravity) under `parent`. Arming the over-line is
// the spawner's business: only a new held ball arms it, not a restored or a target ball.
#include <string>

#include "engine/core/Math.h"
#include "game/balls/IMatchableItem.h"

namespace engine {
class Transform;
}

template <class T>
class MatchableItemFactoryGeneric {
public:
    // nullptr when the pool cannot make the template or it carries no item.
    IMatchableItem<T>* ConstructItem(const std::string& path, engine::Vec2 position, T criteria,
                                     engine::Transform* parent);
};
