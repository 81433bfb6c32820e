/*
 * Lays styled runs out into positioned glyphs inside a box. Build decodes the text and fetches a
 * glyph for each character, BreakLines divides the characters into lines, and Place aligns the
 * lines and computes each pen position and quad. Run sizes are multiplied by the settings' scale
 * and rounded before glyphs are fetched, and the box is compared directly with the resulting pixel
 * advances. The result carries the atlas generation its glyphs belong to.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNoBreakBefore = U"，。！？、；：）】」』》〉”’…·～,.!?;:)]}%";
constexpr std::u32string_view kNoBreakAfter = U"（【「『《〈“‘([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Points into the runs given to Build, so it must not outlive that call.
struct Char {
    char32_t cp;
    int pixelSize;
    Glyph glyph;
    const TextRun* run;
    float advance;
};

struct Line {
    size_t begin = 0, end = 0;  // [begin, end) without the line's '\n'
    float width = 0;            // without trailing spaces
    int ascent = 0, lineSkip = 0;
};

// Needs i >= 1. Without CJK a line breaks only after a space; next to a CJK character it may break
// anywhere the two punctuation lists allow, so a comma is not pushed to the start of a line.
bool CanBreakBefore(const std::vector<Char>& chars, size_t i) {
    const char32_t prev = chars[i - 1].cp, cur = chars[i].cp;
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    if (!TextLayout::IsCjk(prev) && !TextLayout::IsCjk(cur)) return false;
    return kNoBreakBefore.find(cur) == std::u32string_view::npos &&
           kNoBreakAfter.find(prev) == std::u32string_view::npos;
}

std::vector<Line> BreakLines(const std::vector<Char>& chars, const TextLayoutSettings& s) {
    std::vector<Line> lines;
    // Trailing spaces stay in the line's range but not in its width, so they do not shift centred
    // or right-aligned text.
    auto close = [&](size_t begin, size_t end) {
        Line line{begin, end};
        size_t last = end;
        while (last > begin && IsSpace(chars[last - 1].cp)) --last;
        for (size_t k = begin; k < last; ++k) line.width += chars[k].advance;
        lines.push_back(line);
    };
    const bool wrap = s.wrap == HorizontalWrapMode::Wrap;
    size_t lineStart = 0, breakAt = 0;
    float x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.cp == U'\n') {
            close(lineStart, i);
            lineStart = breakAt = i + 1;
            x = 0;
            continue;
        }
        if (i > lineStart && CanBreakBefore(chars, i)) breakAt = i;
        // Spaces may hang over the edge without causing a break, and the 0.01 absorbs float error
        // in a line that fits exactly.
        if (wrap && i > lineStart && !IsSpace(c.cp) && x + c.advance > s.width + 0.01f) {
            // Falls back to breaking before the current character when the line offers no break
            // point, as in a word wider than the box.
            const size_t at = breakAt > lineStart ? breakAt : i;
            close(lineStart, at);
            lineStart = breakAt = at;
            x = 0;
            // Characters moved to the new line count again. With advances of 10 and width 30, "a
            // bbb" overflows at the second b: the line closes before the first b, and x restarts
            // at 10.
            for (size_t k = at; k < i; ++k) x += chars[k].advance;
        }
        x += c.advance;
    }
    // Also runs for empty text and after a final newline, so there is at least one line and the
    // caret has somewhere to stand.
    close(lineStart, chars.size());
    return lines;
}

// Column and Row rely on TextAnchor listing its values row by row, three to a row.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

TextLayoutResult Place(const std::vector<Char>& chars, std::vector<Line>& lines, const TextLayoutSettings& s,
                       GlyphAtlas& atlas) {
    const int basePixels = std::max(1, static_cast<int>(std::lround(s.baseSize * s.scale)));
    const FontMetrics base = atlas.Metrics(basePixels);
    for (Line& line : lines) {
        line.ascent = base.ascent;
        line.lineSkip = base.lineSkip;
        // The base font's metrics serve only empty lines; a line with characters takes the largest
        // ascent and skip among them.
        if (line.end > line.begin) line.ascent = line.lineSkip = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            const FontMetrics& m = atlas.Metrics(chars[k].pixelSize);
            line.ascent = std::max(line.ascent, m.ascent);
            line.lineSkip = std::max(line.lineSkip, m.lineSkip);
        }
    }
    TextLayoutResult out;
    out.lineCount = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        out.width = std::max(out.width, lines[i].width);
        // Spacing applies between lines, not below the last: two lines of 20 with spacing 1.5 make
        // 30 + 20 = 50.
        out.height += i + 1 < lines.size() ? lines[i].lineSkip * s.lineSpacing : static_cast<float>(lines[i].lineSkip);
    }
    float top = std::round(Row(s.alignment) == 0 ? 0.f : Row(s.alignment) == 1 ? (s.height - out.height) / 2 : s.height - out.height);
    out.glyphs.reserve(chars.size());
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const int col = Column(s.alignment);
        float x = std::round(col == 0 ? 0.f : col == 1 ? (s.width - line.width) / 2 : s.width - line.width);
        // Runs up to the next line's start, so the newline gets an entry too, with no advance.
        const size_t stop = li + 1 < lines.size() ? lines[li + 1].begin : chars.size();
        for (size_t k = line.begin; k < stop; ++k) {
            const Char& c = chars[k];
            LaidGlyph g;
            g.codepoint = c.cp;
            g.penX = x;
            g.lineTop = top;
            g.lineHeight = static_cast<float>(line.lineSkip);
            g.advance = c.cp == U'\n' ? 0 : c.advance;
            g.glyph = c.glyph;
            g.color = c.run->color;
            const int ownAscent = atlas.Metrics(c.pixelSize).ascent;
            g.quadX = x + static_cast<float>(c.glyph.left);
            // Puts mixed sizes on one baseline: with a line ascent of 30, a glyph whose font has
            // ascent 20 moves down by 10.
            g.quadY = top + static_cast<float>(line.ascent - ownAscent + c.glyph.top);
            out.glyphs.push_back(g);
            x += g.advance;
        }
        out.endPenX = x;
        out.endLineTop = top;
        out.endLineHeight = static_cast<float>(line.lineSkip);
        if (li + 1 < lines.size()) top += std::round(line.lineSkip * s.lineSpacing);
    }
    return out;
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& s, GlyphAtlas& atlas) {
    // A full atlas starts over while glyphs are being fetched; the glyphs fetched before that
    // point at pages that are gone, so the text is fetched once more into the fresh atlas.
    for (int attempt = 0;; ++attempt) {
        const uint64_t generation = atlas.generation();
        std::vector<Char> chars;
        for (const TextRun& run : runs) {
            const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * s.scale)));
            for (char32_t cp : Utf8::Decode(run.text)) {
                if (cp == U'\r') continue;
                const char32_t drawn = cp == U'\t' ? U' ' : cp;
                // A newline gets an empty glyph, and a tab is drawn as a space while keeping its
                // own code point.
                Glyph glyph = cp == U'\n' ? Glyph{} : atlas.Get(drawn, pixelSize, run.bold);
                chars.push_back({cp, pixelSize, glyph, &run, static_cast<float>(glyph.advance)});
            }
        }
        // Only the first attempt is repeated, so a text that fills the atlas by itself cannot loop
        // forever.
        if (atlas.generation() != generation && attempt == 0) continue;
        std::vector<Line> lines = BreakLines(chars, s);
        TextLayoutResult out = Place(chars, lines, s, atlas);
        out.generation = atlas.generation();
        return out;
    }
}

}  // namespace engine
