/*
 * Rasterises shapes into RGBA bitmaps. A caller makes a blank sprite, then paints Distance
 * functions onto its bitmap one after another; each call reads back the pixels left by earlier
 * ones, so the order of calls is the stacking order.
 */
#include "game/scenes/SpritePaint.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Mathf::Clamp01;

namespace SpritePaint {

namespace {

// Red goes in the lowest byte and alpha in the highest; Unpack must mirror this layout.
uint32_t Pack(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Color Unpack(uint32_t px) {
    return {(px & 0xFF) / 255.f, (px >> 8 & 0xFF) / 255.f, (px >> 16 & 0xFF) / 255.f, (px >> 24) / 255.f};
}

}  // namespace

engine::Sprite Blank(int w, int h) {
    engine::Sprite s;
    s.bitmap.width = w;
    s.bitmap.height = h;
    s.bitmap.pixels.assign(static_cast<size_t>(w) * h, 0x00FFFFFFu);
    return s;
}

void Paint(engine::Bitmap& b, const Distance& shape, Color color) {
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Sampled at the pixel's centre: distance 0 gives half cover, -0.5 or less full cover,
            // 0.5 or more none.
            const float cover = Clamp01(0.5f - shape(x + 0.5f, y + 0.5f));
            if (cover <= 0) continue;
            uint32_t& px = b.pixels[static_cast<size_t>(y) * b.width + x];
            const Color under = Unpack(px);
            const float a = color.a * cover, outA = a + under.a * (1 - a);
            // Colours are stored without alpha multiplied in, hence the division by outA; over a
            // fully transparent pixel the result is just the new colour.
            auto mix = [&](float top, float bottom) { return outA > 0 ? (top * a + bottom * under.a * (1 - a)) / outA : 0.f; };
            px = Pack({mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
        }
}

Distance RoundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        // Measures from the nearest point of the rectangle shrunk by `radius`. Both sides must be
        // at least twice the radius, or std::clamp gets crossed bounds.
        const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
        return std::hypot(x - cx, y - cy) - radius;
    };
}

Distance Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

}  // namespace SpritePaint
