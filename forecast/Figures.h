#pragma once
// Figures: the measures a forecast reports, each as a per-player value from PlayerFigures, and
// the statistics over players: the 10th, 50th and 90th percentile (linear between ranks) and the
// mean, with the number of players the figure has a value for.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forecast/PlayerFigures.h"

namespace forecast {

struct Figure {
    const char* key;    // the name in forecast.json
    const char* label;  // a table row
    const char* verb;   // "B credits 31% more …"
    const char* noun;   // "… yuan per player-hour"
    int decimals;
    std::function<std::optional<double>(const PlayerFigures&, double hours)> value;
};

// Every figure, in the order the table and the report show them.
const std::vector<Figure>& AllFigures();

struct Distribution {
    int players = 0;
    double median = 0, p10 = 0, p90 = 0, mean = 0;
};

double Quantile(const std::vector<double>& sorted, double q);
Distribution Describe(std::vector<double> values);

// Each player's value of `figure` under one document, in player order (players without one left out).
std::vector<double> Values(const Figure& figure, const std::vector<const PlayerFigures*>& players, double hours);

}  // namespace forecast
