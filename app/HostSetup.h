#pragma once
// Chooses and registers the native host the game talks to.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Registers the host named by `mode` ("sim", "none", "script:FILE", "jvm", "jvm:CLASSPATH" or, in
// the browser, "js"). Returns a per-frame tick for
// hosts that need one (empty for none); on failure returns false with `error` naming the file.
// `seed` makes the simulated host's amounts and first-run id repeatable.
bool SetUpHost(const std::string& mode, const std::string& dataDir, std::optional<uint64_t> seed,
               std::function<void()>& tick, std::string& error);
