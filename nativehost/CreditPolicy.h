#pragma once
// CreditPolicy: how much the simulated host pays for one red envelope. An amount is whole fen,
// drawn at random from a range that shrinks with what is left below the cash-out threshold of
// 100 yuan, so the balance creeps towards the threshold and never passes it.
#include <cstdint>
#include <random>

namespace nativehost {

class CreditPolicy {
public:
    static constexpr int64_t kThresholdFen = 10000;

    explicit CreditPolicy(uint64_t seed) : _rng(seed) {}

    // The next amount for a balance of `balanceFen`: at least 1 fen and at most what is left below
    // the threshold; 0 once the threshold is reached. A big envelope ("startBigHB") draws from a
    // wider range.
    int64_t Next(int64_t balanceFen, bool big);

private:
    std::mt19937_64 _rng;
};

}  // namespace nativehost
