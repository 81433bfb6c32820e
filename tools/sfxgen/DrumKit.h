#pragma once
// A gentle beat: a round low kick, a soft brushed snare and a quiet ticking hat. Each hit
// writes a short burst; noise comes from the kit's own seeded generator.
#include <cstdint>

#include "Rng.h"
#include "Signal.h"

namespace sfxgen {

class DrumKit {
public:
    explicit DrumKit(std::uint64_t seed);

    void Kick(Signal& out, double start, float gain);
    void Snare(Signal& out, double start, float gain);
    void Hat(Signal& out, double start, float gain, float pan);

private:
    Rng _rng;
};

}  // namespace sfxgen
