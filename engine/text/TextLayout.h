#pragma once
// TextLayout: places the glyphs of styled runs inside a box, in output pixels measured from the
// box's top-left corner (y down). Lines break at '\n' and, when wrapping, where the next glyph
// would cross the box's right edge: Latin text breaks between words, CJK text between any two
// characters (never before closing punctuation such as '，' or '。', never after an opening one);
// a word longer than the line is broken between characters. Spaces at the end of a line hang
// past the edge and do not count for alignment.
#include <optional>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };

struct TextLayoutSettings {
    float width = 0, height = 0;  // the box, output pixels
    float scale = 1;              // output pixels per canvas unit (run sizes are canvas units)
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    int baseSize = 14;  // canvas units; sets the height of empty lines
};

// One code point of the shown text, in order; newlines included (they draw nothing).
struct LaidGlyph {
    char32_t codepoint = 0;
    float penX = 0, lineTop = 0, lineHeight = 0;  // the character cell: caret and underline go here
    float advance = 0;
    float quadX = 0, quadY = 0;  // top-left of the glyph picture
    Glyph glyph;
    std::optional<Color> color;  // from markup; none = the text's own colour
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    float width = 0, height = 0;         // widest line, all lines
    float endPenX = 0, endLineTop = 0;   // where a character typed after the text would go
    float endLineHeight = 0;
    int lineCount = 0;
    uint64_t generation = 0;             // of the atlas the glyphs live in
};

class TextLayout {
public:
    TextLayout() = delete;
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                  GlyphAtlas& atlas);
    static bool IsCjk(char32_t c);
};

}  // namespace engine
