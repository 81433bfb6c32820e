#pragma once
#include <string>

namespace engine {
// The per-user folder where the game keeps its data (the platform's preferences path).
std::string SdlPrefPath();
}  // namespace engine
