/*
 * Renders glyphs through SDL_ttf, opening a face for each size and weight when it is first asked
 * for. Metrics and Render both get their face from At, which caches it in _faces, and both fall
 * back to a plain result when there is none. Each object holds one TTF_Init, released by its
 * destructor after the faces are closed.
 */
#include "engine/backend/sdl/SdlFont.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/Fonts.h"

namespace engine {

std::shared_ptr<SdlFont> SdlFont::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    // With an error code the check returns false on a file system error instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "font file not found: " + path + " (install fonts-wqy-microhei or set another font path)";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library for ") + path + ": " + TTF_GetError();
        return nullptr;
    }
    // Created only after TTF_Init has succeeded, so the TTF_Quit in the destructor always has a
    // start to match.
    std::shared_ptr<SdlFont> font(new SdlFont(path));
    // A trial opening shows whether the file is a readable font; the face stays cached for later
    // use.
    if (!font->At(16, false)) {
        error = "cannot read the font file " + path + ": " + TTF_GetError();
        return nullptr;  // the destructor balances TTF_Init
    }
    return font;
}

std::string SdlFont::InstallDefault() {
    std::string error;
    std::shared_ptr<SdlFont> font = Open(Fonts::DefaultPath(), error);
    if (!font) return error;
    Fonts::SetRasterizer(std::move(font));
    return {};
}

SdlFont::~SdlFont() {
    for (auto& [key, face] : _faces)
        if (face) TTF_CloseFont(face);
    TTF_Quit();
}

TTF_Font* SdlFont::At(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    // A failed opening is cached as nullptr too, so it is neither retried nor logged again for
    // that size and weight.
    if (auto it = _faces.find(key); it != _faces.end()) return it->second;
    TTF_Font* face = TTF_OpenFontIndex(_path.c_str(), pixelSize, 0);
    if (!face) {
        LogError("cannot open the font ", _path, " at ", pixelSize, " px: ", TTF_GetError());
    } else {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    _faces[key] = face;
    return face;
}

FontMetrics SdlFont::Metrics(int pixelSize) {
    TTF_Font* face = At(pixelSize, false);
    // Without a face a line still gets the height of the pixel size, so layout does not collapse
    // to zero.
    if (!face) return {pixelSize, 0, pixelSize};
    // SDL_ttf reports the descent as negative below the baseline; -5 becomes 5 here.
    return {TTF_FontAscent(face), -TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

GlyphImage SdlFont::Render(char32_t codepoint, int pixelSize, bool bold) {
    GlyphImage out;
    TTF_Font* face = At(pixelSize, bold);
    if (!face) return out;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return out;
    out.advance = advance;
    // A blank glyph keeps its advance, so the pen still moves, but has no bitmap.
    if (codepoint == U' ' || maxx <= minx || maxy <= miny) return out;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return out;
    // Converting to a known 32-bit layout puts alpha in the top 8 bits, where alphaAt reads it.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return out;

    // Trim to the pixels with coverage; the surface's left edge is where the pen starts when the
    // glyph does not reach left of it, and its top edge is the line's top.
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    // Rows are found by `pitch`, in bytes, because a surface row may be padded beyond its width.
    auto alphaAt = [&](int x, int y) {
        return static_cast<uint32_t>(reinterpret_cast<const Uint32*>(pixels + y * surface->pitch)[x] >> 24);
    };
    // The box starts inside out; if no pixel has coverage, x1 stays below x0 and the bitmap is
    // left empty.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0) {
        out.bitmap.width = x1 - x0 + 1;
        out.bitmap.height = y1 - y0 + 1;
        out.bitmap.pixels.resize(static_cast<size_t>(out.bitmap.width) * out.bitmap.height);
        // Coverage 0x80 becomes 0x80FFFFFF: white, with the coverage as alpha.
        for (int y = 0; y < out.bitmap.height; ++y)
            for (int x = 0; x < out.bitmap.width; ++x)
                out.bitmap.pixels[static_cast<size_t>(y) * out.bitmap.width + x] = alphaAt(x0 + x, y0 + y) << 24 | 0x00FFFFFFu;
        // With minx -2 the surface begins 2 pixels left of the pen, so x0 = 0 gives -2. With minx
        // 3 the empty columns are in the surface, so x0 = 3 gives 3.
        out.left = x0 + std::min(minx, 0);
        out.top = y0;
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine
