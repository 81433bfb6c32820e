#pragma once
// One cycle of a periodic wave built from harmonic amplitudes, read with linear interpolation.
// Oscillators keep their own phase (in cycles) and look the wave up here: cheap and exactly
// in tune at any frequency.
#include <vector>

namespace sfxgen {

class Wavetable {
public:
    // harmonics[n] is the amplitude of harmonic n + 1; the cycle is scaled to a peak of 1.
    explicit Wavetable(const std::vector<float>& harmonics);

    // The wave at a phase in cycles; any phase is accepted (only its fraction counts).
    float Sample(double phase) const;

private:
    static constexpr int SIZE = 2048;
    std::vector<float> _table;
};

}  // namespace sfxgen
