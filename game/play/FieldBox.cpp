#include "game/play/FieldBox.h"

#include <cmath>

bool FieldBox::Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }

size_t FieldBox::Capacity() const {
    if (!(smallestRadius > 0) || !(right > left) || !(top > bottom)) return 0;
    // Hexagonal packing gives each circle of radius r a cell of 2·√3·r².
    const double cell = 2 * std::sqrt(3.0) * double{smallestRadius} * smallestRadius;
    return static_cast<size_t>((double{right} - left) * (double{top} - bottom) / cell);
}
