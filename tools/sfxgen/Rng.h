#pragma once
// A small seeded generator (splitmix64) for the sound generator. The standard library's
// distributions differ between implementations; this one gives the same numbers everywhere,
// so the same seed always writes the same files.
#include <cstdint>

namespace sfxgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    double Bipolar();
    // Uniform integer in [0, n); n must be positive.
    int Below(int n);
    // True with probability p.
    bool Chance(double p);

private:
    std::uint64_t _state;
};

}  // namespace sfxgen
