#pragma once
// Comparison: how document B's median of a figure differs from A's, with a 95% interval from a
// paired bootstrap (the same players play both documents, so players are resampled together),
// and the plain sentence that says it. The change is a percentage of A's median; where A's
// median is 0 it is the difference itself, in the figure's unit.
#include <cstdint>
#include <string>
#include <vector>

#include "forecast/Figures.h"

namespace forecast {

struct Change {
    std::string figure;
    int players = 0;  // with a value under both documents, at the least
    double medianA = 0, medianB = 0;
    bool relative = true;  // change and interval in % of A's median, else in the figure's unit
    double change = 0, low = 0, high = 0;
    std::string sentence;
};

constexpr int kBootstrapResamples = 2000;

// `a` and `b`: the players under A and under B, both in player order, the same players.
Change Compare(const Figure& figure, const std::vector<const PlayerFigures*>& a,
               const std::vector<const PlayerFigures*>& b, double hours, uint64_t seed);

}  // namespace forecast
