#pragma once
// SdlOffscreen: an output with no window and no display: the engine's software renderer drawing
// into a picture in memory, 1080 × 2160 unless told otherwise, which SDL_image saves as a PNG.
// Screenshots and the render benchmark use it.
#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {

class SoftwareGraphics;

class SdlOffscreen {
public:
    explicit SdlOffscreen(int width = Screen::kReferenceWidth, int height = Screen::kReferenceHeight);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    IGraphics& graphics();
    // A copy of the pixels, RGBA.
    Bitmap ReadPixels() const;
    // Writes the picture as a PNG file; false (logged) when it cannot be written.
    bool SavePng(const std::string& path);

private:
    std::unique_ptr<SoftwareGraphics> _graphics;
};

}  // namespace engine
