#pragma once
#include "app/RunOptions.h"
#include "game/foundation/AppSettings.h"

// Opens the game window and runs the game in real time until the window closes (or --run ends).
// Without a display: one line on stderr suggesting --headless or xvfb-run, exit code 2.
int RunWindowed(const RunOptions& options, const AppSettings& settings);
