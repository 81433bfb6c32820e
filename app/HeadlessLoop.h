#pragma once
#include "app/RunOptions.h"

// Runs the game without a window, as fast as possible, in frames of 1/fps seconds of game time.
int RunHeadless(const RunOptions& options);
