/*
 * Synthesizes drum hits sample by sample and passes each one to the output signal from its start
 * time on. A hit shapes a sine, filtered noise or both with a short linear attack, an exponential
 * decay and a linear fade to its end. Snare and hat draw from one shared generator, so the order
 * of those calls decides the noise each hit gets; the kick draws none.
 */
#include "DrumKit.h"

#include <cmath>
#include <numbers>

namespace sfxgen {

DrumKit::DrumKit(std::uint64_t seed) : _rng(seed) {}

void DrumKit::Kick(Signal& out, double start, float gain) {
    const std::size_t first = Signal::FrameAt(start);
    const std::size_t frames = Signal::FrameAt(0.32);
    double phase = 0.0;
    const Pan centre(0.0f);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / Signal::SAMPLE_RATE;
        const double freq = 48.0 + 70.0 * std::exp(-t / 0.03);  // the thump falls from 118 Hz to 48 Hz
        // Phase is summed frame by frame because the pitch keeps changing; multiplying the current
        // freq by t would bend the sweep.
        phase += freq / Signal::SAMPLE_RATE;
        const double attack = std::min(1.0, t / 0.002);
        // After 0.32 s the exponential alone would still stand near 3 %, so the linear factor
        // brings the end down to zero without a step.
        const double env = attack * std::exp(-t / 0.09) * (1.0 - static_cast<double>(n) / frames);
        out.AddPanned(first + n, static_cast<float>(std::sin(2.0 * std::numbers::pi * phase) * env * gain), centre);
    }
}

void DrumKit::Snare(Signal& out, double start, float gain) {
    const std::size_t first = Signal::FrameAt(start);
    const std::size_t frames = Signal::FrameAt(0.22);
    double low = 0.0;
    double band = 0.0;
    double phase = 0.0;
    const Pan place(0.1f);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / Signal::SAMPLE_RATE;
        const double noise = _rng.Bipolar();
        low += (noise - low) * 0.35;     // cut the harsh top
        band += (low - band) * 0.04;     // and the rumble below: a soft brush
        // The tone below decays faster than this noise (0.03 s against 0.055 s), so the brush
        // outlasts it.
        const double brush = (low - band) * std::exp(-t / 0.055);
        phase += 190.0 / Signal::SAMPLE_RATE;
        const double body = std::sin(2.0 * std::numbers::pi * phase) * 0.5 * std::exp(-t / 0.03);
        const double attack = std::min(1.0, t / 0.0015);
        const double tail = 1.0 - static_cast<double>(n) / frames;
        out.AddPanned(first + n, static_cast<float>((brush + body) * attack * tail * gain), place);
    }
}

void DrumKit::Hat(Signal& out, double start, float gain, float pan) {
    const std::size_t first = Signal::FrameAt(start);
    const std::size_t frames = Signal::FrameAt(0.06);
    double low = 0.0;
    const Pan place(pan);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / Signal::SAMPLE_RATE;
        const double noise = _rng.Bipolar();
        low += (noise - low) * 0.5;
        // Uses the low value just updated: from rest, noise of 0.8 makes low 0.4 and leaves 0.4
        // here.
        const double high = noise - low;  // only the hiss above a few kHz
        const double attack = std::min(1.0, t / 0.001);
        const double env = attack * std::exp(-t / 0.014) * (1.0 - static_cast<double>(n) / frames);
        out.AddPanned(first + n, static_cast<float>(high * env * gain), place);
    }
}

}  // namespace sfxgen
