#pragma once
// FieldBox: the inside of the box in world units and the radius of the smallest ball, set by the
// scene. It tells where a saved ball may lie and how many balls the box could ever hold: no more
// than circles of the smallest ball packed as densely as circles pack (hexagonally) over its area.
// A saved field beyond that cannot have come from play, and restoring it could only slow the game.
#include <cstddef>

struct FieldBox {
    float left = 0, right = 0, bottom = 0, top = 0;
    float smallestRadius = 0;

    bool Contains(float x, float y) const;
    size_t Capacity() const;
};
