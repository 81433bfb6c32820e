/*
 * Adds a repeating echo to a signal in place, running each frame through circular delay lines. The
 * frame count stays the same, so repeats that would fall past the end are dropped.
 */
#include "Echo.h"

#include <array>
#include <vector>

namespace sfxgen {

Echo::Echo(double delaySeconds, float feedback, float mix) : _delaySeconds(delaySeconds), _feedback(feedback), _mix(mix) {}

void Echo::Apply(Signal& signal) const {
    const std::size_t delay = Signal::FrameAt(_delaySeconds);
    // A zero delay would leave the lines empty and make the modulo below divide by zero.
    if (delay == 0) return;
    const int channels = signal.Channels();
    // One delay line per channel; in stereo each line feeds the other side.
    std::vector<std::vector<float>> lines(channels, std::vector<float>(delay, 0.0f));
    std::size_t index = 0;
    for (std::size_t f = 0; f < signal.Frames(); ++f) {
        std::array<float, 2> delayed{};
        // Both channels are read before either is written, since the crossed feedback needs the
        // old values.
        for (int c = 0; c < channels; ++c) delayed[c] = lines[c][index];
        for (int c = 0; c < channels; ++c) {
            const float dry = signal.At(f, c);
            const float cross = delayed[channels == 2 ? 1 - c : c];
            lines[c][index] = (channels == 2 ? dry * 0.5f : dry) + cross * _feedback;
            signal.Set(f, c, dry + delayed[c] * _mix);
        }
        index = (index + 1) % delay;
    }
}

}  // namespace sfxgen
