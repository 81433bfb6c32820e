/*
 * Wraps the software renderer so that its picture can be drawn into, copied out or saved. Callers
 * draw through graphics(); ReadPixels and SavePng then take whatever the picture holds at that
 * moment.
 */
#include "engine/backend/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SoftwareGraphics.h"

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height) : _graphics(std::make_unique<SoftwareGraphics>(width, height)) {}

// Defined here because the header only forward-declares SoftwareGraphics, and unique_ptr needs the
// complete type to delete it.
SdlOffscreen::~SdlOffscreen() = default;

IGraphics& SdlOffscreen::graphics() { return *_graphics; }

Bitmap SdlOffscreen::ReadPixels() const { return _graphics->picture(); }

bool SdlOffscreen::SavePng(const std::string& path) {
    const Bitmap& picture = _graphics->picture();
    // The surface only borrows the pixels for the write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError("screenshot ", path, " not written: ", SDL_GetError());
        return false;
    }
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed on both
    // outcomes.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) LogError("screenshot ", path, " not written: ", IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
