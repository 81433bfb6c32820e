/*
 * Turns one player's raw counts into reportable measures and sums them up over many players.
 * AllFigures holds the table of measures, each with a function from a player and the hours played
 * to a value or none; Values applies one of them to a list of players, and Describe reduces a list
 * of numbers to its mean and percentiles through Quantile. Quantile expects sorted input, which
 * Describe takes care of itself but other callers must provide.
 */
#include "forecast/Figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace forecast {
namespace {
// Wraps a plain count into a rate: 30 merges in 0.5 hours give 60. The hours must not be 0.
std::function<std::optional<double>(const PlayerFigures&, double)> PerHour(double (*count)(const PlayerFigures&)) {
    return [count](const PlayerFigures& f, double hours) -> std::optional<double> { return count(f) / hours; };
}
}  // namespace

const std::vector<Figure>& AllFigures() {
    // Built on the first call and shared by reference afterwards. Fen are turned to double before
    // the division by 100, so 250 fen count as 2.5 yuan; the last entry is a time and not a rate,
    // so it ignores the hours.
    static const std::vector<Figure> figures = {
        {"yuanCreditedPerHour", "yuan credited / h", "credits", "yuan per player-hour", 2,
         PerHour([](const PlayerFigures& f) { return static_cast<double>(f.fenCredited) / 100; })},
        {"redEnvelopesCreditedPerHour", "red envelopes credited / h", "credits", "red envelopes per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.redEnvelopes); })},
        {"rewardedVideosWatchedPerHour", "rewarded videos watched / h", "plays", "rewarded videos per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.rewardedVideos); })},
        {"cardAdsShownPerHour", "card adverts shown / h", "shows", "card adverts per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.cardAds); })},
        {"nativeAdsShownPerHour", "native adverts shown / h", "shows", "native adverts per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.nativeAds); })},
        {"cashOutAttemptsPerHour", "cash-out presses / h", "gets", "cash-out presses per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.cashOutAttempts); })},
        {"cashOutRequestsPerHour", "cash-out requests / h", "gets", "cash-out requests per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.cashOutRequests); })},
        {"mergesPerHour", "merges / h", "has", "merges per player-hour", 0,
         PerHour([](const PlayerFigures& f) { return double(f.merges); })},
        {"levelsPerHour", "levels / h", "has", "levels per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.levels); })},
        {"defeatsPerHour", "defeats / h", "has", "defeats per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.defeats); })},
        {"redEnvelopeBallsPerHour", "red-envelope balls / h", "hands out", "red-envelope balls per player-hour", 1,
         PerHour([](const PlayerFigures& f) { return double(f.redEnvelopeBalls); })},
        {"minutesToFirstCashOutAttempt", "minutes to 1st cash-out press", "takes", "minutes to a first cash-out press", 1,
         [](const PlayerFigures& f, double) { return f.firstCashOutAttemptMinutes; }},
    };
    return figures;
}

// Interpolates between the two nearest ranks: for 1, 2, 3, 10 and q = 0.5, `at` is 1.5, which
// gives 2 + (3 - 2) * 0.5 = 2.5. q must lie in 0 to 1.
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto low = static_cast<size_t>(std::floor(at));
    // Keeps the upper rank inside the vector when q is 1 or there is a single value.
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

Distribution Describe(std::vector<double> values) {
    Distribution d;
    d.players = static_cast<int>(values.size());
    if (values.empty()) return d;
    std::sort(values.begin(), values.end());
    d.median = Quantile(values, 0.5);
    d.p10 = Quantile(values, 0.1);
    d.p90 = Quantile(values, 0.9);
    d.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    return d;
}

// Skipped players leave no gap, so a position in the result need not match the position in
// `players`.
std::vector<double> Values(const Figure& figure, const std::vector<const PlayerFigures*>& players, double hours) {
    std::vector<double> values;
    for (const PlayerFigures* p : players)
        if (const std::optional<double> v = figure.value(*p, hours)) values.push_back(*v);
    return values;
}

}  // namespace forecast
