#include "EffectComposer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Pitch.h"
#include "Rng.h"
#include "Wavetable.h"

namespace sfxgen {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr float PEAK = 0.85f;

double Seconds(std::size_t frame) { return static_cast<double>(frame) / Signal::SAMPLE_RATE; }

Signal Finished(Signal signal, double fadeIn, double fadeOut) {
    signal.Normalise(PEAK);
    signal.FadeEdges(fadeIn, fadeOut);
    return signal;
}

// A struck bell-like tone: a few partials, the higher ones dying faster.
void Bell(Signal& out, double start, double freq, double decay, float gain) {
    static constexpr double RATIOS[] = {1.0, 2.0, 3.0, 4.2};
    static constexpr double LEVELS[] = {1.0, 0.35, 0.12, 0.06};
    const std::size_t first = Signal::FrameAt(start);
    for (std::size_t n = 0; first + n < out.Frames(); ++n) {
        const double t = Seconds(n);
        double v = 0.0;
        for (int p = 0; p < 4; ++p) v += LEVELS[p] * std::sin(TWO_PI * freq * RATIOS[p] * t) * std::exp(-t * (p + 1) / decay);
        const double attack = std::min(1.0, t / 0.003);
        out.Add(first + n, 0, static_cast<float>(v * attack * gain));
    }
}

// A coin: strongly inharmonic partials, as a small struck metal disc rings.
void Coin(Signal& out, double start, double freq, float gain) {
    static constexpr double RATIOS[] = {1.0, 1.49, 2.36, 3.17};
    static constexpr double LEVELS[] = {1.0, 0.6, 0.35, 0.2};
    const std::size_t first = Signal::FrameAt(start);
    for (std::size_t n = 0; first + n < out.Frames(); ++n) {
        const double t = Seconds(n);
        double v = 0.0;
        for (int p = 0; p < 4; ++p) v += LEVELS[p] * std::sin(TWO_PI * freq * RATIOS[p] * t) * std::exp(-t * (1.0 + p) / 0.16);
        const double attack = std::min(1.0, t / 0.001);
        out.Add(first + n, 0, static_cast<float>(v * attack * gain));
    }
}

// A brass-like note: the tone opens up (more upper harmonics) after the attack, with vibrato
// creeping in on long notes.
void Horn(Signal& out, const Wavetable& dull, const Wavetable& bright, double start, double length, int midi, float gain) {
    const double freq = Pitch::Frequency(midi);
    const std::size_t first = Signal::FrameAt(start);
    const std::size_t frames = Signal::FrameAt(length + 0.12);
    double phase = 0.0;
    for (std::size_t n = 0; n < frames && first + n < out.Frames(); ++n) {
        const double t = Seconds(n);
        const double vibrato = 1.0 + 0.004 * std::min(1.0, t / 0.4) * std::sin(TWO_PI * 5.5 * t);
        phase += freq * vibrato / Signal::SAMPLE_RATE;
        const double open = std::min(1.0, t / 0.05) * (0.7 + 0.3 * std::exp(-t / 0.3));
        double env = std::min(1.0, t / 0.02);
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / 0.12);
        const double v = dull.Sample(phase) * (1.0 - open) + bright.Sample(phase) * open;
        out.Add(first + n, 0, static_cast<float>(v * env * gain));
    }
}

}  // namespace

Signal EffectComposer::Click() {
    Signal s(1, 0.06);
    Rng rng(101);
    for (std::size_t n = 0; n < s.Frames(); ++n) {
        const double t = Seconds(n);
        const double tone = std::sin(TWO_PI * 2300.0 * t) * std::exp(-t / 0.007) +
                            0.5 * std::sin(TWO_PI * 1150.0 * t) * std::exp(-t / 0.012);
        const double tick = rng.Bipolar() * std::exp(-t / 0.0015) * 0.4;
        s.Add(n, 0, static_cast<float>(tone + tick));
    }
    return Finished(s, 0.0005, 0.02);
}

Signal EffectComposer::Collapse() {
    Signal s(1, 0.25);
    Rng rng(202);
    double phase = 0.0;
    double low = 0.0;
    for (std::size_t n = 0; n < s.Frames(); ++n) {
        const double t = Seconds(n);
        // The bubble: a sine whose pitch glides up from 280 Hz to about 840 Hz in 0.08 s.
        const double freq = 280.0 * std::pow(3.0, std::min(1.0, t / 0.08));
        phase += freq / Signal::SAMPLE_RATE;
        const double attack = std::min(1.0, t / 0.004);
        const double body = std::sin(TWO_PI * phase) * attack * std::exp(-t / 0.07);
        const double sparkle = 0.25 * std::sin(TWO_PI * phase * 2.0) * attack * std::exp(-t / 0.04);
        // The pop: a soft low thud and a breath of filtered noise at the moment of contact.
        const double thud = 0.5 * std::sin(TWO_PI * 130.0 * t) * attack * std::exp(-t / 0.025);
        low += (rng.Bipolar() - low) * 0.2;
        const double puff = low * 0.6 * std::exp(-t / 0.01);
        s.Add(n, 0, static_cast<float>(body + sparkle + thud + puff));
    }
    return Finished(s, 0.001, 0.04);
}

Signal EffectComposer::Win() {
    Signal s(1, 1.0);
    // C major climbing two octaves: C5 E5 G5 C6 E6 G6, the last one held.
    static constexpr int NOTES[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        Bell(s, 0.08 * i, Pitch::Frequency(NOTES[i]), i == 5 ? 0.45 : 0.22, i == 5 ? 1.0f : 0.75f);
    return Finished(s, 0.001, 0.15);
}

Signal EffectComposer::Hongbao() {
    Signal s(1, 0.6);
    Rng rng(303);
    // A handful of coins landing in quick succession, each a little higher.
    static constexpr double FREQS[] = {1760.0, 2093.0, 2349.0, 2637.0, 3136.0};
    for (int i = 0; i < 5; ++i) Coin(s, 0.055 * i + 0.01 * rng.Uniform(), FREQS[i], i == 4 ? 0.9f : 0.6f);
    // A bright hiss that swells and fades: the shimmer around the coins.
    double low = 0.0;
    for (std::size_t n = 0; n < s.Frames(); ++n) {
        const double t = Seconds(n);
        const double noise = rng.Bipolar();
        low += (noise - low) * 0.6;
        const double swell = std::sin(std::numbers::pi * std::min(1.0, t / 0.5));
        const double tremolo = 0.6 + 0.4 * std::sin(TWO_PI * 18.0 * t);
        s.Add(n, 0, static_cast<float>((noise - low) * 0.12 * swell * tremolo));
    }
    return Finished(s, 0.001, 0.12);
}

Signal EffectComposer::Victory() {
    Signal s(1, 1.5);
    const Wavetable dull({1.0f, 0.4f, 0.15f, 0.05f});
    const Wavetable bright({1.0f, 0.7f, 0.55f, 0.4f, 0.3f, 0.22f, 0.15f, 0.1f, 0.07f, 0.05f});
    // Three short pick-ups, then the long note over a full C major chord.
    Horn(s, dull, bright, 0.00, 0.10, 67, 0.7f);
    Horn(s, dull, bright, 0.14, 0.10, 67, 0.7f);
    Horn(s, dull, bright, 0.28, 0.10, 67, 0.7f);
    Horn(s, dull, bright, 0.42, 0.85, 72, 1.0f);
    for (int note : {60, 64, 67}) Horn(s, dull, bright, 0.42, 0.85, note, 0.4f);
    // A soft drum under the long note.
    double phase = 0.0;
    const std::size_t hit = Signal::FrameAt(0.42);
    for (std::size_t n = 0; hit + n < s.Frames(); ++n) {
        const double t = Seconds(n);
        phase += (55.0 + 60.0 * std::exp(-t / 0.04)) / Signal::SAMPLE_RATE;
        s.Add(hit + n, 0, static_cast<float>(0.8 * std::sin(TWO_PI * phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.15)));
    }
    return Finished(s, 0.001, 0.2);
}

}  // namespace sfxgen
