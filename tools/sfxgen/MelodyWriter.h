#pragma once
// Writes melodies over a chord cycle: a seeded random walk on the key's pentatonic scale, on an
// eighth-note grid, that lands on a chord tone at the start of each bar and ends the phrase on
// a long note. The same seed gives the same phrase; a variation changes only the last bar, so a
// tune can repeat with a different ending, as songs do.
#include <cstdint>
#include <vector>

namespace sfxgen {

struct MelodyNote {
    int slot = 0;   // eighth note within the cycle
    int slots = 1;  // how many eighths it lasts
    int midi = 60;
};

class MelodyWriter {
public:
    static constexpr int SLOTS_PER_BAR = 8;

    // tonicMidi is the melody's home note; chords holds one triad (MIDI notes) per bar.
    MelodyWriter(int tonicMidi, std::vector<std::vector<int>> chords);

    std::vector<MelodyNote> Phrase(std::uint64_t seed, std::uint64_t variation) const;

private:
    int NearestChordStep(int step, const std::vector<int>& chord) const;

    int _tonicMidi;
    std::vector<std::vector<int>> _chords;
};

}  // namespace sfxgen
