/*
 * Advances one shared generator state for every draw, so the order of calls decides which value
 * each caller gets.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
// xoshiro256** seeded by splitmix64: fast, small state, and the same sequence on every platform.
uint64_t g_state[4];
bool g_seeded = false;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::InitState(uint64_t seed) {
    // SplitMix advances seed through its reference, so each state word comes from a different
    // step.
    for (auto& s : g_state) s = SplitMix(seed);
    g_seeded = true;
}

uint64_t Random::NextU64() {
    // Without an InitState call the first draw uses a fixed seed, so such runs repeat too.
    if (!g_seeded) InitState(0x5EED);
    const uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
    const uint64_t t = g_state[1] << 17;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 45);
    return result;
}

double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, since the span of two ints can exceed an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // Draws at or above limit, a multiple of span, are retried: for span 6 the top 4 of the 2^64
    // values are dropped.
    do r = NextU64();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing 24 random bits by 2^24 - 1 lets t reach exactly 1, which makes the maximum
    // possible.
    const double t = static_cast<double>(NextU64() >> 40) / static_cast<double>((1ull << 24) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() { return Range(0.f, 1.f); }

}  // namespace engine
