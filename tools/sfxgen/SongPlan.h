#pragma once
// What makes one song: its key, tempo, chord cycle and arrangement. The composer turns a plan
// into sound; the two game songs differ only in their plans.
#include <cstdint>
#include <vector>

namespace sfxgen {

// One pass through the chord cycle and which parts play in it.
struct SongSection {
    int melody = -1;  // -1 none; 0 tune A, 1 tune B, 2 tune A with another ending, 3 B likewise
    bool hats = false;
    bool kick = false;
    bool snare = false;
    bool arpeggio = false;
};

struct SongPlan {
    int tonicMidi = 60;         // key of the chords and the bass
    int melodyTonicMidi = 72;   // home note of the tune
    double bpm = 100.0;
    std::vector<int> progression;  // major-scale degrees, one chord per bar
    std::vector<SongSection> sections;
    std::uint64_t seed = 1;
    double swing = 0.0;         // fraction of an eighth by which off-beats come late
    double melodyBrightness = 0.5;
};

}  // namespace sfxgen
