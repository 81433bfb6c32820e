/*
 * Turns a signal into readable level figures. Squared samples of all channels are averaged over
 * one-second windows and converted to decibels, and the report line puts that list after the
 * signal's length and peak.
 */
#include "LevelStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sfxgen {
namespace {

// Silence has no finite logarithm, so zero maps to a floor of -120. A level of 0.5 gives about
// -6.02.
double Decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -120.0; }

}  // namespace

std::vector<double> LevelStats::RmsPerSecond(const Signal& signal) {
    std::vector<double> levels;
    const std::size_t window = Signal::SAMPLE_RATE;
    for (std::size_t start = 0; start < signal.Frames(); start += window) {
        const std::size_t end = std::min(start + window, signal.Frames());
        double sum = 0.0;
        for (std::size_t f = start; f < end; ++f)
            for (int c = 0; c < signal.Channels(); ++c) sum += static_cast<double>(signal.At(f, c)) * signal.At(f, c);
        // Dividing by the samples really summed keeps a short last window from reading too quiet:
        // half a second of stereo divides by 22050 * 2.
        levels.push_back(Decibels(std::sqrt(sum / static_cast<double>((end - start) * signal.Channels()))));
    }
    return levels;
}

std::string LevelStats::Describe(const std::string& name, const Signal& signal) {
    char head[160];
    std::snprintf(head, sizeof head, "%-14s %dch %6.2f s  peak %6.2f dBFS  rms/s dBFS:", name.c_str(), signal.Channels(),
                  signal.Seconds(), Decibels(signal.Peak()));
    std::string line = head;
    for (double level : RmsPerSecond(signal)) {
        char value[16];
        std::snprintf(value, sizeof value, " %.1f", level);
        line += value;
    }
    return line;
}

}  // namespace sfxgen
