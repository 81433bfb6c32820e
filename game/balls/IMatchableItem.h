#pragma once
// IMatchableItem<T>: a scene object that carries a kind record, reports its contacts through a
// collision handler and can merge with an item of equal criteria.
#include "game/balls/IMatchableData.h"

namespace engine {
class Transform;
}
template <class T>
class CollisionHandlerGeneric;
template <class T>
class MatchableItemGeneric;

template <class T>
class IMatchableItem {
public:
    virtual ~IMatchableItem() = default;

    virtual engine::Transform* transform() const = 0;
    virtual CollisionHandlerGeneric<T>* CollisionHandler() const = 0;
    // The item's own kind record; nullptr while it is bound to none.
    virtual IMatchableData<T>* Data() const = 0;
    virtual bool CheckMatch(IMatchableItem<T>* matchableItem) const = 0;
    // The item as the ball base it is, asked on every contact of two balls (no cast needed).
    virtual MatchableItemGeneric<T>* AsMatchableItem() = 0;
    // The three merges: equal numbers, a colour ball, a red-envelope pair.
    virtual void OnMatch(IMatchableItem<T>* matchedObject) = 0;
    virtual void OnMatch2(IMatchableItem<T>* matchedObject) = 0;
    // Binds the item to `criteria`; 0 steps its current record to the next kind.
    virtual void UpdateData(T criteria) = 0;
};
