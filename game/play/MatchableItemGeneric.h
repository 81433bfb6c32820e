#pragma once
// MatchableItemGeneric<T>: the base of every ball. It owns the item's kind record, knows its
// picture, number label and the three booster markers, spawns the merge and win effects from the
// entity pool, and turns a contact reported by its collision handler into one of the three merges
// (equal numbers, a colour ball, a red-envelope pair) or none. Two items are equal when their
// criteria are equal. The game uses T = uint32_t only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/balls/IMatchableItem.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class NumberLabel;

template <class T>
class MatchableItemGeneric : public engine::MonoBehaviour, public IMatchableItem<T> {
public:
    std::string matchVfxPath = "Prefabs/CFX2_RockHit";
    std::string winVfxPath = "Prefabs/CFX_MagicPoof";
    NumberLabel* label = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the picture, on the picture child
    // Booster markers: the item is that kind of ball while the marker's object is active.
    engine::SpriteRenderer* colorBall = nullptr;
    engine::SpriteRenderer* t10Ball = nullptr;
    engine::SpriteRenderer* hBBall = nullptr;
    bool canMatch = true;
    // The colour of the kind before the last step up; tints the merge effect. Kept in the pool.
    engine::Color previousColor = engine::Color::white();

    void Awake() override;

    engine::Transform* transform() const override { return _transform; }
    IMatchableData<T>* Data() const override { return _data.get(); }
    bool CheckMatch(IMatchableItem<T>* matchableItem) const override;
    MatchableItemGeneric<T>* AsMatchableItem() override { return this; }
    bool Equals(const MatchableItemGeneric<T>* other) const;
    virtual void OnMatch3(IMatchableItem<T>* matchedObject) = 0;

    // The marker tests the merge rules read.
    bool IsColorBall() const { return MarkerActive(colorBall); }
    bool Is10tBall() const { return MarkerActive(t10Ball); }
    bool IsHbBall() const { return MarkerActive(hBBall); }

    // Sets the picture node's local scale to (scale.x, scale.y, 0).
    void UpdateLocalScale(engine::Vec2 scale);
    engine::GameObject* SpawnVfx(const std::string& vfxPath);
    // The merge effect at `pos`, scaled by `fxScale` and tinted by previousColor.
    void SpawnMatchVfx(engine::Vec3 fxScale, engine::Vec3 pos);
    void SpawnWinVfx();

    // Every contact with another item, from the collision handler: which merge, if any, starts.
    void OnCollisionDetected(IMatchableItem<T>* other);

protected:
    void SetData(std::unique_ptr<IMatchableData<T>> data) { _data = std::move(data); }
    void InitializeComponents();

    engine::Transform* _spriteNode = nullptr;

private:
    static bool MarkerActive(const engine::SpriteRenderer* marker);

    engine::Transform* _transform = nullptr;
    std::unique_ptr<IMatchableData<T>> _data;
};

template <class T>
bool operator==(const MatchableItemGeneric<T>& item1, const MatchableItemGeneric<T>& item2) {
    return item1.Data() && item2.Data() && item1.Data()->Criteria() == item2.Data()->Criteria();
}

extern template class MatchableItemGeneric<uint32_t>;
