#pragma once
// SoftwareGraphics: the drawing interface in plain code over a picture in memory (the Bitmap
// layout, RGBA8), needing no display and no library. A triangle covers the pixels whose centres
// lie inside it, a pixel on a shared edge going to exactly one of the two triangles (left and top
// edges inclusive), so a translucent mesh shows no seams; textures are sampled at the nearest
// texel, colours are interpolated per vertex and blended with straight alpha. A quad that is an
// axis-aligned rectangle of one colour, as nearly all of a UI is, covers the same pixels through
// a faster path, and a flat fill of one colour is a plain row loop.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

class SoftwareGraphics : public IGraphics {
public:
    SoftwareGraphics(int width, int height);
    ~SoftwareGraphics() override;
    SoftwareGraphics(const SoftwareGraphics&) = delete;
    SoftwareGraphics& operator=(const SoftwareGraphics&) = delete;

    // What has been drawn so far.
    const Bitmap& picture() const { return _picture; }

    int width() const override { return _picture.width; }
    int height() const override { return _picture.height; }
    TextureId CreateTexture(const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void SetClip(std::optional<PixelRect> clip) override;

    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };

private:
    void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture);
    // Draws the quad a-b-c, a-c-d when it is an axis-aligned rectangle of one colour whose texture
    // runs along its sides; false (nothing drawn) otherwise.
    bool FillRectangle(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, const Texture* texture);

    Bitmap _picture;
    PixelRect _clip;
    std::unordered_map<TextureId, Texture> _textures;
    TextureId _lastTexture = 0;
    std::vector<int> _columns;    // texel column of each pixel column of a rectangle
    std::vector<uint32_t> _span;  // the colours of one row's run of pixels, before blending
    struct Run {
        int y, start, end;
    };
    std::vector<Run> _runs;  // a triangle's runs of pixels, row by row
};

}  // namespace engine
