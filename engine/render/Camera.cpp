/*
 * Maps between screen pixels and world units with one scale for both axes, measured from the
 * object's position at the viewport's centre, and keeps the shared list of enabled cameras that
 * main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::PixelsPerUnit(int viewportHeight) const {
    return static_cast<float>(viewportHeight) / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // With a height of 2160 and a half height of 5 the scale is 216 pixels per unit, so x = 756 on
    // a 1080 wide screen is (756 - 540) / 216 = 1 unit right of the eye.
    const float unitsPerPixel = 1 / PixelsPerUnit(Screen::height());
    const Vec3 eye = transform()->position();
    return {eye.x + (screen.x - Screen::width() * 0.5f) * unitsPerPixel,
            eye.y + (screen.y - Screen::height() * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float ppu = PixelsPerUnit(Screen::height());
    const Vec3 eye = transform()->position();
    return {(world.x - eye.x) * ppu + Screen::width() * 0.5f, (world.y - eye.y) * ppu + Screen::height() * 0.5f,
            world.z - eye.z};
}

Camera* Camera::main() {
    const auto& cameras = Enabled();
    auto tagged = std::find_if(cameras.begin(), cameras.end(),
                               [](const Camera* c) { return c->gameObject()->CompareTag("MainCamera"); });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Enabled().push_back(this); }
// A camera enabled again joins the back of the list, so it can lose its turn as the untagged
// fallback.
void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
