/*
 * Holds the process-wide font path, rasteriser and glyph atlas in one State; installing a
 * rasteriser replaces the atlas, so pointers from an earlier Atlas call become invalid.
 */
#include "engine/text/Fonts.h"

namespace engine {
namespace {
struct State {
    std::string path = Fonts::kDebianDefaultPath;
    std::shared_ptr<IFontRasterizer> rasterizer;
    std::unique_ptr<GlyphAtlas> atlas;
};
State& S() {
    // Built on first use, so static initialisers elsewhere can already call Fonts.
    static State state;
    return state;
}
}  // namespace

void Fonts::SetDefaultPath(std::string path) { S().path = std::move(path); }
const std::string& Fonts::DefaultPath() { return S().path; }

void Fonts::SetRasterizer(std::shared_ptr<IFontRasterizer> rasterizer) {
    State& s = S();
    s.atlas.reset();  // before the rasteriser it refers to
    s.rasterizer = std::move(rasterizer);
    if (s.rasterizer) s.atlas = std::make_unique<GlyphAtlas>(*s.rasterizer);
}

bool Fonts::HasRasterizer() { return S().rasterizer != nullptr; }
GlyphAtlas* Fonts::Atlas() { return S().atlas.get(); }

void Fonts::ForgetGraphics(const IGraphics& graphics) {
    if (S().atlas) S().atlas->ForgetGraphics(graphics);
}

}  // namespace engine
