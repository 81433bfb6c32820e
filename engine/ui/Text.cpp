/*
 * Lays text out in output pixels, caches that layout and draws it as textured quads in the
 * rectangle's local units. Layout serves both the size queries and Paint, and each caller divides
 * by the scale to return to canvas units. Paint also records the scale it used, so later queries
 * measure the same glyph sizes that were drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>

#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// There is one cache slot, and the returned pointer refers to it: a later call with another scale
// or wrap mode rebuilds the same object, so use the result before calling again. Null means no
// atlas or a scale that is not positive.
const TextLayoutResult* Text::Layout(float scale, HorizontalWrapMode wrap) {
    GlyphAtlas* atlas = Fonts::Atlas();
    if (!atlas || scale <= 0) return nullptr;
    const Rect r = rectTransform()->rect();
    LayoutKey key{text, fontSize, bold, supportRichText, alignment, wrap, lineSpacing,
                  r.width, r.height, scale, atlas->generation()};
    // The text settings are plain public fields with no change flag, so comparing the whole key is
    // how an edit is noticed.
    if (_hasLayout && key == _key) return &_layout;
    TextLayoutSettings settings;
    settings.width = r.width * scale;
    settings.height = r.height * scale;
    settings.scale = scale;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.baseSize = fontSize;
    const auto runs = supportRichText ? RichText::Parse(text, bold, fontSize) : RichText::Plain(text, bold, fontSize);
    _layout = TextLayout::Build(runs, settings, *atlas);
    // The key was filled before Build ran; storing the generation the layout itself reports keeps
    // key and glyphs matched if the two differ.
    key.generation = _layout.generation;
    _key = std::move(key);
    _hasLayout = true;
    return &_layout;
}

float Text::ScaleForQueries() const {
    // Zero until the first Paint, when the canvas factor stands in, or 1 without a canvas.
    if (_paintedScale > 0) return _paintedScale;
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

float Text::preferredWidth() {
    const float scale = ScaleForQueries();
    // Overflow keeps the present rectangle's width from folding the lines. A layout 300 pixels
    // wide at scale 2 gives 150.
    const TextLayoutResult* layout = Layout(scale, HorizontalWrapMode::Overflow);
    return layout ? layout->width / scale : 0.f;
}

float Text::preferredHeight() {
    const float scale = ScaleForQueries();
    const TextLayoutResult* layout = Layout(scale, HorizontalWrapMode::Overflow);
    return layout ? layout->height / scale : 0.f;
}

std::optional<Rect> Text::CharacterRect(size_t index) {
    const float scale = ScaleForQueries();
    const TextLayoutResult* layout = Layout(scale, horizontalOverflow);
    if (!layout || index > layout->glyphs.size()) return std::nullopt;
    const Rect r = rectTransform()->rect();
    float x, top, h, w = 0;
    if (index < layout->glyphs.size()) {
        const LaidGlyph& g = layout->glyphs[index];
        x = g.penX;
        top = g.lineTop;
        h = g.lineHeight;
        w = g.advance;
    } else {
        x = layout->endPenX;
        top = layout->endLineTop;
        h = layout->endLineHeight;
    }
    // The layout counts down from the top edge while local y runs up, so the cell's lower edge is
    // the rectangle's top less (top + h). With r.y -50, height 100, top 20, h 40 and scale 2, the
    // cell runs from y 20 to 40.
    return Rect{r.x + x / scale, r.y + r.height - (top + h) / scale, w / scale, h / scale};
}

void Text::Paint(const UiPaint& paint) {
    const float scale = paint.canvasScale;
    _paintedScale = scale;
    const TextLayoutResult* layout = Layout(scale, horizontalOverflow);
    GlyphAtlas* atlas = Fonts::Atlas();
    if (!layout || !atlas || layout->glyphs.empty()) return;

    // Glyph quads in local units, colours resolved.
    const Rect r = rectTransform()->rect();
    const float inv = 1 / scale, page = static_cast<float>(GlyphAtlas::kPageSize);
    std::vector<Vertex> quads;
    std::vector<int> pages;
    for (const LaidGlyph& g : layout->glyphs) {
        // A glyph without a page adds neither a quad nor a page entry, so pages[q] keeps matching
        // the four vertices from q * 4.
        if (g.glyph.page < 0) continue;
        const PixelRect& s = g.glyph.source;
        const float x0 = r.x + g.quadX * inv, x1 = x0 + s.w * inv;
        const float y0 = r.y + r.height - g.quadY * inv, y1 = y0 - s.h * inv;
        const float u0 = s.x / page, u1 = (s.x + s.w) / page, v0 = s.y / page, v1 = (s.y + s.h) / page;
        Color c = color;
        // A markup colour replaces the text's red, green and blue but multiplies its alpha, so
        // fading the whole text fades coloured runs too: 0.5 under 0.5 gives 0.25.
        if (g.color) c = {g.color->r, g.color->g, g.color->b, g.color->a * color.a};
        quads.push_back({{x0, y0}, c, {u0, v0}});
        quads.push_back({{x1, y0}, c, {u1, v0}});
        quads.push_back({{x1, y1}, c, {u1, v1}});
        quads.push_back({{x0, y1}, c, {u0, v1}});
        pages.push_back(g.glyph.page);
    }
    if (modifyVertices) modifyVertices(quads, r);
    // Only whole quads count: 10 pages with 38 vertices left draw 9 quads.
    const size_t quadCount = std::min(pages.size(), quads.size() / 4);  // the hook may have dropped some

    // Effect copies first, then the glyphs, one draw per atlas page.
    std::vector<Vec2> offsets;
    if (effect == Effect::Shadow) offsets = {effectDistance};
    if (effect == Effect::Outline)
        offsets = {{effectDistance.x, effectDistance.y}, {-effectDistance.x, effectDistance.y},
                   {effectDistance.x, -effectDistance.y}, {-effectDistance.x, -effectDistance.y}};
    std::map<int, std::pair<std::vector<Vertex>, std::vector<int>>> batches;
    auto add = [&](size_t quad, Vec2 offset, const Color* effectTint) {
        auto& [v, idx] = batches[pages[quad]];
        // Indices are relative to this page's own vertex list, so the base is read before the four
        // vertices go in.
        const int base = static_cast<int>(v.size());
        for (size_t k = 0; k < 4; ++k) {
            Vertex vert = quads[quad * 4 + k];
            vert.position += offset;
            // The effect's alpha is scaled by the vertex's, so a shadow at 0.5 behind a glyph at
            // 0.4 is drawn at 0.2.
            if (effectTint) vert.color = {effectTint->r, effectTint->g, effectTint->b, effectTint->a * vert.color.a};
            v.push_back(vert);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    };
    // Copies go in before the glyphs, which puts them earlier in a page's index list and so behind
    // that page's glyphs.
    for (Vec2 offset : offsets)
        for (size_t q = 0; q < quadCount; ++q) add(q, offset, &effectColor);
    for (size_t q = 0; q < quadCount; ++q) add(q, {}, nullptr);

    const Vec2 corner{r.x, r.y + r.height};
    for (auto& [pageIndex, batch] : batches)
        DrawLocalMesh(paint, atlas->PageTexture(pageIndex, *paint.graphics), batch.first, batch.second, &corner);
}

}  // namespace engine
