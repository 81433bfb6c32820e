/*
 * Steps a 64-bit state and scrambles it; each helper uses up exactly one step, so an added draw
 * shifts all later ones.
 */
#include "Rng.h"

namespace sfxgen {

Rng::Rng(std::uint64_t seed) : _state(seed) {}

std::uint64_t Rng::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Bipolar() { return Uniform() * 2.0 - 1.0; }

int Rng::Below(int n) { return static_cast<int>(Uniform() * n); }

bool Rng::Chance(double p) { return Uniform() < p; }

}  // namespace sfxgen
