/*
 * Draws coloured and textured triangles through an SDL renderer that it uses but does not destroy.
 * Textures live in _textures under ids that mean something only to this object, and drawing with
 * an unknown id does nothing. Alpha blending is the standing draw mode: the constructor sets it,
 * and Clear restores it after switching it off. The renderer must outlive this object, whose
 * destructor still frees textures.
 */
#include "engine/backend/sdl/SdlGraphics.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {
// Rounds instead of truncating: 0.5 * 255 = 127.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// One conversion buffer for every output: drawing happens on the main thread only.
std::vector<SDL_Vertex>& Scratch() {
    // Being static, the buffer keeps its capacity between calls, so it allocates only when a draw
    // needs more vertices than before.
    static std::vector<SDL_Vertex> vertices;
    return vertices;
}
}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, PixelRect viewport) : _renderer(renderer) {
    SDL_RendererInfo info;
    // If the renderer cannot be queried it counts as hardware, and its textures get linear
    // filtering.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SetViewport(viewport);
}

SdlGraphics::~SdlGraphics() {
    // Sprites and Fonts are told while the textures still exist, before the loop below destroys
    // them.
    Sprites::ForgetGraphics(*this);
    Fonts::ForgetGraphics(*this);
    for (auto& [id, texture] : _textures) SDL_DestroyTexture(texture);
}

void SdlGraphics::SetViewport(PixelRect viewport) {
    _viewport = viewport;
    const SDL_Rect rect{viewport.x, viewport.y, viewport.w, viewport.h};
    // The viewport also moves the origin: vertex positions and clip rectangles count from its
    // top-left corner.
    SDL_RenderSetViewport(_renderer, &rect);
}

TextureId SdlGraphics::CreateTexture(const Bitmap& bitmap) {
    // The product is taken in size_t, so large sides do not overflow int. Surplus pixels are
    // accepted; too few would make the conversion read past the end.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height) {
        LogWarning("texture of ", bitmap.width, " x ", bitmap.height, " with ", bitmap.pixels.size(), " pixels refused");
        return 0;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) {
        LogError("cannot make a texture of ", bitmap.width, " x ", bitmap.height, ": ", SDL_GetError());
        return 0;
    }
    const int pitch = bitmap.width * 4;
    std::vector<uint32_t> argb(bitmap.pixels.size());
    // RGBA32 names the byte order R, G, B, A on any host, while ARGB8888 is a packed 32-bit value,
    // so SDL does the reordering.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, argb.data(), pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The software renderer samples the nearest pixel either way; filtering would only slow it down.
    if (!_software) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The counter only goes up, so the id of a destroyed texture is not handed to a new one.
    const TextureId id = ++_lastTexture;
    _textures[id] = texture;
    return id;
}

void SdlGraphics::DestroyTexture(TextureId texture) {
    auto it = _textures.find(texture);
    // Unknown ids are ignored, so destroying a texture twice does no harm.
    if (it == _textures.end()) return;
    SDL_DestroyTexture(it->second);
    _textures.erase(it);
}

void SdlGraphics::Clear(Color color) {
    // Fills the viewport only: in a window the bars around it keep their own colour.
    const SDL_Color c = ToSdl(color);
    // With blending off the colour replaces what is there, alpha included; a clear with alpha 0
    // would otherwise change nothing.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlGraphics::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
    if (vertexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    // Id 0 draws the vertex colours alone, with no texture.
    if (texture != 0) {
        auto it = _textures.find(texture);
        if (it == _textures.end()) return;  // a texture of another output or one destroyed: nothing to draw with
        sdlTexture = it->second;
    }
    auto& scratch = Scratch();
    scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // SDL refuses the whole call for a texture coordinate outside 0..1.
        scratch[static_cast<size_t>(i)] = {{v.position.x, v.position.y},
                                           ToSdl(v.color),
                                           {Mathf::Clamp01(v.uv.x), Mathf::Clamp01(v.uv.y)}};
    }
    // Without indices SDL takes the vertices in order, three to a triangle, so 6 vertices make 2
    // triangles.
    if (SDL_RenderGeometry(_renderer, sdlTexture, scratch.data(), vertexCount, indexCount > 0 ? indices : nullptr,
                           indexCount > 0 ? indexCount : 0) != 0)
        LogWarning("geometry of ", vertexCount, " vertices not drawn: ", SDL_GetError());
}

void SdlGraphics::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    // Relative to the viewport: a clip x of 10 in a viewport at x 100 begins at 110 in the output.
    SDL_RenderSetClipRect(_renderer, &rect);
}

}  // namespace engine
