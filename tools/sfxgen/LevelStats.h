#pragma once
// Loudness of a signal second by second: a quick check, without listening, that a song has no
// silent stretch, no part far louder than the rest, and that effects are neither quiet nor hot.
#include <string>
#include <vector>

#include "Signal.h"

namespace sfxgen {

class LevelStats {
public:
    // RMS of each whole second (the last window holds what is left), in dB below full scale.
    static std::vector<double> RmsPerSecond(const Signal& signal);
    // One report line: name, channels, length, peak and the per-second RMS levels.
    static std::string Describe(const std::string& name, const Signal& signal);
};

}  // namespace sfxgen
