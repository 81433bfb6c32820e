#pragma once
// Camera: the orthographic view of the world. It looks down the z axis from its object's position;
// `orthographicSize` is half the visible height in world units, and the width follows from the
// screen's 9:18 aspect. Screen points are viewport pixels with the origin at the bottom-left; their
// z is the distance in front of the camera.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Camera : public MonoBehaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x314D79);

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Output pixels per world unit on a viewport `viewportHeight` pixels tall.
    float PixelsPerUnit(int viewportHeight) const;

    // The enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
