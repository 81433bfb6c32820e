#include "PluckVoice.h"

#include <cmath>
#include <vector>

namespace sfxgen {
namespace {

constexpr double DAMP_SECONDS = 0.06;  // release ramp when a note is stopped

}  // namespace

PluckVoice::PluckVoice(double brightness, double ringSeconds) : _brightness(brightness), _ringSeconds(ringSeconds) {}

void PluckVoice::Play(Signal& out, const PluckNote& note, Rng& rng) const {
    // Loop delay = line length + 0.5 (two-point average) + allpass delay d; d in [0.618, 1.618)
    // keeps the fractional tuning filter well behaved, so every note is in tune.
    const double period = Signal::SAMPLE_RATE / note.frequency;
    const int length = static_cast<int>(std::floor(period - 0.5 - 0.618));
    const double d = period - 0.5 - length;
    const double c = (1.0 - d) / (1.0 + d);
    const double loss = std::pow(10.0, -3.0 / (_ringSeconds * note.frequency));

    std::vector<double> line(length);
    double smooth = 0.0;
    double mean = 0.0;
    for (double& s : line) {
        smooth += (rng.Bipolar() - smooth) * (0.15 + 0.85 * _brightness);
        s = smooth;
        mean += s;
    }
    mean /= length;
    for (double& s : line) s -= mean;  // no DC: the string settles at zero

    const std::size_t first = Signal::FrameAt(note.start);
    const std::size_t total = Signal::FrameAt(note.length + DAMP_SECONDS);
    const std::size_t dampFrom = Signal::FrameAt(note.length);
    const std::size_t dampFrames = total - dampFrom;
    double previous = 0.0;
    double apIn = 0.0;
    double apOut = 0.0;
    std::size_t index = 0;
    const Pan pan(note.pan);
    for (std::size_t n = 0; n < total && first + n < out.Frames(); ++n) {
        const double sample = line[index];
        const double averaged = 0.5 * (sample + previous);
        previous = sample;
        const double tuned = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = tuned;
        line[index] = tuned * loss;
        if (++index == line.size()) index = 0;

        double gain = note.gain;
        if (n < 32) gain *= n / 32.0;  // a 0.7 ms onset ramp avoids a click at the pluck
        if (n >= dampFrom) gain *= 1.0 - static_cast<double>(n - dampFrom) / dampFrames;
        out.AddPanned(first + n, static_cast<float>(sample * gain), pan);
    }
}

}  // namespace sfxgen
