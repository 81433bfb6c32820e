/*
 * Sits between the physics callbacks and the ball. Solid contacts are passed to the matchable item
 * on entry and again while they last, so a pair refused at first can still merge later. Contact
 * with the over line is timed separately and can end the game, and the end of a solid contact
 * drives vibration. The remaining methods switch or steer the body.
 */
#include "game/play/CollisionHandlerGeneric.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/host/BrevantUtility.h"
#include "game/play/GameFieldManager.h"
#include "game/play/GamePanel.h"
#include "game/play/InputController.h"
#include "game/play/ItemSpawner.h"
#include "game/play/MatchableItemGeneric.h"

template <class T>
void CollisionHandlerGeneric<T>::SwitchPhysics(bool state) {
    if (!myBody) return;
    myBody->SetIsKinematic(!state);
    myBody->SetGravityScale(state ? gravityScale : 0);
    // Clears leftover speed in both directions, so a ball neither drifts while held nor starts its
    // fall with old motion.
    myBody->SetVelocity({0, 0});
}

template <class T>
void CollisionHandlerGeneric<T>::SwitchPhysicsSimulation(bool state) {
    // Changes gravity alone: body type and current velocity stay, unlike in SwitchPhysics.
    if (myBody) myBody->SetGravityScale(state ? gravityScale : 0);
}

template <class T>
void CollisionHandlerGeneric<T>::MoveToPosition(engine::Vec3 initialBodyPosition, engine::Vec3 newPositionOffset) {
    if (!myBody) return;
    // The distance still to go, so speed drops as the body nears its target. From a start of 1
    // with offset 0.5 and the body at 1.2, it is 0.3.
    const float chase = initialBodyPosition.x + newPositionOffset.x - myBody->position().x;
    myBody->SetVelocity({chase * InputController::Sensitivity() * engine::Time::fixedDeltaTime(), 0});
}

template <class T>
void CollisionHandlerGeneric<T>::OnCollisionEnter2D(engine::Collision2D& collision) {
    ProcessCollision(collision);
}

template <class T>
void CollisionHandlerGeneric<T>::OnCollisionStay2D(engine::Collision2D& collision) {
    ProcessCollision(collision);
}

template <class T>
void CollisionHandlerGeneric<T>::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->gameObject()->name() == OVER_LINE) _againstOverLineSince = engine::Time::time();
}

// A ball bounced up by a merge or falling through touches the line for a moment; a ball that
// stays a whole second lies on a pile that has reached the top. The held ball hangs there.
template <class T>
void CollisionHandlerGeneric<T>::OnTriggerStay2D(engine::Collider2D* other) {
    if (other->gameObject()->name() != OVER_LINE) return;
    const float now = engine::Time::time();
    // A negative mark means no contact is being timed. Without this, a stay with no recorded entry
    // at time 5 would count as 6 seconds.
    if (_againstOverLineSince < 0) _againstOverLineSince = now;
    if (now - _againstOverLineSince < GameFieldManager::OVER_LINE_SECONDS) return;
    const GameFieldManager* field = GameFieldManager::Instance();
    if (!field || !field->OverLineArmed() || IsHeldBall()) return;
    // Opening the panel again while it is open changes nothing.
    if (GamePanel::instance) GamePanel::instance->OpenDefeatPanel();
}

template <class T>
void CollisionHandlerGeneric<T>::OnTriggerExit2D(engine::Collider2D* other) {
    if (other->gameObject()->name() == OVER_LINE) _againstOverLineSince = -1;
}

template <class T>
bool CollisionHandlerGeneric<T>::IsHeldBall() const {
    const ItemSpawner* spawner = ItemSpawner::Instance();
    return spawner && spawner->newBall.Get() == gameObject();
}

template <class T>
void CollisionHandlerGeneric<T>::OnCollisionExit2D(engine::Collision2D& collision) {
    if (!isCollistion || collision.collider()->gameObject()->name() == FRAMES) return;
    ++collistionIndex;
    // Each counted exit weakens the shake by 10, starting with the first. A baseIndex of 35 gives
    // 25, 15 and 5, then nothing is sent.
    const int32_t strength = baseIndex - 10 * collistionIndex;
    if (strength > 0) BrevantUtility::SendShakeEvent(std::to_string(strength));
}

template <class T>
void CollisionHandlerGeneric<T>::ProcessCollision(engine::Collision2D& other) {
    IMatchableItem<T>* item = nullptr;
    // Both checks are needed, because a matching tag alone makes TryGetIMatchable answer true even
    // when the object has no matchable component.
    if (_matchable && TryGetIMatchable(other, item) && item) _matchable->OnCollisionDetected(item);
}

template <class T>
bool CollisionHandlerGeneric<T>::TryGetIMatchable(engine::Collision2D& other, IMatchableItem<T>*& otherMatchable) const {
    engine::GameObject* body = other.gameObject();
    otherMatchable = nullptr;
    if (!body->CompareTag(Constants::TagsNames::GetTag(comparingTag))) return false;
    otherMatchable = body->GetComponent<IMatchableItem<T>>();
    return true;
}

// The template bodies live in this source file, so another key type needs its own instantiation
// here or it will not link.
template class CollisionHandlerGeneric<uint32_t>;
