#pragma once
// WindowPlacement: the game window's size and full-screen state kept between runs, in
// window.json in the data directory. A missing, unreadable or implausible file changes nothing:
// the window opens as the settings say.
#include <string>

#include "engine/backend/sdl/SdlWindow.h"

class WindowPlacement {
public:
    static constexpr int MIN_SIDE = 100, MAX_SIDE = 16384;  // screen points

    // Overwrites the size and full-screen state in `settings` with the stored ones.
    static void Load(const std::string& directory, engine::SdlWindowSettings& settings);
    // False when the file cannot be written; it is replaced whole or not at all.
    static bool Save(const std::string& directory, const engine::SdlWindowSettings& placement);
};
