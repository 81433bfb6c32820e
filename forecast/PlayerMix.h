#pragma once
// PlayerMix: who the simulated players are, read from the players file (forecast/players.json by
// default): a few named player models with weights, each the bot's drop policy with its answers
// to what the game offers, and the simulated host's rules where they differ from its own. A
// player's model is drawn by weight from the player's own seed, so player n is the same person
// in every run, every shard and under every document.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot.h"
#include "app/BotModel.h"
#include "nativehost/CreditPolicy.h"

namespace forecast {

struct PlayerModel {
    std::string name;
    double weight = 1;
    Bot::Policy policy = Bot::Policy::Greedy;
    BotModel answers;
};

// The simulated host's rules; what the file leaves out is the host's own (the game's settings).
struct HostRules {
    float videoSeconds = 5;
    double videoFillRate = 1;
    int dailyRedEnvelopeCap = 30;
    nativehost::CreditPolicy::Rules credit;
};

struct PlayerMix {
    std::vector<PlayerModel> models;
    HostRules host;
    std::string start = "2024-03-05T09:00:00";  // the device clock when every game starts

    // False with `error` for text that is no players file: an unknown field, a chance outside
    // 0..1, a weight below 0 or none above, an unknown policy, a host rule out of its range.
    static bool Parse(const std::string& text, const HostRules& hostDefaults, PlayerMix& out, std::string& error);
    // Keeps only the named models; false with `error` naming one that is not in the mix.
    bool Keep(const std::vector<std::string>& names, std::string& error);
    // The model of the player with this seed.
    const PlayerModel& Draw(uint64_t playerSeed) const;
    // The mix as forecast.json's inputs give it, every value filled in.
    nlohmann::ordered_json ToJson() const;
};

// Player n's seed under the run's seed: the same for the same pair wherever it is computed.
uint64_t PlayerSeed(uint64_t runSeed, int player);

}  // namespace forecast
