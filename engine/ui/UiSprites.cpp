/*
 * Paints the widget pictures into bitmaps at run time from signed distances to simple shapes. Each
 * maker starts from a blank bitmap and lays its shapes down back to front through one shared fill,
 * which softens the edges and blends over what is already there. Registration hands the makers to
 * the sprite registry by name, and a static flag turns repeat calls into no-ops.
 */
#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

uint32_t Pack(Color c) {
    // Clamping comes first so that no channel spills into its neighbour when shifted; 0.5 becomes
    // 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Paints `color` over the pixels with the coverage given by a signed distance (negative inside).
void Fill(Bitmap& b, const std::function<float(float, float)>& distance, Color color) {
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Sampled at the pixel's centre: distance 0 covers half, -0.5 or less covers fully and
            // 0.5 or more not at all, so an edge is a ramp one pixel wide.
            const float cover = Mathf::Clamp01(0.5f - distance(x + 0.5f, y + 0.5f));
            if (cover <= 0) continue;
            uint32_t& px = b.pixels[static_cast<size_t>(y) * b.width + x];
            const Color under{(px & 0xFF) / 255.f, (px >> 8 & 0xFF) / 255.f, (px >> 16 & 0xFF) / 255.f, (px >> 24) / 255.f};
            // Stored colours are not premultiplied by alpha, so the mix weighs both layers and
            // divides by the resulting alpha; the zero test keeps a fully transparent result from
            // dividing by zero.
            const float a = color.a * cover, outA = a + under.a * (1 - a);
            auto mix = [&](float top, float bottom) { return outA > 0 ? (top * a + bottom * under.a * (1 - a)) / outA : 0.f; };
            px = Pack({mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
        }
}

Bitmap Blank(int w, int h) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels.assign(static_cast<size_t>(w) * h, 0x00FFFFFFu);
    return b;
}

// Measures to the rectangle shrunk by the radius, then takes the radius off. Both sides must be at
// least twice the radius, or std::clamp gets crossed bounds; the switch track, 76 high with radius
// 38, just meets this.
float RoundRect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    return std::hypot(x - cx, y - cy) - radius;
}

float Disc(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Segment(float x, float y, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 ab = b - a, ap = Vec2{x, y} - a;
    // Clamping t rounds the ends of the stroke; a and b must differ, as the squared length is the
    // divisor.
    const float t = Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
    return Vec2::Distance({x, y}, a + ab * t) - halfWidth;
}

Sprite Switch(bool on) {
    Sprite s;
    s.bitmap = Blank(160, 80);
    const Color track = on ? Color::Hex(0x3CC864) : Color::Hex(0xC8C8CC);
    Fill(s.bitmap, [](float x, float y) { return RoundRect(x, y, 2, 2, 158, 78, 38); }, track);
    const float knobX = on ? 120.f : 40.f;
    Fill(s.bitmap, [&](float x, float y) { return Disc(x, y, knobX, 42, 32); }, {0, 0, 0, 0.18f});
    Fill(s.bitmap, [&](float x, float y) { return Disc(x, y, knobX, 40, 32); }, Color::white());
    return s;
}

Sprite Knob() {
    Sprite s;
    s.bitmap = Blank(64, 64);
    Fill(s.bitmap, [](float x, float y) { return Disc(x, y, 32, 32, 31); }, Color::Hex(0xB4B4B4));
    Fill(s.bitmap, [](float x, float y) { return Disc(x, y, 32, 32, 28); }, Color::white());
    return s;
}

Sprite Checkmark() {
    Sprite s;
    s.bitmap = Blank(64, 64);
    Fill(s.bitmap, [](float x, float y) {
        // The smaller of two distances is the union of both strokes, so their joint is painted
        // once.
        return std::min(Segment(x, y, {12, 34}, {26, 48}, 5), Segment(x, y, {26, 48}, {52, 16}, 5));
    }, Color::white());
    return s;
}

Sprite Panel() {
    Sprite s;
    s.bitmap = Blank(128, 128);
    Fill(s.bitmap, [](float x, float y) { return RoundRect(x, y, 1, 1, 127, 127, 40); }, Color::Hex(0xDCDCDC));
    Fill(s.bitmap, [](float x, float y) { return RoundRect(x, y, 4, 4, 124, 124, 37); }, Color::white());
    // The outer corner arcs end 1 + 40 = 41 pixels in, inside the 48-pixel border, so stretching
    // the middle leaves them round.
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 48;
    return s;
}

}  // namespace

void UiSprites::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Sprites::Register("toggle_off", [] { return Switch(false); });
    Sprites::Register("toggle_on", [] { return Switch(true); });
    Sprites::Register("slider_knob", Knob);
    Sprites::Register("checkmark", Checkmark);
    Sprites::Register("panel_bg", Panel);
}

}  // namespace engine
