#pragma once
// Random: the one seeded generator behind every random draw of the game. The same seed gives the
// same game. Ranges follow the usual conventions: ints exclude the maximum, floats include it.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
    static uint64_t NextU64();
    static double NextDouble();  // [0, 1)
};

}  // namespace engine
