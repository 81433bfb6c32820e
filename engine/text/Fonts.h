#pragma once
// Fonts: the one font the game's texts use. The font file's path is a setting (the CJK font that
// Debian's fonts-wqy-microhei installs by default); the backend opens it and installs its
// rasteriser here. Without one, texts lay out nothing and draw nothing (the null backend).
#include <memory>
#include <string>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/IFontRasterizer.h"

namespace engine {

class Fonts {
public:
    Fonts() = delete;
    static constexpr const char* kDebianDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static void SetDefaultPath(std::string path);
    static const std::string& DefaultPath();

    // Installs the rasteriser every text uses (empty removes it) and starts a fresh glyph atlas.
    static void SetRasterizer(std::shared_ptr<IFontRasterizer> rasterizer);
    static bool HasRasterizer();
    // The glyph cache of the installed rasteriser; nullptr when none is installed.
    static GlyphAtlas* Atlas();
    // The backend calls this when an output goes away, with Sprites::ForgetGraphics.
    static void ForgetGraphics(const IGraphics& graphics);
};

}  // namespace engine
