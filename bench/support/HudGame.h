#pragma once
// HudGame: the Game scene of the HUD and reward benchmarks — headless (null backend), no host, a
// fresh data folder for the progress store, the device clock fixed on one morning, every random
// draw seeded 0 — played 1.1 s in. Destruction shuts it all down and removes the folder.
#include <filesystem>
#include <string>

#include "engine/backend/null/NullBackend.h"

class HudGame {
public:
    static constexpr double FRAME = 1.0 / 60;

    // `name` names the data folder (the process id is added).
    explicit HudGame(const std::string& name);
    ~HudGame();
    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;

    // Plays `seconds` of game time in frames of FRAME.
    static void Run(double seconds);

private:
    engine::NullBackend _backend;
    std::filesystem::path _data;
};
