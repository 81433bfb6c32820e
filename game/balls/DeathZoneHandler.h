#pragma once
// DeathZoneHandler: a trigger zone below the field. A tagged object that falls into it is taken
// out of play and given back to the entity pool: for a ball, whose collider sits on its picture
// child, that is the ball's root. It does not end the game.
#include "engine/core/MonoBehaviour.h"
#include "game/balls/TagsNames.h"

namespace engine {
class Collider2D;
}

class DeathZoneHandler : public engine::MonoBehaviour {
public:
    engine::Collider2D* trigger = nullptr;  // the zone's own collider when left empty
    Constants::TagsNames::Tags comparingTag = Constants::TagsNames::Tags::Ball;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
