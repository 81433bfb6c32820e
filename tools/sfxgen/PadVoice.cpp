/*
 * Adds a sustained chord to a signal, frame by frame. Each note runs two phase accumulators
 * through one shared wavetable, one tuned down and leaning left, one tuned up and leaning right.
 * One envelope shapes the whole chord, while a slow per-note swell keeps it moving. The voice
 * holds no playing state, so overlapping chords simply add up in the output.
 */
#include "PadVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Pitch.h"

namespace sfxgen {
namespace {

constexpr double ATTACK = 0.45;
constexpr double RELEASE = 0.9;
constexpr double DETUNE_CENTS = 7.0;
constexpr std::size_t BREATHE_STEP = 64;  // the slow swell is updated every 64 frames

// Odd and even harmonics falling off fast: warmer than a triangle, brighter than a sine.
std::vector<float> PadHarmonics() { return {1.0f, 0.32f, 0.16f, 0.07f, 0.04f, 0.02f}; }

}  // namespace

PadVoice::PadVoice() : _wave(PadHarmonics()) {}

void PadVoice::PlayChord(Signal& out, double start, double length, const std::vector<int>& notes, float gain) const {
    const std::size_t first = Signal::FrameAt(start);
    const std::size_t frames = Signal::FrameAt(length + RELEASE);
    // Sharing the gain among all copies keeps a chord's level from growing with its number of
    // notes.
    const double perVoice = gain / static_cast<double>(notes.size() * 2);
    const Pan left(-0.6f);
    const Pan right(0.6f);
    std::vector<double> phase(notes.size() * 2);
    std::vector<double> step(notes.size() * 2);
    for (std::size_t v = 0; v < notes.size(); ++v) {
        for (int side = 0; side < 2; ++side) {
            const double cents = side == 0 ? -DETUNE_CENTS : DETUNE_CENTS;
            // Cents are hundredths of a semitone, so A4 becomes about 438.2 and 441.8 Hz, which
            // beat slowly against each other.
            step[2 * v + side] = Pitch::Frequency(notes[v] + cents / 100.0) / Signal::SAMPLE_RATE;
            phase[2 * v + side] = 0.17 * static_cast<double>(v) + 0.5 * side;  // spread the starting phases
        }
    }
    std::vector<double> breathe(notes.size(), 1.0);
    for (std::size_t n = 0; n < frames && first + n < out.Frames(); ++n) {
        const double t = static_cast<double>(n) / Signal::SAMPLE_RATE;
        double env = std::min(1.0, t / ATTACK);
        // The release multiplies the attack instead of replacing it, so a chord shorter than the
        // attack fades from the level it had reached, without a jump.
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / RELEASE);
        env = env * env * (3.0 - 2.0 * env);  // smoothstep: no corners in the swell
        // The swell moves between 0.7 and 1.0 over four seconds, offset by one radian per note so
        // they don't peak together. Frame 0 is a multiple of the step, so the initial 1.0 is never
        // heard.
        if (n % BREATHE_STEP == 0)
            for (std::size_t v = 0; v < notes.size(); ++v)
                breathe[v] = 0.85 + 0.15 * std::sin(2.0 * std::numbers::pi * 0.25 * t + static_cast<double>(v));
        double sides[2] = {0.0, 0.0};
        for (std::size_t v = 0; v < notes.size(); ++v) {
            for (int side = 0; side < 2; ++side) {
                double& p = phase[2 * v + side];
                sides[side] += _wave.Sample(p) * breathe[v];
                p += step[2 * v + side];
                if (p >= 1.0) p -= 1.0;
            }
        }
        out.AddPanned(first + n, static_cast<float>(sides[0] * env * perVoice), left);
        out.AddPanned(first + n, static_cast<float>(sides[1] * env * perVoice), right);
    }
}

}  // namespace sfxgen
