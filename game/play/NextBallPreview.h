#pragma once
// NextBallPreview: shows the ball that comes next, small, beside the held one. It holds one ball
// of its own, out of the physics world (it touches nothing and is never saved with the field),
// drawn at a fixed small size with its number, and with its red envelope when it carries one.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/play/MatchableItemFactoryGeneric.h"

class Ball;

class NextBallPreview : public engine::MonoBehaviour {
public:
    static constexpr float PREVIEW_SCALE = 0.2f;  // the picture's scale (the target ball's is 0.25)

    std::string itemPath = "Prefabs/Ball";

    // Shows `criteria` (with its red envelope when `isHbBall`) at this object's place.
    void Show(uint32_t criteria, bool isHbBall);
    // The ball shown; nullptr before the first Show.
    Ball* shown() const { return _ball.Get(); }

private:
    MatchableItemFactoryGeneric<uint32_t> _factory;
    engine::Ref<Ball> _ball;
};
