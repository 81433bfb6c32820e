/*
 * Sums the sines once at construction, so a lookup costs one interpolation however many harmonics
 * there are.
 */
#include "Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

Wavetable::Wavetable(const std::vector<float>& harmonics) : _table(SIZE + 1, 0.0f) {
    for (int i = 0; i < SIZE; ++i) {
        const double x = 2.0 * std::numbers::pi * i / SIZE;
        double v = 0.0;
        for (std::size_t n = 0; n < harmonics.size(); ++n) v += harmonics[n] * std::sin(x * (n + 1));
        _table[i] = static_cast<float>(v);
    }
    float peak = 0.0f;
    for (float s : _table) peak = std::max(peak, std::fabs(s));
    // With no harmonics, or all zero, the table stays silent instead of dividing by zero.
    if (peak > 0.0f)
        for (float& s : _table) s /= peak;
    // Lets index + 1 be read at the last step without wrapping.
    _table[SIZE] = _table[0];
}

float Wavetable::Sample(double phase) const {
    const double position = (phase - std::floor(phase)) * SIZE;
    // A tiny negative phase can round up to a full SIZE; this keeps the read in bounds.
    const int index = std::min(static_cast<int>(position), SIZE - 1);
    const float frac = static_cast<float>(position - index);
    return _table[index] + (_table[index + 1] - _table[index]) * frac;
}

}  // namespace sfxgen
