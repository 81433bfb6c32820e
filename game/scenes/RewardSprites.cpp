/*
 * Paints the mini-games' pictures in code and registers them by name. Each shape is a function
 * giving a pixel's distance to the outline, negative inside, and each picture is a stack of such
 * shapes painted from back to front, so the order of the Paint calls is the order of the layers.
 * Register ties the names to the painting functions and has to run before the sprites are asked
 * for.
 */
#include "game/scenes/RewardSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "game/scenes/SpritePaint.h"

using engine::Color;
using engine::Sprite;
using namespace SpritePaint;

namespace {

// A triangle: the largest of its edges' outward distances.
Distance Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const engine::Vec2 centre = (a + b + c) * (1.f / 3);
    struct Edge {
        engine::Vec2 from, normal;
    };
    auto edge = [&](engine::Vec2 p, engine::Vec2 q) {
        // A perpendicular of the edge, scaled to length 1 below so that the results are in pixels.
        // The two corners must differ, or that length is zero.
        engine::Vec2 n{q.y - p.y, p.x - q.x};
        n = n * (1 / std::hypot(n.x, n.y));
        // Turns the normal away from the centroid, so the corners may come in either winding. For
        // the play mark's left edge from (102,56) to (102,100) the normal starts as (1,0), the
        // centroid lies to its right, and it becomes (-1,0); the point (110,78) then scores -8,
        // inside.
        if ((centre.x - p.x) * n.x + (centre.y - p.y) * n.y > 0) n = n * -1.f;
        return Edge{p, n};
    };
    const Edge edges[3] = {edge(a, b), edge(b, c), edge(c, a)};
    return [=](float x, float y) {
        float d = -1e9f;
        for (const Edge& e : edges) d = std::max(d, (x - e.from.x) * e.normal.x + (y - e.from.y) * e.normal.y);
        return d;
    };
}

// Sector `i` of `count` equal sectors of a disc, the first centred straight up.
Distance Sector(float cx, float cy, float r, int i, int count) {
    const float half = std::numbers::pi_v<float> / count;
    // Bitmap y grows downwards, so minus a quarter turn points up and larger i goes clockwise:
    // with 8 sectors, i = 2 points right.
    const float centre = -std::numbers::pi_v<float> / 2 + 2 * half * i;
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy, rho = std::hypot(dx, dy);
        float off = std::atan2(dy, dx) - centre;
        // Folds the angle into half a turn either way, so a sector may straddle the seam of atan2.
        // Sector 6 of 8 is centred on 180 degrees; a pixel at -170 gives -350, which folds to 10
        // and lies within the half width of 22.5.
        off = std::remainder(off, 2 * std::numbers::pi_v<float>);
        // Multiplying the angle by the radius makes it an arc length, comparable with the radial
        // distance.
        return std::max(rho - r, (std::abs(off) - half) * rho);
    };
}

Sprite Slot(bool lit) {
    Sprite s = Blank(200, 200);
    Paint(s.bitmap, RoundRect(2, 6, 198, 198, 30), {0, 0, 0, 0.25f});
    Paint(s.bitmap, RoundRect(2, 2, 198, 194, 30), lit ? Color::Hex(0xFF6A00) : Color::Hex(0xE2A23B));
    // The rim is what the inner tile leaves uncovered: 8 pixels normally, 12 when lit.
    Paint(s.bitmap, RoundRect(lit ? 14.f : 10.f, lit ? 14.f : 10.f, lit ? 186.f : 190.f, lit ? 182.f : 186.f, 22),
          lit ? Color::Hex(0xFFE45C) : Color::Hex(0xFFF5DC));
    if (lit) Paint(s.bitmap, RoundRect(24, 22, 176, 70, 20), {1, 1, 1, 0.35f});
    return s;
}

Sprite Spin(bool video) {
    Sprite s = Blank(240, 240);
    Paint(s.bitmap, Disc(120, 124, 116), {0, 0, 0, 0.25f});
    Paint(s.bitmap, Disc(120, 120, 116), Color::Hex(0xF7C548));
    Paint(s.bitmap, Disc(120, 120, 100), Color::Hex(0xE0321F));
    // The gloss reaches 98 pixels from the button's centre, just within the red disc's radius of
    // 100.
    Paint(s.bitmap, Disc(120, 100, 78), {1, 1, 1, 0.12f});
    if (video) Paint(s.bitmap, Triangle({102, 56}, {102, 100}, {140, 78}), Color::white());  // a play mark
    return s;
}

Sprite Wheel() {
    Sprite s = Blank(160, 160);
    Paint(s.bitmap, Disc(80, 80, 78), Color::Hex(0xF7C548));
    // An even number of sectors keeps the alternation intact where the last meets the first.
    for (int i = 0; i < 8; ++i)
        Paint(s.bitmap, Sector(80, 80, 66, i, 8), i % 2 ? Color::Hex(0xFFE27A) : Color::Hex(0xE0321F));
    Paint(s.bitmap, Disc(80, 80, 16), Color::Hex(0xF7C548));
    Paint(s.bitmap, Disc(80, 80, 9), Color::Hex(0xE0321F));
    return s;
}

Sprite Envelope() {
    Sprite s = Blank(120, 156);
    Paint(s.bitmap, RoundRect(4, 4, 116, 152, 14), Color::Hex(0xD9251D));
    // The flap is the bottom of a large circle centred above the picture; it reaches down to y =
    // 60, where the seal covers its tip.
    Paint(s.bitmap, [](float x, float y) { return std::hypot(x - 60, y + 40) - 100; }, Color::Hex(0xB51A14));
    Paint(s.bitmap, Disc(60, 62, 20), Color::Hex(0xF9C74F));
    Paint(s.bitmap, Disc(60, 62, 12), Color::Hex(0xE8A317));
    return s;
}

Sprite Coin() {
    Sprite s = Blank(64, 64);
    Paint(s.bitmap, Disc(32, 32, 30), Color::Hex(0xE8A317));
    Paint(s.bitmap, Disc(32, 32, 23), Color::Hex(0xFFD34E));
    Paint(s.bitmap, RoundRect(28, 18, 36, 46, 3), Color::Hex(0xE8A317));
    return s;
}

Sprite Phone() {
    Sprite s = Blank(96, 160);
    Paint(s.bitmap, RoundRect(4, 4, 92, 156, 16), Color::Hex(0x2B2F3A));
    Paint(s.bitmap, RoundRect(11, 20, 85, 132, 6), Color::Hex(0x4FA3FF));
    Paint(s.bitmap, RoundRect(14, 24, 50, 70, 4), {1, 1, 1, 0.25f});
    Paint(s.bitmap, Disc(48, 144, 6), Color::Hex(0x8A90A0));
    return s;
}

}  // namespace

void RewardSprites::Register() {
    // Makes repeated calls harmless: only the first one registers anything.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Sprites::Register(SLOT, [] { return Slot(false); });
    engine::Sprites::Register(SLOT_LIT, [] { return Slot(true); });
    engine::Sprites::Register(SPIN, [] { return Spin(false); });
    engine::Sprites::Register(SPIN_VIDEO, [] { return Spin(true); });
    engine::Sprites::Register(WHEEL, Wheel);
    engine::Sprites::Register(ENVELOPE, Envelope);
    engine::Sprites::Register(COIN, Coin);
    engine::Sprites::Register(PHONE, Phone);
}
