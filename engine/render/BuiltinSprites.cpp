#include "engine/render/BuiltinSprites.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t Pack(float grey, float alpha) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255)); };
    const uint32_t g = byte(grey);
    return byte(alpha) << 24 | g << 16 | g << 8 | g;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Fills a square bitmap from a shader of the pixel centre in -1..1 (y up) and the size of one pixel
// in those units; the shader returns grey and alpha.
template <class Shader>
Sprite Square(int size, float pixelsPerUnit, Shader shader) {
    Sprite sprite;
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.bitmap.width = sprite.bitmap.height = size;
    sprite.bitmap.pixels.resize(static_cast<size_t>(size) * size);
    const float pixel = 2.f / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) * pixel - 1, v = 1 - (y + 0.5f) * pixel;
            const auto [grey, alpha] = shader(u, v, pixel);
            sprite.bitmap.pixels[static_cast<size_t>(y) * size + x] = Pack(grey, alpha);
        }
    return sprite;
}

constexpr int kDiscSize = 256;
constexpr float kDiscRadius = (kDiscSize / 2 - 2) / (kDiscSize / 2.f);  // two pixels of margin

// Coverage of a disc edge at distance d from the centre, a pixel of size `pixel`.
float Coverage(float radius, float d, float pixel) { return Mathf::Clamp01((radius - d) / pixel + 0.5f); }

// The disc's outer radius in pixels (its antialiased edge reaches half a pixel out), for renderers
// that draw a polygon around it.
Sprite Disc(Sprite sprite) {
    sprite.discRadius = kDiscRadius * kDiscSize / 2 + 0.5f;
    return sprite;
}

Sprite Circle() {
    return Disc(Square(kDiscSize, kDiscSize, [](float u, float v, float pixel) {
        return std::pair{1.f, Coverage(kDiscRadius, std::hypot(u, v), pixel)};
    }));
}

Sprite Ring() {
    constexpr float thickness = 20.f / (kDiscSize / 2);
    return Disc(Square(kDiscSize, kDiscSize, [](float u, float v, float pixel) {
        const float d = std::hypot(u, v);
        return std::pair{1.f, std::min(Coverage(kDiscRadius, d, pixel), 1 - Coverage(kDiscRadius - thickness, d, pixel))};
    }));
}

Sprite Ball() {
    // Light from the upper left, towards the viewer.
    const float lx = -0.45f, ly = 0.55f, lz = 0.70f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1;  // half vector with the view (0, 0, 1)
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    // The ball itself, not its bitmap, is 2.2 world units across.
    constexpr float pixelsPerUnit = (kDiscRadius * kDiscSize + 1) / 2.2f;
    return Disc(Square(kDiscSize, pixelsPerUnit, [=](float u, float v, float pixel) {
        const float d = std::hypot(u, v);
        const float r = std::min(d / kDiscRadius, 1.f);
        const float nx = u / kDiscRadius, ny = v / kDiscRadius, nz = std::sqrt(std::max(0.f, 1 - r * r));
        const float diffuse = std::max(0.f, (nx * lx + ny * ly + nz * lz) / ll);
        float grey = 0.62f + 0.38f * diffuse;
        grey *= 1 - 0.22f * SmoothStep(0.86f, 1.f, r);  // rim
        const float specular = std::pow(std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl), 48.f);
        grey += 0.6f * specular;
        return std::pair{grey, Coverage(kDiscRadius, d, pixel)};
    }));
}

Sprite Spark() {
    return Square(64, 64, [](float u, float v, float) {
        const float core = std::exp(-(u * u + v * v) / (2 * 0.12f * 0.12f));
        const float rayX = std::exp(-std::fabs(v) / 0.035f) * std::max(0.f, 1 - std::fabs(u));
        const float rayY = std::exp(-std::fabs(u) / 0.035f) * std::max(0.f, 1 - std::fabs(v));
        return std::pair{1.f, Mathf::Clamp01(core + rayX + rayY)};
    });
}

Sprite SoftDot() {
    return Square(64, 64, [](float u, float v, float) {
        const float fall = std::max(0.f, 1 - std::hypot(u, v));
        return std::pair{1.f, fall * fall};
    });
}

Sprite WhiteSquare() {
    return Square(4, 4, [](float, float, float) { return std::pair{1.f, 1.f}; });
}

Sprite RoundRect() {
    constexpr int size = 64, corner = 24;
    Sprite sprite = Square(size, 100, [](float u, float v, float) {
        // Distance outside the rounded rectangle, in pixels of the bitmap.
        const float half = size / 2.f, inner = half - corner;
        const float px = std::max(std::fabs(u) * half - inner, 0.f), py = std::max(std::fabs(v) * half - inner, 0.f);
        const float outside = std::hypot(px, py) - corner;
        return std::pair{1.f, Mathf::Clamp01(0.5f - outside)};
    });
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = corner;
    return sprite;
}

}  // namespace

std::vector<std::pair<std::string, Sprites::Generator>> BuiltinSprites::Generators() {
    return {{"circle", Circle}, {"ball", Ball},     {"ring", Ring},          {"spark", Spark},
            {"softdot", SoftDot}, {"square", WhiteSquare}, {"roundrect", RoundRect}};
}

}  // namespace engine
