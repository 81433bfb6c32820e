#pragma once
// PlayerJob: everything one simulated player's process needs to play its session, handed over
// as a small JSON file in the player's own temporary folder; the figures come back the same way.
#include <cstdint>
#include <string>

#include "forecast/PlayerMix.h"

namespace forecast {

struct PlayerJob {
    int document = 0;
    int player = 0;
    uint64_t seed = 0;
    std::string documentText;  // the remote document, served to the game from the folder
    PlayerModel model;
    HostRules host;
    std::string start;  // the device clock at the start
    double minutes = 60;
    std::string folder;  // the player's own: the document, the result

    std::string Text() const;
    static bool Parse(const std::string& text, PlayerJob& out);
    std::string ResultPath() const { return folder + "/figures.json"; }
};

}  // namespace forecast
