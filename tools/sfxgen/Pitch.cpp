/*
 * Maps scale positions to MIDI notes and MIDI notes to Hz, splitting each position into a whole
 * octave and an index into one octave's table.
 */
#include "Pitch.h"

#include <cmath>

namespace sfxgen {
namespace {

// Plain division truncates toward zero, which would give negative degrees a negative table index.
// Here -1 over 7 gives -1, leaving index 6. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

double Pitch::Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int Pitch::MajorDegree(int tonicMidi, int degree) {
    static constexpr int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = FloorDiv(degree, 7);
    return tonicMidi + 12 * octave + MAJOR[degree - 7 * octave];
}

int Pitch::PentatonicStep(int tonicMidi, int step) {
    static constexpr int PENTATONIC[5] = {0, 2, 4, 7, 9};
    const int octave = FloorDiv(step, 5);
    return tonicMidi + 12 * octave + PENTATONIC[step - 5 * octave];
}

std::vector<int> Pitch::Triad(int tonicMidi, int degree) {
    return {MajorDegree(tonicMidi, degree), MajorDegree(tonicMidi, degree + 2), MajorDegree(tonicMidi, degree + 4)};
}

}  // namespace sfxgen
