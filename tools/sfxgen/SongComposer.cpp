/*
 * Renders a song plan into one finished stereo signal. A loop over the bars writes pad, bass,
 * drums and arpeggios into separate signals, then a second pass over the sections adds the
 * melodies, and a closing bar on the home chord follows. Echo is applied to the tune and arpeggios
 * before everything is mixed, normalised and faded. One random stream serves the plucked notes and
 * the melody's small timing and level changes, so the order of calls is part of the result.
 */
#include "SongComposer.h"

#include "DrumKit.h"
#include "Echo.h"
#include "MelodyWriter.h"
#include "PadVoice.h"
#include "Pitch.h"
#include "PluckVoice.h"
#include "Rng.h"

namespace sfxgen {
namespace {

constexpr int SLOTS = MelodyWriter::SLOTS_PER_BAR;
constexpr double TAIL_SECONDS = 2.0;   // the last chord rings out after the final bar
// Longer than the tail, so the fade already begins half a second before the closing bar ends.
constexpr double FADE_OUT_SECONDS = 2.5;
constexpr float PEAK = 0.89f;          // -1 dBFS: headroom so no sample reaches full scale

// The same note moved by octaves into the octave that starts at floor.
int Within(int note, int floor) {
    while (note >= floor + 12) note -= 12;
    while (note < floor) note += 12;
    // With floor 55, note 67 becomes 55 and 60 stays: the range is floor to floor + 11.
    return note;
}

// Every note of a chord moved into one octave, so chords change by small steps.
std::vector<int> Voiced(std::vector<int> chord, int floor) {
    for (int& n : chord) n = Within(n, floor);
    return chord;
}

class Timeline {
public:
    // A beat is two eighths: 120 bpm gives slots of 0.25 s. Swing is a fraction of a slot, so 0.2
    // moves slot 1 from 0.25 to 0.30 s.
    Timeline(double bpm, double swing) : _slot(60.0 / bpm / 2.0), _swing(swing) {}
    double Slot() const { return _slot; }
    double Bar() const { return _slot * SLOTS; }
    // Start of an eighth counted from the song's start; off-beats are delayed by the swing.
    double At(int slot) const { return slot * _slot + (slot % 2 == 1 ? _swing * _slot : 0.0); }

private:
    double _slot;
    double _swing;
};

}  // namespace

Signal SongComposer::Render(const SongPlan& plan) {
    const Timeline time(plan.bpm, plan.swing);
    const int cycleBars = static_cast<int>(plan.progression.size());
    const int bars = static_cast<int>(plan.sections.size()) * cycleBars;
    // The extra bar is the closing one. Eight bars at 120 bpm last 16 s, so the signal is 16 + 2 +
    // 2 = 20 s long.
    const double seconds = (bars + 1) * time.Bar() + TAIL_SECONDS;

    // Separate signals let each part have its own echo and mix level.
    Signal pad(2, seconds), bass(2, seconds), drums(2, seconds), tune(2, seconds), arps(2, seconds);
    const PadVoice padVoice;
    const PluckVoice bassVoice(0.15, 1.6);
    const PluckVoice tuneVoice(plan.melodyBrightness, 1.4);
    const PluckVoice arpVoice(0.35, 0.8);
    DrumKit kit(plan.seed + 11);
    // Each pluck draws as many numbers as its delay line is long, so changing one note's pitch
    // alters the noise of all later plucks. The drums are seeded separately and don't draw from
    // this stream.
    Rng rng(plan.seed + 29);

    std::vector<std::vector<int>> cycleChords;
    for (int degree : plan.progression) cycleChords.push_back(Pitch::Triad(plan.tonicMidi, degree));
    // The chords can go in without octave folding, because the writer compares notes modulo 12.
    const MelodyWriter writer(plan.melodyTonicMidi, cycleChords);

    for (int bar = 0; bar < bars; ++bar) {
        const SongSection& section = plan.sections[bar / cycleBars];
        const std::vector<int>& chord = cycleChords[bar % cycleBars];
        const int first = bar * SLOTS;
        padVoice.PlayChord(pad, time.At(first), time.Bar(), Voiced(chord, plan.tonicMidi - 5), 1.0f);

        // Both bass notes are folded into the octave starting two below the tonic. With tonic 60,
        // the chord on degree 4 (67, 71, 74) gives root 43 and fifth 38, so the fifth may lie
        // below the root.
        const int root = Within(chord[0], plan.tonicMidi - 24);
        const int fifth = Within(chord[2], plan.tonicMidi - 24);
        auto pluckBass = [&](int slot, int slots, int note, float gain) {
            bassVoice.Play(bass, {time.At(first + slot), slots * time.Slot(), Pitch::Frequency(note), gain, 0.0f}, rng);
        };
        // The four lengths 3, 1, 2 and 2 fill the eight slots; without a kick one long root holds
        // the bar.
        if (section.kick) {
            pluckBass(0, 3, root, 1.0f);
            pluckBass(3, 1, root, 0.6f);
            pluckBass(4, 2, fifth, 0.8f);
            pluckBass(6, 2, root, 0.7f);
        } else {
            pluckBass(0, SLOTS, root, 1.0f);
        }

        for (int slot = 0; slot < SLOTS; ++slot) {
            const double at = time.At(first + slot);
            // The last bar of each cycle gets an extra, softer kick on its final eighth, leading
            // into the next cycle.
            if (section.kick && (slot == 0 || slot == 4 || (bar % cycleBars == cycleBars - 1 && slot == 7)))
                kit.Kick(drums, at, slot == 7 ? 0.6f : 1.0f);
            if (section.snare && (slot == 2 || slot == 6)) kit.Snare(drums, at, 0.55f);
            if (section.hats) kit.Hat(drums, at, slot % 2 == 1 ? 0.5f : 0.28f, 0.35f);
            if (section.arpeggio) {
                static constexpr int SHAPE[SLOTS] = {0, 1, 2, 3, 2, 1, 2, 3};
                // The pad ends at tonic + 6, so the arpeggio's octave starts right above it.
                const std::vector<int> up = Voiced(chord, plan.tonicMidi + 7);
                // Shape value 3 means the root an octave up. Folding doesn't sort the chord: with
                // tonic 60, the home chord becomes 72, 76, 67, and value 3 plays 84.
                const int note = SHAPE[slot] == 3 ? up[0] + 12 : up[SHAPE[slot]];
                arpVoice.Play(arps, {at, time.Slot() * 1.5, Pitch::Frequency(note), slot == 0 ? 0.9f : 0.6f, -0.4f}, rng);
            }
        }
    }

    for (std::size_t s = 0; s < plan.sections.size(); ++s) {
        const int tuneIndex = plan.sections[s].melody;
        if (tuneIndex < 0) continue;
        // The index packs two choices: its parity picks the phrase and its half the ending.
        // Melodies 0 and 2 share a seed and differ only in the last bar, while 1 starts from
        // another seed.
        const std::vector<MelodyNote> notes =
            writer.Phrase(plan.seed + static_cast<std::uint64_t>(tuneIndex % 2), static_cast<std::uint64_t>(tuneIndex / 2));
        const int first = static_cast<int>(s) * cycleBars * SLOTS;
        for (const MelodyNote& note : notes) {
            // Shifts each note by up to 4 ms. An early shift at the very start of the song gives a
            // negative time, which lands on frame 0.
            const double humanise = rng.Bipolar() * 0.004;
            const float gain = static_cast<float>(0.8 + 0.15 * rng.Bipolar());
            tuneVoice.Play(tune, {time.At(first + note.slot) + humanise, note.slots * time.Slot() * 0.95,
                                  Pitch::Frequency(note.midi), gain, 0.15f},
                           rng);
        }
    }

    // The final bar: the home chord, the root below and the tune's home note, left to ring.
    const int last = bars * SLOTS;
    // One second past the bar plus the pad's 0.9 s release ends just before the signal does, so
    // the chord isn't cut off.
    padVoice.PlayChord(pad, time.At(last), time.Bar() + TAIL_SECONDS * 0.5, Voiced(Pitch::Triad(plan.tonicMidi, 0), plan.tonicMidi - 5), 1.0f);
    // This length reaches the end of the signal, so damping never sets in and the string decays by
    // itself.
    bassVoice.Play(bass, {time.At(last), time.Bar() + TAIL_SECONDS, Pitch::Frequency(plan.tonicMidi - 24), 1.0f, 0.0f}, rng);
    tuneVoice.Play(tune, {time.At(last), time.Bar() + TAIL_SECONDS, Pitch::Frequency(plan.melodyTonicMidi), 0.8f, 0.15f}, rng);

    // Delays are whole eighths, three for the tune and two for the arpeggios, so the repeats stay
    // on the unswung grid at any tempo.
    Echo(time.Slot() * 3.0, 0.35f, 0.3f).Apply(tune);
    Echo(time.Slot() * 2.0, 0.25f, 0.2f).Apply(arps);

    Signal song(2, seconds);
    song.Mix(pad, 0.22f);
    song.Mix(bass, 0.5f);
    song.Mix(drums, 0.4f);
    song.Mix(tune, 0.55f);
    song.Mix(arps, 0.25f);
    // Normalising after the mix means only the ratios between the gains above matter, not their
    // sum.
    song.Normalise(PEAK);
    song.FadeEdges(0.02, FADE_OUT_SECONDS);
    return song;
}

}  // namespace sfxgen
