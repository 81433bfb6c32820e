#pragma once
// MatchableItemFactoryGeneric<T>: takes a ball from the entity pool and binds it to a criteria.
// A constructed item hangs where it is made (no gravity) under `parent`, and the over-line is
// shown again, since a new ball is about to be aimed.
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
