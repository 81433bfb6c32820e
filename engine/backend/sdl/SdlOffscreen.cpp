#include "engine/backend/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "engine/backend/sdl/SdlGraphics.h"
#include "engine/core/Log.h"

namespace engine {

// The surface uses SDL's native 32-bit layout: its software blitters are quickest on it.
SdlOffscreen::SdlOffscreen(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        const std::string reason = SDL_GetError();
        if (_surface) SDL_FreeSurface(_surface);
        throw std::runtime_error("cannot make an offscreen picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + ": " + reason);
    }
    _graphics = std::make_unique<SdlGraphics>(_renderer, PixelRect{0, 0, width, height});
}

SdlOffscreen::~SdlOffscreen() {
    _graphics.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

IGraphics& SdlOffscreen::graphics() { return *_graphics; }

void SdlOffscreen::Flush() { SDL_RenderFlush(_renderer); }

Bitmap SdlOffscreen::ReadPixels() {
    Flush();
    Bitmap bitmap;
    bitmap.width = _surface->w;
    bitmap.height = _surface->h;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    SDL_ConvertPixels(bitmap.width, bitmap.height, _surface->format->format, _surface->pixels, _surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

bool SdlOffscreen::SavePng(const std::string& path) {
    Flush();
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        LogError("screenshot ", path, " not written: ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
