/*
 * Converts between Bitmap and PNG files by way of temporary SDL surfaces. Save wraps the bitmap's
 * own pixels, while Load copies them out of a converted surface, so the result owns its memory.
 */
#include "engine/backend/sdl/SdlPng.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlPng::Save(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        LogError("picture ", path, " not written: nothing was drawn");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    // A failed surface skips the write and shares the error path below, which is why the free is
    // guarded too.
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) LogError("picture ", path, " not written: ", IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return written;
}

std::optional<Bitmap> SdlPng::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    // Rows are copied one at a time because a surface's pitch may be larger than width × 4, while
    // Bitmap packs its rows without gaps.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&bitmap.pixels[static_cast<size_t>(y) * rgba->w], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
