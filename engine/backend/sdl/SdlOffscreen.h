#pragma once
// SdlOffscreen: an output with no window and no display: SDL's software renderer drawing into a
// surface in memory, 1080 × 2160 unless told otherwise. Screenshots and the render benchmark use it.
#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlGraphics;

class SdlOffscreen {
public:
    // Throws std::runtime_error when SDL cannot make the surface or its renderer.
    explicit SdlOffscreen(int width = Screen::kReferenceWidth, int height = Screen::kReferenceHeight);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    IGraphics& graphics();
    // Carries out the drawing SDL has queued (the software renderer draws lazily).
    void Flush();
    // Finishes pending drawing and returns a copy of the pixels, RGBA.
    Bitmap ReadPixels();
    // Writes the picture as a PNG file; false (logged) when it cannot be written.
    bool SavePng(const std::string& path);

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlGraphics> _graphics;
};

}  // namespace engine
