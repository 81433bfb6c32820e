/*
 * Caches rasterised glyphs in shared bitmaps and turns those into textures on demand. Get renders
 * a missing glyph, has Place find room for it, copies the pixels and raises the page's version;
 * PageTexture compares that version with the one last uploaded to the given output. When no page
 * has room, StartOver drops pages and glyphs and takes a new generation, so callers must compare
 * generation() before reusing page numbers or rectangles.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
constexpr int kPadding = 1;  // a clear pixel around each glyph keeps filtering from bleeding

// Generations are unique across atlases, so a mesh laid out with another atlas is never reused.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}
}  // namespace

GlyphAtlas::GlyphAtlas(IFontRasterizer& rasterizer) : _rasterizer(rasterizer), _generation(NextGeneration()) {}

const FontMetrics& GlyphAtlas::Metrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = _metrics.find(pixelSize);
    // Metrics entries outlive StartOver, and a std::map does not move its elements, so the
    // returned reference holds as long as the atlas.
    if (it == _metrics.end()) it = _metrics.emplace(pixelSize, _rasterizer.Metrics(pixelSize)).first;
    return it->second;
}

Glyph GlyphAtlas::Get(char32_t codepoint, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_tuple(codepoint, pixelSize, bold);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

    GlyphImage image = _rasterizer.Render(codepoint, pixelSize, bold);
    Glyph glyph;
    glyph.left = image.left;
    glyph.top = image.top;
    glyph.advance = image.advance;
    if (image.bitmap.width > 0 && image.bitmap.height > 0) {
        // Place fails only with all pages in use. After StartOver the retry gets an empty page,
        // where a picture clipped by Place fits.
        if (!Place(image.bitmap, glyph.page, glyph.source)) {
            StartOver();
            Place(image.bitmap, glyph.page, glyph.source);
        }
        if (glyph.page >= 0) {
            Page& page = *_pages[static_cast<size_t>(glyph.page)];
            // Rows are copied one by one because the picture's stride is its own width and the
            // page's is kPageSize; source.w and source.h may be smaller than the picture when it
            // was clipped.
            for (int y = 0; y < glyph.source.h; ++y)
                std::copy_n(image.bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * image.bitmap.width,
                            glyph.source.w,
                            page.bitmap.pixels.begin() +
                                static_cast<ptrdiff_t>(glyph.source.y + y) * kPageSize + glyph.source.x);
            ++page.version;
        }
    }
    // Empty pictures are cached too, with page -1, so a space is rendered once.
    return _glyphs.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Place(const Bitmap& picture, int& page, PixelRect& where) {
    const int w = std::min(picture.width, kPageSize - 2 * kPadding);
    const int h = std::min(picture.height, kPageSize - 2 * kPadding);
    for (size_t i = 0; i < _pages.size(); ++i)
        if (PlaceOnPage(*_pages[i], w, h, where)) {
            page = static_cast<int>(i);
            return true;
        }
    if (static_cast<int>(_pages.size()) >= kMaxPages) return false;
    auto fresh = std::make_unique<Page>();
    fresh->bitmap.width = fresh->bitmap.height = kPageSize;
    // White with zero alpha, so filtering at a glyph's edge fades out without darkening it.
    fresh->bitmap.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize, 0x00FFFFFFu);
    _pages.push_back(std::move(fresh));
    page = static_cast<int>(_pages.size()) - 1;
    return PlaceOnPage(*_pages.back(), w, h, where);
}

// Shelf packing: a glyph goes on the first shelf tall enough and not much taller, else on a new
// shelf below the last one.
bool GlyphAtlas::PlaceOnPage(Page& page, int w, int h, PixelRect& where) {
    const int needW = w + kPadding, needH = h + kPadding;
    // The height limit keeps small glyphs from wasting tall shelves: for needH 21, shelves from 21
    // to 28 high qualify (21 + 5 + 2).
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= needH && shelf.height <= needH + needH / 4 + 2 && shelf.x + needW <= kPageSize) {
            where = {shelf.x, shelf.y, w, h};
            shelf.x += needW;
            return true;
        }
    const int y = page.shelves.empty() ? kPadding : page.shelves.back().y + page.shelves.back().height;
    if (y + needH > kPageSize) return false;
    page.shelves.push_back({y, needH, kPadding + needW});
    where = {kPadding, y, w, h};
    return true;
}

void GlyphAtlas::StartOver() {
    for (auto& page : _pages)
        for (auto& [key, upload] : page->uploads) upload.graphics->DestroyTexture(upload.texture);
    _pages.clear();
    _glyphs.clear();
    _generation = NextGeneration();
}

TextureId GlyphAtlas::PageTexture(int index, IGraphics& graphics) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return 0;
    Page& page = *_pages[static_cast<size_t>(index)];
    // A new entry has version 0 and pages start at 1, so the first use on an output uploads.
    Upload& upload = page.uploads[&graphics];
    upload.graphics = &graphics;
    if (upload.version != page.version) {
        if (upload.texture) graphics.DestroyTexture(upload.texture);
        upload.texture = graphics.CreateTexture(page.bitmap);
        upload.version = page.version;
    }
    return upload.texture;
}

void GlyphAtlas::ForgetGraphics(const IGraphics& graphics) {
    for (auto& page : _pages) page->uploads.erase(&graphics);
}

}  // namespace engine
