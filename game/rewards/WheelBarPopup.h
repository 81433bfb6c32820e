#pragma once
// WheelBarPopup: what a lucky-wheel bar shows for a win. The popup (its amount above the wheel's
// centre and the picture under it) is shown, the picture swells to full size over a second,
// waits a second and flies onto the bar over another; when it lands, or when the bar is switched
// off first, the popup is put away: the picture shrunk to nothing back at the popup's centre,
// the popup and its amount hidden.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class MonoBehaviour;
class Text;
}  // namespace engine

struct WheelBarPopup {
    engine::GameObject* ui = nullptr;
    engine::GameObject* flyer = nullptr;  // the picture that flies onto the bar
    engine::Text* amount = nullptr;
    engine::Vec3 flyTo;  // the bar, seen from the popup

    // Shows the popup; its flight runs on `bar` and ends with the bar.
    void Show(engine::MonoBehaviour* bar) const;
    void PutAway() const;
};
