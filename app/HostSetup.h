#pragma once
// Chooses and registers the native host the game talks to.
#include <functional>
#include <string>

// Registers the host named by `mode` ("sim", "none" or "script:FILE"). Returns a per-frame tick for
// hosts that need one (empty for none); on failure returns false with `error` naming the file.
bool SetUpHost(const std::string& mode, const std::string& dataDir, std::function<void()>& tick, std::string& error);
