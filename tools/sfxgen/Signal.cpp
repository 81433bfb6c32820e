/*
 * Stores the samples of a sound and the operations that build and finish it. Voices add values by
 * frame, whole signals are mixed sample by sample, and normalising followed by fading finishes the
 * result. That order matters for the ends: the ramps only lower levels, so the peak set before
 * them isn't exceeded.
 */
#include "Signal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace sfxgen {

// The squares of the two gains add up to 2 at every position: the centre gives 1 and 1, hard left
// about 1.414 and 0.
Pan::Pan(float position) {
    const double angle = (std::clamp(position, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
}

Signal::Signal(int channels, double seconds)
    : _channels(channels), _frames(FrameAt(seconds)), _samples(_frames * channels, 0.0f) {
    assert(channels == 1 || channels == 2);
}

// Rounds to the nearest frame, so a time computed with a tiny floating-point error doesn't slip to
// the frame before.
std::size_t Signal::FrameAt(double seconds) {
    if (seconds <= 0.0) return 0;
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

float Signal::At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }

void Signal::Add(std::size_t frame, int channel, float value) {
    if (frame < _frames) _samples[frame * _channels + channel] += value;
}

void Signal::AddPanned(std::size_t frame, float value, const Pan& pan) {
    if (_channels == 1) {
        Add(frame, 0, value);
        return;
    }
    Add(frame, 0, value * pan.left);
    Add(frame, 1, value * pan.right);
}

// The shorter signal sets the range; equal channel counts make the same index mean the same frame
// and side in both.
void Signal::Mix(const Signal& other, float gain) {
    assert(other._channels == _channels);
    const std::size_t count = std::min(_samples.size(), other._samples.size());
    for (std::size_t i = 0; i < count; ++i) _samples[i] += other._samples[i] * gain;
}

// Unlike Add, this doesn't check the frame, so the caller must stay below Frames().
void Signal::Set(std::size_t frame, int channel, float value) { _samples[frame * _channels + channel] = value; }

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Signal::Normalise(float peak) {
    const float current = Peak();
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : _samples) s *= scale;
}

// Ramp lengths are capped at the signal's length, which keeps the backward index from going below
// zero. In a very short signal the ramps overlap and both apply.
void Signal::FadeEdges(double inSeconds, double outSeconds) {
    const std::size_t inFrames = std::min(FrameAt(inSeconds), _frames);
    const std::size_t outFrames = std::min(FrameAt(outSeconds), _frames);
    for (std::size_t f = 0; f < inFrames; ++f) {
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * f / inFrames));
        for (int c = 0; c < _channels; ++c) _samples[f * _channels + c] *= g;
    }
    for (std::size_t k = 0; k < outFrames; ++k) {
        // k counts back from the last frame, which ends at exactly zero.
        const std::size_t f = _frames - 1 - k;
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * k / outFrames));
        for (int c = 0; c < _channels; ++c) _samples[f * _channels + c] *= g;
    }
}

}  // namespace sfxgen
