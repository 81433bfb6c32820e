/*
 * Asks SDL for the preferences folder and falls back to the current directory.
 */
#include "engine/backend/sdl/SdlPaths.h"

#include <SDL.h>

namespace engine {

std::string SdlPrefPath() {
    char* path = SDL_GetPrefPath("Pellix", "pellix");
    if (!path) return ".";
    std::string result = path;
    SDL_free(path);
    return result;
}

}  // namespace engine
