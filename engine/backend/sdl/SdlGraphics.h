#pragma once
// SdlGraphics: the drawing interface over an SDL renderer (a window's hardware or software
// renderer, or a software renderer on a surface). It draws into the viewport rectangle of the
// renderer's output; all coordinates are relative to that rectangle. Textures are kept in the
// renderer's preferred 32-bit layout. The renderer itself belongs to the caller and must outlive
// this object.
#include <optional>
#include <unordered_map>

#include "engine/render/Graphics.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlGraphics : public IGraphics {
public:
    SdlGraphics(SDL_Renderer* renderer, PixelRect viewport);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    void SetViewport(PixelRect viewport);
    PixelRect viewport() const { return _viewport; }

    int width() const override { return _viewport.w; }
    int height() const override { return _viewport.h; }
    TextureId CreateTexture(const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void SetClip(std::optional<PixelRect> clip) override;

private:
    SDL_Renderer* _renderer;
    PixelRect _viewport;
    bool _software = false;
    std::unordered_map<TextureId, SDL_Texture*> _textures;
    TextureId _lastTexture = 0;
};

}  // namespace engine
