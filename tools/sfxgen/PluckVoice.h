#pragma once
// A plucked string: a burst of noise circulating in a tuned delay loop that
// loses its highs on every pass. Used for the melody, the bass and the arpeggios.
#include "Rng.h"
#include "Signal.h"

namespace sfxgen {

struct PluckNote {
    double start = 0.0;      // seconds
    double length = 0.5;     // seconds until the string is damped
    double frequency = 440.0;
    float gain = 1.0f;
    float pan = 0.0f;
};

class PluckVoice {
public:
    // brightness 0..1: how much of the excitation's highs survive; ringSeconds: time for a
    // note to fall by 60 dB if it is never damped.
    PluckVoice(double brightness, double ringSeconds);

    void Play(Signal& out, const PluckNote& note, Rng& rng) const;

private:
    double _brightness;
    double _ringSeconds;
};

}  // namespace sfxgen
