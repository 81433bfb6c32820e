#pragma once
// PlayerFigures: what one simulated player did in one game session under one document, as the
// host and the game counted it. Money is whole fen, as the host's wallet books it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace forecast {

struct PlayerFigures {
    int document = 0;  // 0 for A, 1 for B
    int player = 0;
    std::string model;

    int rewardedVideos = 0;  // videos watched to their end (booster refills, spins, red-envelope videos)
    int nativeAds = 0;       // native adverts shown (with the credited panel)
    int cardAds = 0;         // card (interstitial) adverts shown
    int redEnvelopes = 0;    // red envelopes the host credited
    int64_t fenCredited = 0;
    int cashOutAttempts = 0;  // presses of the HUD's cash-out button
    int cashOutRequests = 0;  // cash-outs asked of the host
    int merges = 0;
    int levels = 0;
    int defeats = 0;
    int redEnvelopeBalls = 0;  // balls handed to the player with a red envelope on them
    std::optional<double> firstCashOutAttemptMinutes;
    std::vector<int64_t> fenByMinute;  // credited by the end of each minute of play, cumulative

    nlohmann::ordered_json ToJson() const;
    // False when `j` is not a player record of this form.
    static bool FromJson(const nlohmann::ordered_json& j, PlayerFigures& out);
};

}  // namespace forecast
