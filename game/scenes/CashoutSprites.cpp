/*
 * Paints each picture from a few plain shapes laid one over another, so the order of the Paint
 * calls decides what stays visible. A shape is a function of pixel x and y that is negative
 * inside. Register hands these painters to the engine's sprite table.
 */
#include "game/scenes/CashoutSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "game/scenes/SpritePaint.h"

using engine::Color;
using namespace SpritePaint;

namespace {

engine::Sprite Tile(Color rim, Color face, float rimWidth) {
    engine::Sprite s = Blank(128, 128);
    Paint(s.bitmap, RoundRect(1, 1, 127, 127, 30), rim);
    // The radius shrinks by as much as the inset grows, so the rim keeps its width round the
    // corners: at rimWidth 8 the face starts at 9 with radius 22. Corners end at 31, inside the
    // 40-pixel borders.
    Paint(s.bitmap, RoundRect(1 + rimWidth, 1 + rimWidth, 127 - rimWidth, 127 - rimWidth, 30 - rimWidth), face);
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 40;
    return s;
}

engine::Sprite Dot(Color ring, Color centre) {
    engine::Sprite s = Blank(64, 64);
    Paint(s.bitmap, Disc(32, 32, 30), ring);
    Paint(s.bitmap, Disc(32, 32, 12), centre);
    return s;
}

engine::Sprite Envelope() {
    engine::Sprite s = Blank(160, 200);
    Paint(s.bitmap, RoundRect(4, 4, 156, 196, 18), Color::Hex(0xD8261C));
    // The flap (the top of the bitmap is row 0) and its seal.
    Paint(s.bitmap, [](float x, float y) { return std::hypot((x - 80) / 1.6f, y + 40) - 110; }, Color::Hex(0xB81A12));
    // Centred on the flap's lowest point: at x = 80 its edge is at y = 110 - 40 = 70.
    Paint(s.bitmap, Disc(80, 70, 26), Color::Hex(0xFFD15C));
    return s;
}

engine::Sprite Calendar() {
    engine::Sprite s = Blank(160, 160);
    Paint(s.bitmap, RoundRect(8, 14, 152, 156, 20), Color::white());
    Paint(s.bitmap, RoundRect(8, 14, 152, 56, 20), Color::Hex(0xD8261C));
    // Squares off the band's lower corners, whose rounding starts at 56 - 20 = 36.
    Paint(s.bitmap, RoundRect(8, 36, 152, 56, 0), Color::Hex(0xD8261C));
    for (float x : {48.f, 112.f}) Paint(s.bitmap, RoundRect(x - 7, 4, x + 7, 36, 7), Color::Hex(0x8C1A12));
    // The tick, as two strokes (row 0 is the top of the picture).
    auto stroke = [](float ax, float ay, float bx, float by) {
        return [=](float x, float y) {
            const float dx = bx - ax, dy = by - ay;
            const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
            return std::hypot(x - (ax + dx * t), y - (ay + dy * t)) - 9;
        };
    };
    Paint(s.bitmap, stroke(48, 104, 72, 128), Color::Hex(0xD8261C));
    Paint(s.bitmap, stroke(72, 128, 116, 78), Color::Hex(0xD8261C));
    return s;
}

}  // namespace

void CashoutSprites::Register() {
    // AMOUNT stands for the whole set: once it exists, nothing is registered again.
    if (engine::Sprites::Exists(AMOUNT)) return;
    engine::Sprites::Register(AMOUNT, [] { return Tile(Color::Hex(0xD9CFC4), Color::white(), 4); });
    engine::Sprites::Register(AMOUNT_ON, [] { return Tile(Color::Hex(0xE8452C), Color::Hex(0xFFEDE6), 8); });
    engine::Sprites::Register(BADGE, [] { return Dot(Color::Hex(0xB9AC9C), Color::Hex(0xE6E0D8)); });
    engine::Sprites::Register(BADGE_ON, [] { return Dot(Color::Hex(0xF0362B), Color::white()); });
    engine::Sprites::Register(ENVELOPE, Envelope);
    engine::Sprites::Register(BUTTON, [] { return Tile(Color::Hex(0xC4281C), Color::Hex(0xE3392B), 3); });
    engine::Sprites::Register(CALENDAR, Calendar);
}
