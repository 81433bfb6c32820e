/*
 * Draws two rounded frames pixel by pixel and registers a drawing function under each sprite name.
 * Frame turns the distances to an outer and an inner outline into coverage, which fades the
 * outside away and blends the rim into the inside colour.
 */
#include "game/rewards/CashOutSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

using engine::Color;

namespace {

constexpr int kSize = 128;
constexpr float kRadius = 28;

// Red lands in the lowest byte and alpha in the highest. Clamping keeps each channel within its 8
// bits; 0.5 becomes 128.
uint32_t Pack(Color c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(engine::Mathf::Clamp01(v) * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Distance from a pixel centre to a rounded square inset by `inset`, negative inside.
float RoundSquare(float x, float y, float inset) {
    // Clamping finds the nearest point of the square spanned by the corner centres. With inset 1
    // that square runs from 29 to 99, so the point (0.5, 64.5) is 28.5 away from it and the result
    // is 0.5.
    const float lo = inset + kRadius, hi = kSize - inset - kRadius;
    const float cx = std::clamp(x, lo, hi), cy = std::clamp(y, lo, hi);
    return std::hypot(x - cx, y - cy) - kRadius;
}

engine::Sprite Frame(Color rim, Color inside, float rimWidth) {
    engine::Sprite sprite;
    sprite.bitmap.width = sprite.bitmap.height = kSize;
    sprite.bitmap.pixels.resize(static_cast<size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Coverage ramps over one pixel to smooth the edge: 0 at half a pixel outside, 0.5 on
            // the outline, 1 at half a pixel inside.
            const float outer = engine::Mathf::Clamp01(0.5f - RoundSquare(px, py, 1));
            const float inner = engine::Mathf::Clamp01(0.5f - RoundSquare(px, py, 1 + rimWidth));
            Color c = Color::Lerp(rim, inside, inner);
            c.a *= outer;
            sprite.bitmap.pixels[static_cast<size_t>(y) * kSize + x] = Pack(c);
        }
    // The border is 36, which just holds the wider rim's inner corner: inset 1 + 7 plus radius 28.
    // A larger rim or radius needs a larger border to keep the curve out of the stretched middle.
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = kRadius + 8;
    return sprite;
}

}  // namespace

void CashOutSprites::Register() {
    engine::Sprites::Register(AMOUNT_FRAME, [] { return Frame(Color::Hex(0xC9C1B6), Color::white(), 3); });
    engine::Sprites::Register(AMOUNT_FRAME_ON, [] { return Frame(Color::Hex(0xFF8A3D), Color::Hex(0xFFF1CC), 7); });
}
