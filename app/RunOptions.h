#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"

// What both loops need to run the game.
struct RunOptions {
    double fps = 60;
    std::optional<double> runSeconds;
    std::vector<ScriptStep> steps;
    std::string screenshotFile;
    std::string dumpFile;
    int firstScene = 0;
    std::function<void()> hostTick;
    std::function<void()> botTick;  // the bot's move before each frame; empty without --bot
    std::string dataDir;            // where the window keeps its size between runs
};
