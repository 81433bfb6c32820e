#pragma once
// SdlPng: pictures as PNG files, through SDL_image: a window's captured frame is saved with it,
// and tests read screenshots back to compare them.
#include <optional>
#include <string>

#include "engine/render/Graphics.h"

namespace engine {

class SdlPng {
public:
    SdlPng() = delete;
    // False (logged) when the picture is empty or the file cannot be written.
    static bool Save(const Bitmap& bitmap, const std::string& path);
    // The picture in RGBA, or nothing when the file is missing or not a picture SDL_image reads.
    static std::optional<Bitmap> Load(const std::string& path);
};

}  // namespace engine
