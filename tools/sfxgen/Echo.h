#pragma once
// A feedback echo. On a stereo signal the repeats alternate left and right (ping-pong), which
// gives the melody room without blurring the beat.
#include "Signal.h"

namespace sfxgen {

class Echo {
public:
    // mix is the level of the repeats added to the dry signal; feedback < 1 so they die away.
    Echo(double delaySeconds, float feedback, float mix);

    void Apply(Signal& signal) const;

private:
    double _delaySeconds;
    float _feedback;
    float _mix;
};

}  // namespace sfxgen
