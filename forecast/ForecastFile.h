#pragma once
// ForecastFile: forecast.json, every figure of a run and the inputs that made it. It holds no
// wall-clock figure, so the same inputs give the same file byte for byte; the players' own
// records are in it too, so shards written by separate runs merge into the file one run writes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "forecast/PlayerFigures.h"

namespace forecast {

struct Shard {
    int index = 1, of = 1;  // the index-th of `of` slices, from 1
    // The players of the slice: [first, end).
    int First(int players) const { return static_cast<int>(static_cast<int64_t>(index - 1) * players / of); }
    int End(int players) const { return static_cast<int>(static_cast<int64_t>(index) * players / of); }
};

// `inputs`: {"documents": [{"label", "file", "text", "values"}…], "players", "minutes", "seed",
// "mix"}. `players`: every record of the run (or of the shard), in any order.
nlohmann::ordered_json BuildForecast(const nlohmann::ordered_json& inputs, std::vector<PlayerFigures> players,
                                     const std::optional<Shard>& shard);

// Reads a forecast.json written by a run or a shard: its inputs, shard and player records. False
// with `error` for a file that is not one.
bool ReadForecast(const std::string& text, nlohmann::ordered_json& inputs, std::optional<Shard>& shard,
                  std::vector<PlayerFigures>& players, std::string& error);

// Combines partial forecasts into the whole run's: the same inputs in every part, and every
// player of every document exactly once. False with `error` otherwise.
bool MergeForecasts(const std::vector<std::string>& texts, nlohmann::ordered_json& merged, std::string& error);

// The report's first line.
std::string HonestyLine(const nlohmann::ordered_json& inputs);

}  // namespace forecast
