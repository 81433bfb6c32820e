/*
 * Derives every glyph cell from the pixel size by integer arithmetic, and a scoped object hands
 * that rasterizer to Fonts and clears it again on destruction.
 */
#include "support/ui_FixedFont.h"

#include <memory>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

using namespace engine;

int FixedFont::Advance(char32_t codepoint, int pixelSize) {
    return TextLayout::IsCjk(codepoint) ? pixelSize : pixelSize / 2;
}

FontMetrics FixedFont::Metrics(int pixelSize) {
    // Division rounds down and the second value takes the remainder, so both still add up to
    // pixelSize: 16 gives 12 and 4.
    const int ascent = pixelSize * 4 / 5;
    return {ascent, pixelSize - ascent, pixelSize};
}

GlyphImage FixedFont::Render(char32_t codepoint, int pixelSize, bool) {
    GlyphImage g;
    g.advance = Advance(codepoint, pixelSize);
    if (codepoint == U' ') return g;
    g.bitmap.width = g.advance;
    g.bitmap.height = pixelSize;
    g.bitmap.pixels.assign(static_cast<size_t>(g.bitmap.width) * g.bitmap.height, 0xFFFFFFFFu);
    return g;
}

FixedFontInstalled::FixedFontInstalled() { Fonts::SetRasterizer(std::make_shared<FixedFont>()); }
FixedFontInstalled::~FixedFontInstalled() { Fonts::SetRasterizer(nullptr); }
