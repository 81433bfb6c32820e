#pragma once
// Graphics: what a backend offers the renderers and the UI. Coordinates are output pixels, origin
// at the top-left, y down. Textures are RGBA8, straight (not premultiplied) alpha, blended.
// Everything above the backend draws through this interface, so the window and the offscreen
// screenshot (the engine's SoftwareGraphics) show the same picture.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using TextureId = uint32_t;  // 0 = no texture (plain colour)

struct Vertex {
    Vec2 position;  // output pixels
    Color color;
    Vec2 uv;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA8 as 0xAABBGGRR in memory order R, G, B, A
};

class IGraphics {
public:
    virtual ~IGraphics() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Clear(Color color) = 0;
    // Triangles; indices may be empty (then every three vertices form one).
    virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
};

// Drawing passes after the world, in ascending order (UI canvases use them).
using OverlayPass = std::function<void(IGraphics&)>;
uint64_t AddOverlayPass(int order, OverlayPass pass);
void RemoveOverlayPass(uint64_t id);
void RunOverlayPasses(IGraphics& graphics);

}  // namespace engine
