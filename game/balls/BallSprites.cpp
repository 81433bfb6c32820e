#include "game/balls/BallSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Sprite.h"

using engine::Color;
using engine::Mathf::Clamp01;

namespace {

// 5 × 7 cell patterns of the glyphs, top row first; drawn as thick round strokes between
// neighbouring cells, which reads as a bold rounded face at any size.
constexpr std::array<std::array<const char*, 7>, 15> kPatterns{{
    {"01110", "10001", "10001", "10001", "10001", "10001", "01110"},  // 0
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},  // 1
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},  // 2
    {"11111", "00010", "00100", "00010", "00001", "10001", "01110"},  // 3
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},  // 4
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},  // 5
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},  // 6
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},  // 7
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},  // 8
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"},  // 9
    {"01000", "01000", "11110", "01000", "01000", "01001", "00110"},  // t
    {"10001", "10010", "10100", "11000", "10100", "10010", "10001"},  // K
    {"10001", "11011", "10101", "10101", "10001", "10001", "10001"},  // M
    {"11110", "10001", "10001", "11110", "10001", "10001", "11110"},  // B
    {"11111", "00100", "00100", "00100", "00100", "00100", "00100"},  // T
}};

struct Segment {
    float ax, ay, bx, by;
};

// Strokes of one glyph in cell units (x 0..4, y 0..6, y down).
std::vector<Segment> Strokes(const std::array<const char*, 7>& pattern) {
    const auto on = [&](int x, int y) { return x >= 0 && x < 5 && y >= 0 && y < 7 && pattern[y][x] == '1'; };
    std::vector<Segment> strokes;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            if (!on(x, y)) continue;
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            bool linked = false;
            if (on(x + 1, y)) strokes.push_back({fx, fy, fx + 1, fy}), linked = true;
            if (on(x, y + 1)) strokes.push_back({fx, fy, fx, fy + 1}), linked = true;
            for (int dx : {-1, 1})
                if (on(x + dx, y + 1) && !on(x + dx, y) && !on(x, y + 1))
                    strokes.push_back({fx, fy, fx + dx, fy + 1}), linked = true;
            linked = linked || on(x - 1, y) || on(x, y - 1) || on(x - 1, y - 1) || on(x + 1, y - 1);
            if (!linked) strokes.push_back({fx, fy, fx, fy});
        }
    return strokes;
}

float DistanceToSegment(float px, float py, const Segment& s) {
    const float dx = s.bx - s.ax, dy = s.by - s.ay;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? Clamp01(((px - s.ax) * dx + (py - s.ay) * dy) / length2) : 0.f;
    return std::hypot(px - (s.ax + t * dx), py - (s.ay + t * dy));
}

uint32_t Pack(Color c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    return byte(c.a) << 24 | byte(c.b) << 16 | byte(c.g) << 8 | byte(c.r);
}

// `top` drawn over `bottom` (straight alpha).
Color Over(Color top, Color bottom) {
    const float a = top.a + bottom.a * (1 - top.a);
    if (a <= 0) return Color::clear();
    const auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Glyph coverage in a cell of GLYPH_WIDTH × GLYPH_HEIGHT times `scale`: white fill over a dark outline.
struct GlyphPainter {
    float scale = 1;
    static constexpr float kPitchX = 10, kPitchY = 11;           // pixels per pattern cell
    static constexpr float kOriginX = 12, kOriginY = 15;         // centre of the first cell
    static constexpr float kStroke = 6.5f, kOutline = 3.5f;      // radii in pixels

    // Fill and outline coverage at pixel centre (px, py) of the cell.
    std::pair<float, float> Cover(const std::vector<Segment>& strokes, float px, float py) const {
        float d = 1e9f;
        for (const Segment& s : strokes)
            d = std::min(d, DistanceToSegment((px / scale - kOriginX) / kPitchX, (py / scale - kOriginY) / kPitchY, s) *
                                kPitchX * scale);
        return {Clamp01(kStroke * scale + 0.5f - d), Clamp01((kStroke + kOutline) * scale + 0.5f - d)};
    }
    Color Paint(const std::vector<Segment>& strokes, float px, float py) const {
        const auto [fill, outline] = Cover(strokes, px, py);
        const Color face = BallSprites::DIGIT_FILL, edge = BallSprites::DIGIT_OUTLINE;
        return Over({face.r, face.g, face.b, fill}, {edge.r, edge.g, edge.b, outline});
    }
};

engine::Sprite DigitStrip(int scale) {
    engine::Sprite sprite;
    const int count = static_cast<int>(std::strlen(BallSprites::GLYPHS));
    const int width = BallSprites::GLYPH_WIDTH * scale, height = BallSprites::GLYPH_HEIGHT * scale;
    sprite.bitmap.width = width * count;
    sprite.bitmap.height = height;
    sprite.bitmap.pixels.assign(static_cast<size_t>(sprite.bitmap.width) * sprite.bitmap.height, 0);
    sprite.pixelsPerUnit = static_cast<float>(height);
    const GlyphPainter painter{static_cast<float>(scale)};
    for (int g = 0; g < count; ++g) {
        const std::vector<Segment> strokes = Strokes(kPatterns[static_cast<size_t>(g)]);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sprite.bitmap.pixels[static_cast<size_t>(y) * sprite.bitmap.width + g * width + x] =
                    Pack(painter.Paint(strokes, x + 0.5f, y + 0.5f));
    }
    return sprite;
}

constexpr int kDiscSize = 256;
constexpr float kDiscRadius = (kDiscSize / 2 - 2) / (kDiscSize / 2.f);

// A disc picture the size of the engine's "ball" from a shader of (u, v) in -1..1, y up, and the
// distance r from the centre in disc radii.
template <class Shader>
engine::Sprite Disc(Shader shader) {
    engine::Sprite sprite;
    sprite.pixelsPerUnit = kDiscSize / 2.2f;
    sprite.bitmap.width = sprite.bitmap.height = kDiscSize;
    sprite.bitmap.pixels.resize(static_cast<size_t>(kDiscSize) * kDiscSize);
    const float pixel = 2.f / kDiscSize;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            const float u = (x + 0.5f) * pixel - 1, v = 1 - (y + 0.5f) * pixel;
            const float d = std::hypot(u, v);
            Color c = shader(u, v, d / kDiscRadius);
            c.a *= Clamp01((kDiscRadius - d) / pixel + 0.5f);
            sprite.bitmap.pixels[static_cast<size_t>(y) * kDiscSize + x] = Pack(c);
        }
    return sprite;
}

// Light and rim shared by the markers, so they sit on the field like the balls they replace.
Color Shade(Color base, float u, float v, float r) {
    const float light = Clamp01(1 - 0.35f * std::hypot(u + 0.35f, v - 0.4f));
    const float rim = 1 - 0.25f * Clamp01((r - 0.85f) / 0.15f);
    const float gloss = 0.55f * std::exp(-std::pow(std::hypot(u + 0.32f, v - 0.42f) / 0.16f, 2.f));
    const auto channel = [&](float c) { return Clamp01(c * light * rim + gloss); };
    return {channel(base.r), channel(base.g), channel(base.b), base.a};
}

Color Hue(float turns) {
    const float h = (turns - std::floor(turns)) * 6;
    const auto channel = [&](float offset) { return Clamp01(std::fabs(std::fmod(h + offset, 6.f) - 3) - 1); };
    return {channel(0), channel(4), channel(2), 1};
}

engine::Sprite ColorMarker() {
    return Disc([](float u, float v, float r) {
        const Color hue = Hue(std::atan2(v, u) / (2 * engine::Mathf::PI));
        const Color base = Color::Lerp({1, 1, 1, 1}, hue, Clamp01(r * 1.4f));
        return Shade(base, u, v, r);
    });
}

engine::Sprite T10Marker() {
    const char* text = "10t";
    std::vector<std::vector<Segment>> glyphs;
    for (const char* c = text; *c; ++c)
        glyphs.push_back(Strokes(kPatterns[static_cast<size_t>(BallSprites::GlyphIndex(*c))]));
    const float glyphPixels = 62;  // cell width of one glyph on the marker, in marker pixels
    const float scale = BallSprites::GLYPH_WIDTH / glyphPixels;
    const float left = kDiscSize / 2.f - glyphPixels * static_cast<float>(glyphs.size()) / 2;
    const float top = kDiscSize / 2.f - BallSprites::GLYPH_HEIGHT / scale / 2;
    return Disc([=](float u, float v, float r) {
        const float steel = 0.32f + 0.12f * v;
        Color c = Shade({steel, steel, steel + 0.03f, 1}, u, v, r);
        const float px = (u + 1) * kDiscSize / 2, py = (1 - v) * kDiscSize / 2;
        const int g = static_cast<int>(std::floor((px - left) / glyphPixels));
        if (g >= 0 && g < static_cast<int>(glyphs.size()) && py >= top) {
            const float gx = (px - left - g * glyphPixels) * scale, gy = (py - top) * scale;
            c = Over(GlyphPainter{}.Paint(glyphs[static_cast<size_t>(g)], gx, gy), c);
        }
        return c;
    });
}

// A red envelope seen from the front: a darker flap over the top down to `flapTip`, and a gold seal
// of `sealRadius` at `sealY` (heights in the disc's radius, up positive).
engine::Sprite Envelope(float flapTip, float sealY, float sealRadius) {
    return Disc([=](float u, float v, float r) {
        const Color red{0.86f, 0.1f, 0.1f, 1}, flap{0.7f, 0.05f, 0.06f, 1}, gold{1, 0.8f, 0.25f, 1};
        Color base = v > flapTip - 0.35f * u * u ? flap : red;
        const float seal = std::hypot(u, v - sealY);
        if (seal < sealRadius)
            base = Color::Lerp(gold, {0.85f, 0.55f, 0.1f, 1}, Clamp01((seal - 0.67f * sealRadius) / (0.33f * sealRadius)));
        return Shade(base, u, v, r);
    });
}

}  // namespace

void BallSprites::Register() {
    engine::Sprites::Register(DIGITS, [] { return DigitStrip(1); });
    engine::Sprites::Register(DIGITS_LARGE, [] { return DigitStrip(2); });
    engine::Sprites::Register(COLOR_MARKER, ColorMarker);
    engine::Sprites::Register(T10_MARKER, T10Marker);
    // On a ball the seal sits up on the flap, clear of the number across the middle; the panels'
    // envelope keeps it in the middle, where their open button goes.
    engine::Sprites::Register(HB_MARKER, [] { return Envelope(0.62f, 0.64f, 0.15f); });
    engine::Sprites::Register(HB_ENVELOPE, [] { return Envelope(0.25f, 0.18f, 0.3f); });
}

int BallSprites::GlyphIndex(char glyph) {
    const char* at = std::strchr(GLYPHS, glyph);
    return glyph != '\0' && at ? static_cast<int>(at - GLYPHS) : -1;
}
