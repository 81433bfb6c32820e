#pragma once
// GlyphAtlas: every glyph drawn so far, rasterised once per (code point, pixel size, weight) and
// packed into shared 1024 × 1024 pages that become textures on each output. A page that gained
// glyphs is uploaded again the next time it is drawn. When the pages are full the atlas starts
// over and its generation changes, which tells cached text meshes to lay themselves out again.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/text/IFontRasterizer.h"

namespace engine {

struct Glyph {
    int page = -1;  // -1: nothing to draw (space, empty picture)
    PixelRect source;
    int left = 0, top = 0, advance = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;
    static constexpr int kMaxPixelSize = 400;  // larger sizes are drawn at this size

    explicit GlyphAtlas(IFontRasterizer& rasterizer);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A copy: starting over (when the pages are full) forgets every glyph.
    Glyph Get(char32_t codepoint, int pixelSize, bool bold);
    const FontMetrics& Metrics(int pixelSize);
    // The texture of a page on an output, uploaded when the page changed since last time.
    TextureId PageTexture(int page, IGraphics& graphics);
    // Drops the textures made on an output that is going away (they die with it).
    void ForgetGraphics(const IGraphics& graphics);
    uint64_t generation() const { return _generation; }
    int pageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Upload {
        IGraphics* graphics = nullptr;
        TextureId texture = 0;
        uint64_t version = 0;
    };
    struct Page {
        Bitmap bitmap;
        std::vector<Shelf> shelves;
        uint64_t version = 1;
        std::map<const IGraphics*, Upload> uploads;
    };
    bool Place(const Bitmap& picture, int& page, PixelRect& where);
    bool PlaceOnPage(Page& page, int w, int h, PixelRect& where);
    void StartOver();

    IFontRasterizer& _rasterizer;
    std::map<std::tuple<char32_t, int, bool>, Glyph> _glyphs;
    std::map<int, FontMetrics> _metrics;
    std::vector<std::unique_ptr<Page>> _pages;
    uint64_t _generation;
};

}  // namespace engine
