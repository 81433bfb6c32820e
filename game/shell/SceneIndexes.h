#pragma once
// The build indexes of the game's scenes, in the order the scene flow loads them.
#include <cstdint>

namespace Constants {

enum class SceneIndexes : int32_t { AppStart = 0, MainMenu = 1, Game = 2 };

}  // namespace Constants
