#pragma once
// BotGameRun: the pellix command's headless game in process, for the benchmarks that let the bot
// play it. Construction loads the settings, seeds the game, opens a fresh data folder, sets up the
// host and starts the Game scene; destruction shuts it all down and removes the folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/null/NullBackend.h"

class BotGameRun {
public:
    // `name` names the data folder (the process id is added); `fixClock` sets the device clock to
    // one fixed morning, so day rules play the same in every run.
    BotGameRun(const std::string& name, const std::string& host, uint64_t seed, bool fixClock);
    ~BotGameRun();
    BotGameRun(const BotGameRun&) = delete;
    BotGameRun& operator=(const BotGameRun&) = delete;

    // Ticks the host (when it has a clock of its own); call before each frame.
    void TickHost() const {
        if (_hostTick) _hostTick();
    }

private:
    std::filesystem::path _data;
    bool _fixedClock;
    std::function<void()> _hostTick;
    std::optional<engine::NullBackend> _backend;  // made after the host, as the pellix command does
};
