#pragma once
// CreditPolicy: how much the simulated host pays for one red envelope. An amount is whole fen,
// drawn at random from a range that shrinks with what is left below the cash-out threshold of
// 100 yuan, so the balance creeps towards the threshold and never passes it.
#include <cstdint>
#include <random>

namespace nativehost {

// The highest amount of an envelope: a share (1 / `part`) of what is left, capped.
struct CreditRules {
    int64_t part = 20, highestFen = 300;         // an ordinary envelope
    int64_t bigPart = 8, bigHighestFen = 1000;  // a big one
};

class CreditPolicy {
public:
    static constexpr int64_t kThresholdFen = 10000;
    using Rules = CreditRules;

    explicit CreditPolicy(uint64_t seed, Rules rules = {}) : _rng(seed), _rules(rules) {}

    // The next amount for a balance of `balanceFen`: at least 1 fen and at most what is left below
    // the threshold; 0 once the threshold is reached. A big envelope ("startBigHB") draws from a
    // wider range.
    int64_t Next(int64_t balanceFen, bool big);

private:
    std::mt19937_64 _rng;
    Rules _rules;
};

}  // namespace nativehost
