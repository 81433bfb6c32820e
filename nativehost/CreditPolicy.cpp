#include "nativehost/CreditPolicy.h"

#include <algorithm>

namespace nativehost {

int64_t CreditPolicy::Next(int64_t balanceFen, bool big) {
    const int64_t left = kThresholdFen - balanceFen;
    if (left <= 0) return 0;
    // By default an ordinary envelope pays up to a twentieth of what is left (at most 3 yuan), a
    // big one up to an eighth (at most 10 yuan); the lowest amount is a third of the highest.
    const int64_t part = std::max<int64_t>(1, big ? _rules.bigPart : _rules.part);
    const int64_t high = std::clamp<int64_t>(left / part, 1, std::max<int64_t>(1, big ? _rules.bigHighestFen : _rules.highestFen));
    const int64_t low = std::max<int64_t>(1, high / 3);
    std::uniform_int_distribution<int64_t> draw(low, high);
    return std::min(draw(_rng), left);
}

}  // namespace nativehost
