#pragma once
// A soft sustained chord: each note is two slightly detuned copies of a mellow wave, spread
// left and right, with a slow swell in and a long release that overlaps the next chord.
#include <vector>

#include "Signal.h"
#include "Wavetable.h"

namespace sfxgen {

class PadVoice {
public:
    PadVoice();

    // notes are MIDI numbers; the chord sounds from start for length seconds, then releases.
    void PlayChord(Signal& out, double start, double length, const std::vector<int>& notes, float gain) const;

private:
    Wavetable _wave;
};

}  // namespace sfxgen
