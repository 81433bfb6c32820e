#pragma once
// CollisionHandlerGeneric<T>: sits next to a ball's rigid body. It switches the ball's physics
// between hanging, falling and frozen, moves the held ball sideways while the player drags, turns
// every contact with another item into a merge check on its own item, opens the defeat panel
// once the ball has stayed against the armed over-line for a second on end (unless it is the
// held ball), and asks the host for a few short vibrations as a freshly dropped ball bounces (40,
// 30, 20, 10, then none for the rest of the ball's life).
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/balls/IMatchableItem.h"
#include "game/balls/TagsNames.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
}  // namespace engine
template <class T>
class MatchableItemGeneric;

template <class T>
class CollisionHandlerGeneric : public engine::MonoBehaviour {
public:
    // Objects named so take part in the contact rules.
    static constexpr const char* OVER_LINE = "OverLine";
    static constexpr const char* FRAMES = "Frames";
    // The layer of the box's walls and floor (FRAMES). A ball's contacts with them start no merge
    // and never vibrate, so a ball's collider does not report them (its callback layers).
    static constexpr int FRAMES_LAYER = 8;

    Constants::TagsNames::Tags comparingTag = Constants::TagsNames::Tags::Ball;
    float gravityScale = 2;
    engine::Rigidbody2D* myBody = nullptr;
    int32_t collistionIndex = 0;  // counted contact ends; never reset
    bool isCollistion = true;     // contact ends are counted and vibrate
    int32_t baseIndex = 50;       // vibration strength of the first counted end, plus 10

    void Initialize(MatchableItemGeneric<T>* matchable) { _matchable = matchable; }

    // Off: kinematic, no gravity. On: dynamic with gravityScale. Either way the velocity is zeroed.
    void SwitchPhysics(bool state);
    // Only the gravity: a new ball hangs where it is made.
    void SwitchPhysicsSimulation(bool state);
    // Chases initialBodyPosition.x + newPositionOffset.x sideways; the vertical speed is always 0.
    void MoveToPosition(engine::Vec3 initialBodyPosition, engine::Vec3 newPositionOffset);

    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
    // The over-line is a trigger: entering it starts the ball's time against it, leaving ends it.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void ProcessCollision(engine::Collision2D& other);
    // True when the other body's object carries the compared tag; `otherMatchable` is then its
    // item, which may be none.
    bool TryGetIMatchable(engine::Collision2D& other, IMatchableItem<T>*& otherMatchable) const;

private:
    bool IsHeldBall() const;

    MatchableItemGeneric<T>* _matchable = nullptr;
    float _againstOverLineSince = -1;  // game time the current stay against the over-line began
};

extern template class CollisionHandlerGeneric<uint32_t>;
