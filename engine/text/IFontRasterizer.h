#pragma once
// IFontRasterizer: what text layout needs from a font: line metrics and single glyph pictures
// at a size in output pixels. The SDL backend implements it with SDL2_ttf (SdlFont); tests use a
// fixed-metric stand-in. Nothing above the backend knows which.
#include "engine/render/Graphics.h"

namespace engine {

struct FontMetrics {
    int ascent = 0;    // pixels from the line's top to the baseline
    int descent = 0;   // pixels from the baseline down to the lowest glyph part
    int lineSkip = 0;  // pixels from one line's top to the next
};

struct GlyphImage {
    Bitmap bitmap;    // white, coverage in alpha; may be empty (space)
    int left = 0;     // from the pen position to the bitmap's left edge
    int top = 0;      // from the line's top down to the bitmap's top edge
    int advance = 0;  // pen movement after this glyph
};

class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;
    virtual FontMetrics Metrics(int pixelSize) = 0;
    virtual GlyphImage Render(char32_t codepoint, int pixelSize, bool bold) = 0;
};

}  // namespace engine
