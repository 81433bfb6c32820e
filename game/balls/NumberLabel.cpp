#include "game/balls/NumberLabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "game/balls/BallSprites.h"

namespace {

// Glyphs overlap by their outline, so the advance is narrower than the cell.
constexpr float kAdvance = 0.6f;  // of the glyph height
constexpr float kCellAspect = static_cast<float>(BallSprites::GLYPH_WIDTH) / BallSprites::GLYPH_HEIGHT;

}  // namespace

void NumberLabel::Render(engine::RenderContext& context) {
    if (_text.empty() || color.a <= 0) return;
    std::string glyphs;
    for (char c : _text)
        if (BallSprites::GlyphIndex(c) >= 0) glyphs += c;
    if (glyphs.empty()) return;

    const float count = static_cast<float>(glyphs.size());
    const float h = std::min(height, maxWidth / ((count - 1) * kAdvance + kCellAspect));
    const float w = h * kCellAspect, advance = h * kAdvance;
    const float cells = static_cast<float>(std::strlen(BallSprites::GLYPHS));
    // The digits stand level whatever the ball's turn: only the label's place and size are followed.
    const engine::Vec3 centre = transform()->position();
    const engine::Vec3 scale = transform()->lossyScale();
    // The strip nearest in size to the drawn glyphs: the number stays crisp on the largest kinds
    // and keeps its outline on the smallest.
    const bool large = h * std::fabs(scale.y) * context.pixelsPerUnit() > BallSprites::GLYPH_HEIGHT * 1.25f;
    std::shared_ptr<engine::Sprite>& strip = large ? _largeStrip : _strip;
    if (!strip) strip = engine::Sprites::Get(large ? BallSprites::DIGITS_LARGE : BallSprites::DIGITS);
    if (!strip) return;
    engine::GeometryBatch& batch = context.batch();
    const int base = batch.Begin(strip->TextureFor(context.graphics()));
    float left = -((count - 1) * advance + w) / 2;
    int vertex = base;
    for (char c : glyphs) {
        const float u0 = BallSprites::GlyphIndex(c) / cells, u1 = u0 + 1 / cells;
        auto corner = [&](float x, float y, float u, float v) {
            batch.PushVertex({context.ToPixels(centre + engine::Vec3{x * scale.x, y * scale.y, 0}), color, {u, v}});
        };
        corner(left, h / 2, u0, 0);
        corner(left + w, h / 2, u1, 0);
        corner(left + w, -h / 2, u1, 1);
        corner(left, -h / 2, u0, 1);
        batch.PushQuad(vertex, vertex + 1, vertex + 2, vertex + 3);
        vertex += 4;
        left += advance;
    }
}
