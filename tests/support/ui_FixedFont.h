#pragma once
// A font with round metrics, so layouts can be checked to the pixel: at size s a Latin glyph is
// s/2 wide, a CJK glyph s wide, a line s tall with its baseline at 0.8 s. Each glyph is a solid
// block of its cell. Installed for the life of the object.
#include "engine/text/IFontRasterizer.h"

class FixedFont : public engine::IFontRasterizer {
public:
    engine::FontMetrics Metrics(int pixelSize) override;
    engine::GlyphImage Render(char32_t codepoint, int pixelSize, bool bold) override;
    static int Advance(char32_t codepoint, int pixelSize);
};

// Installs a FixedFont for every text while it lives.
struct FixedFontInstalled {
    FixedFontInstalled();
    ~FixedFontInstalled();
};
