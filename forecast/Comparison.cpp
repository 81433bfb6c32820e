/*
 * Compares two documents' medians of one figure and words the result. Compare collects each side's
 * values, takes the medians and their change, then repeats that on resampled players to get the
 * interval, and Sentence turns the finished Change into text. The choice between percentage and
 * plain difference is made once, from the full medians, and holds for each resample and for the
 * wording.
 */
#include "forecast/Comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

namespace forecast {
namespace {

// Sorts the caller's vector in place, since Quantile needs ascending values.
std::optional<double> Median(std::vector<double>& values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return Quantile(values, 0.5);
}

std::optional<double> ChangeOf(double medianA, double medianB, bool relative) {
    if (!relative) return medianB - medianA;
    if (medianA == 0) return std::nullopt;
    // Medians 4 and 5 give (5 / 4 - 1) * 100 = 25.
    return (medianB / medianA - 1) * 100;
}

std::string Number(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

std::string Sentence(const Figure& f, const Change& c) {
    const int d = f.decimals;
    const std::string medians = "median " + Number(c.medianA, d) + " → " + Number(c.medianB, d);
    if (c.players == 0) return std::string("No player reaches the ") + f.noun + " under either document";
    if (c.medianA == 0 && c.medianB == 0 && c.low == 0 && c.high == 0)
        return std::string("A and B alike: no ") + f.noun + " at the median (" + medians + ")";
    const bool more = c.change >= 0;
    const std::string size = c.relative ? Number(std::fabs(c.change), 0) + "%" : Number(std::fabs(c.change), d);
    const std::string interval = c.relative ? Number(c.low, 0) + "% to " + Number(c.high, 0) + "%"
                                            : Number(c.low, d) + " to " + Number(c.high, d);
    std::string s = std::string("B ") + f.verb + " " + size + (more ? " more " : " fewer ") + f.noun + " (" + medians +
                    "), 95% interval " + interval;
    // An interval that touches or spans 0 does not settle the direction.
    if (c.low <= 0 && c.high >= 0) s += ": no clear difference";
    return s;
}

}  // namespace

Change Compare(const Figure& figure, const std::vector<const PlayerFigures*>& a,
               const std::vector<const PlayerFigures*>& b, double hours, uint64_t seed) {
    Change c;
    c.figure = figure.key;
    std::vector<double> va = Values(figure, a, hours), vb = Values(figure, b, hours);
    c.players = static_cast<int>(std::min(va.size(), vb.size()));
    c.medianA = Median(va).value_or(0);
    c.medianB = Median(vb).value_or(0);
    c.relative = c.medianA != 0;
    c.change = ChangeOf(c.medianA, c.medianB, c.relative).value_or(0);

    // The generator is seeded from the argument, so the same seed and players repeat the same
    // interval.
    std::mt19937_64 draw(seed ^ 0xb5ad4eceda1ce2a9ull);
    // size() - 1 would wrap round for an empty list; the loop below then draws nothing.
    std::uniform_int_distribution<size_t> pick(0, a.empty() ? 0 : a.size() - 1);
    std::vector<double> changes, sa, sb;
    for (int r = 0; r < kBootstrapResamples && !a.empty(); ++r) {
        sa.clear();
        sb.clear();
        for (size_t n = 0; n < a.size(); ++n) {
            // One index serves both sides to keep each player paired with themselves, so b must be
            // at least as long as a.
            const size_t i = pick(draw);
            if (const auto v = figure.value(*a[i], hours)) sa.push_back(*v);
            if (const auto v = figure.value(*b[i], hours)) sb.push_back(*v);
        }
        const std::optional<double> ma = Median(sa), mb = Median(sb);
        if (!ma || !mb) continue;
        // A resample whose A median is 0 gives no percentage: it is left out.
        if (const std::optional<double> change = ChangeOf(*ma, *mb, c.relative)) changes.push_back(*change);
    }
    std::sort(changes.begin(), changes.end());
    // With no changes collected, Quantile gives 0 for both ends.
    c.low = Quantile(changes, 0.025);
    c.high = Quantile(changes, 0.975);
    c.sentence = Sentence(figure, c);
    return c;
}

}  // namespace forecast
