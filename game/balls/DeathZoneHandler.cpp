/*
 * Gives a tagged object that enters the zone, or its parent if it has one, back to EntityPool.
 */
#include "game/balls/DeathZoneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/balls/EntityPool.h"

void DeathZoneHandler::Awake() {
    if (!trigger) trigger = GetComponent<engine::Collider2D>();
}

void DeathZoneHandler::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other->gameObject();
    if (!object->CompareTag(Constants::TagsNames::GetTag(comparingTag))) return;
    // Climbs one level only; the pool then looks up the resulting object's name.
    engine::Transform* parent = object->transform()->parent();
    EntityPool::PushBackEntity(parent ? parent->gameObject() : object);
}
