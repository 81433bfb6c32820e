#include "MelodyWriter.h"

#include <algorithm>
#include <cstdlib>

#include "Pitch.h"
#include "Rng.h"

namespace sfxgen {
namespace {

constexpr int LOWEST_STEP = -3;   // the walk stays within about an octave and a half
constexpr int HIGHEST_STEP = 6;
constexpr int LONGEST_NOTE = 3;   // eighths

// Onset chances by position in the bar: downbeats almost always, off-beats now and then.
constexpr double ONSET[MelodyWriter::SLOTS_PER_BAR] = {0.92, 0.3, 0.7, 0.4, 0.85, 0.3, 0.65, 0.35};

bool InChord(int midi, const std::vector<int>& chord) {
    return std::any_of(chord.begin(), chord.end(), [midi](int n) { return (midi - n) % 12 == 0; });
}

}  // namespace

MelodyWriter::MelodyWriter(int tonicMidi, std::vector<std::vector<int>> chords)
    : _tonicMidi(tonicMidi), _chords(std::move(chords)) {}

int MelodyWriter::NearestChordStep(int step, const std::vector<int>& chord) const {
    for (int distance = 0; distance <= 3; ++distance)
        for (int s : {step - distance, step + distance})
            if (s >= LOWEST_STEP && s <= HIGHEST_STEP && InChord(Pitch::PentatonicStep(_tonicMidi, s), chord)) return s;
    return step;
}

std::vector<MelodyNote> MelodyWriter::Phrase(std::uint64_t seed, std::uint64_t variation) const {
    const int bars = static_cast<int>(_chords.size());
    std::vector<int> onsets;
    std::vector<int> steps;
    int step = 2;
    for (int bar = 0; bar < bars; ++bar) {
        const bool last = bar == bars - 1;
        // Each bar draws from its own stream, so a variation of the last bar leaves the rest alone.
        Rng rng(seed * 1000003ull + static_cast<std::uint64_t>(bar) + (last ? variation * 7919ull : 0ull));
        const std::vector<int>& chord = _chords[bar];
        for (int slot = 0; slot < SLOTS_PER_BAR; ++slot) {
            if (last && slot > 4) break;  // the phrase's final note sounds from beat 3 to the end
            const bool onset = last ? (slot == 0 || slot == 4 || rng.Chance(0.5)) : rng.Chance(ONSET[slot]);
            if (!onset) continue;
            static constexpr int MOVES[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
            step = std::clamp(step + MOVES[rng.Below(9)], LOWEST_STEP, HIGHEST_STEP);
            if (slot % 4 == 0) step = NearestChordStep(step, chord);
            if (last && slot == 4) step = NearestChordStep(std::abs(step) < 3 ? 0 : 5, chord);
            onsets.push_back(bar * SLOTS_PER_BAR + slot);
            steps.push_back(step);
        }
    }

    std::vector<MelodyNote> notes;
    const int end = bars * SLOTS_PER_BAR;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const int next = i + 1 < onsets.size() ? onsets[i + 1] : end;
        const bool final = i + 1 == onsets.size();
        const int slots = final ? next - onsets[i] : std::min(next - onsets[i], LONGEST_NOTE);
        notes.push_back({onsets[i], slots, Pitch::PentatonicStep(_tonicMidi, steps[i])});
    }
    return notes;
}

}  // namespace sfxgen
