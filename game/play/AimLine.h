#pragma once
// AimLine: while the held ball's aim line is shown, it runs from the ball straight down to where
// the ball would first touch a ball or the floor if let go now (the ball's own circle cast down),
// never past it. The over-line and triggers are not in its way: the ball falls through the one
// and is not stopped by the other.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class LineRenderer;
}
class Ball;

class AimLine : public engine::MonoBehaviour {
public:
    static constexpr float MAX_LENGTH = 14;  // from the drop point past the floor at any ball size

    engine::LineRenderer* line = nullptr;
    Ball* ball = nullptr;

    // Lays the line from the ball down to its landing contact.
    void Place();

    void LateUpdate() override;
};
