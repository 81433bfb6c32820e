#pragma once
// The game's short sounds, one per effect kind, each mono, normalised below full scale and
// with ramps at both ends so nothing clicks when the effects channel cuts one off.
#include "Signal.h"

namespace sfxgen {

class EffectComposer {
public:
    // A short dry tick for buttons (about 0.06 s).
    static Signal Click();
    // Two balls merging: a soft bubble pop whose pitch rises quickly (about 0.25 s).
    static Signal Collapse();
    // The target number reached: a bright rising arpeggio (about 1 s).
    static Signal Win();
    // A red envelope paying out: the shimmer of coins (about 0.6 s).
    static Signal Hongbao();
    // The victory panel: a short brass-like fanfare over a full chord (about 1.5 s).
    static Signal Victory();
};

}  // namespace sfxgen
