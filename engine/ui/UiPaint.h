#pragma once
// UiPaint: what the canvas walk hands each graphic it draws: the output, how screen pixels and
// canvas units map onto it, the opacity of the fade groups above, the clip of the masks above,
// and the press feedback of a button above (a scale about a screen point).
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

struct UiPaint {
    IGraphics* graphics = nullptr;
    float toOutput = 1;     // output pixels per screen pixel
    float canvasScale = 1;  // output pixels per canvas unit
    float alpha = 1;
    std::optional<PixelRect> clip;
    float zoom = 1;  // screen point p is drawn at p * zoom + shift
    Vec2 shift{};

    // A world point of the overlay (screen pixels, y up) in output pixels (y down).
    Vec2 ToOutput(Vec3 world) const {
        const float x = world.x * zoom + shift.x, y = world.y * zoom + shift.y;
        return {x * toOutput, static_cast<float>(graphics->height()) - y * toOutput};
    }
    // Scales everything drawn from here on by k about the screen point `center`.
    void ZoomAbout(Vec2 center, float k) {
        shift = shift + center * ((1 - k) * zoom);
        zoom *= k;
    }
};

}  // namespace engine
