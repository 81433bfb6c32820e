#pragma once
// Animator: a looping pulse of the object's local scale, for buttons that call for attention:
// scale = the scale it had when enabled × (1 + amplitude × sin(2π t / period)), on scaled time.
// Disabling it puts that scale back; enabling it starts the pulse again from there.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Animator : public MonoBehaviour {
public:
    float period = 1;        // seconds per pulse
    float amplitude = 0.1f;  // fraction of the scale

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Vec3 _baseScale{1, 1, 1};
    float _time = 0;
};

}  // namespace engine
