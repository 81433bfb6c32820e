#pragma once
// WinEffect: the celebration of a reached target. It takes the win burst (golden stars, confetti
// and a soft glow behind the ball) from the entity pool at a world position, sized for a ball
// of the given picture scale, and plays the Win sound. The burst lives in world space: a ball
// that moves on leaves it behind. Anything that celebrates a win (the target-reached sequence,
// the game manager's win) plays it here, so every win looks and sounds the same.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class WinEffect {
public:
    WinEffect() = delete;

    static constexpr const char* VFX_PATH = "Prefabs/CFX_MagicPoof";

    // The burst at `position` (nullptr when the pool has none) and the Win sound.
    static engine::GameObject* Play(engine::Vec3 position, float ballScale = 1, const std::string& vfxPath = VFX_PATH);
};
