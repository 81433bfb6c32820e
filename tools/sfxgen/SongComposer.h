#pragma once
// Renders a song plan to stereo sound: pad chords, a plucked bass, a soft beat, the tune with a
// ping-pong echo and an optional arpeggio, mixed, normalised below full scale and faded out at
// its end (songs do not loop; the game fades from one to the next).
#include "Signal.h"
#include "SongPlan.h"

namespace sfxgen {

class SongComposer {
public:
    static Signal Render(const SongPlan& plan);
};

}  // namespace sfxgen
