#pragma once
// Rotate: spins a decoration about its vertical axis at 100 degrees per second. The screen is
// flat, so the turn about y shows as the picture's width following the cosine of the angle
// (full, edge-on, mirrored, back); the x and z angles recorded when it is first enabled stay.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class Rotate : public engine::MonoBehaviour {
public:
    static constexpr float DEGREES_PER_SECOND = 100;

    void OnEnable() override;
    void Update() override;

    engine::Vec3 angle() const { return _angle; }

private:
    engine::Vec3 _angle;       // Euler angles in degrees
    engine::Vec3 _baseScale;   // the local scale at angle y = 0
    bool _recorded = false;
};
