#pragma once
// Notes as MIDI numbers (60 = middle C) and the two scales the music uses: the major scale for
// chords and its five-note (pentatonic) subset for melodies, which never clashes with the pad.
#include <vector>

namespace sfxgen {

class Pitch {
public:
    // Frequency in Hz of a MIDI note (A4 = 69 = 440 Hz); fractional notes detune.
    static double Frequency(double midi);
    // The note of a major-scale degree (0 = tonic, may be negative or above 6) of a key.
    static int MajorDegree(int tonicMidi, int degree);
    // The note of a major-pentatonic step (0 = tonic, 5 = tonic an octave up, negatives below).
    static int PentatonicStep(int tonicMidi, int step);
    // The triad (root, third, fifth) built on a major-scale degree of a key.
    static std::vector<int> Triad(int tonicMidi, int degree);
};

}  // namespace sfxgen
