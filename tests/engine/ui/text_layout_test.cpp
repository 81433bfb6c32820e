/*
 * Checks line breaking and cell placement with a fixed-width test font, so that expected positions
 * can be worked out by hand. The wrapping cases go from markup through the parser and the layout
 * builder, and the glyphs are then gathered back into lines of text. The placement test instead
 * builds a real canvas with a text component and asks it for character rectangles.
 */
#include <gtest/gtest.h>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ui_FixedFont.h"

using namespace engine;

namespace {

// The lines a layout made, as text.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    float top = -1;
    for (const LaidGlyph& g : r.glyphs) {
        // Glyphs are grouped by a change of lineTop, so they must come in line order. The empty
        // check opens the first line whatever its top is.
        if (lines.empty() || g.lineTop != top) {
            lines.emplace_back();
            top = g.lineTop;
        }
        // A newline glyph may open a line but adds nothing to its text.
        if (g.codepoint != U'\n') Utf8::Append(lines.back(), g.codepoint);
    }
    return lines;
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;  // pixels at size 20: Latin glyphs 10 wide, CJK 20
    std::vector<std::string> lines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {
protected:
    // As a member, the font is in place before the test body runs and stays until the fixture is
    // destroyed.
    FixedFontInstalled font;
};

TEST_P(TextWrap, BreaksLatinBetweenWordsAndCjkBetweenCharacters) {
    const WrapCase& c = GetParam();
    TextLayoutSettings s;
    s.width = c.width;
    s.height = 500;
    s.baseSize = 20;
    const TextLayoutResult r = TextLayout::Build(RichText::Parse(c.text, false, 20), s, *Fonts::Atlas());
    EXPECT_EQ(Lines(r), c.lines);
}

// Five CJK glyphs fill 100 pixels exactly. In the punctuation case the comma would be the sixth
// and may not start a line, so the character before it moves down too.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, TextWrap,
    ::testing::Values(
        WrapCase{"fits", "hello world", 200, {"hello world"}},
        WrapCase{"words, the space hangs", "hello big world", 100, {"hello big ", "world"}},
        WrapCase{"long word breaks inside", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        WrapCase{"cjk per character", "恭喜用户成功提现", 100, {"恭喜用户成", "功提现"}},
        WrapCase{"cjk keeps closing punctuation", "恭喜用户成，功", 100, {"恭喜用户", "成，功"}},
        WrapCase{"mixed", "ID12345678用户", 100, {"ID12345678", "用户"}},
        WrapCase{"newline", "a\nb", 100, {"a", "b"}},
        WrapCase{"markup does not take room", "<color=red>恭喜用户成</color>功", 100, {"恭喜用户成", "功"}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == ',') ch = '_';
        return n;
    });

class TextCells : public EngineFixture {
protected:
    FixedFontInstalled font;
};

// Centred in a 200 × 100 box at scale 1: "ab" is 20 × 20 pixels, so it starts 90 in and 40 down.
TEST_F(TextCells, AlignmentPlacesTheCellsAndTheCaret) {
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* rt = RectTransform::Create("label", canvas->transform());
    rt->SetSizeDelta({200, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
    text->text = "ab";
    // Index 2 is one past the last character and gives the caret's place at the end; index 3 has
    // no rectangle.
    const std::optional<Rect> a = text->CharacterRect(0), end = text->CharacterRect(2);
    ASSERT_TRUE(a && end);
    EXPECT_FLOAT_EQ(a->x, -100 + 90);
    // Local y grows upwards from the box's centre and a rectangle's y is its lower edge: top 50,
    // less 40 down, less 20 of height, gives -10.
    EXPECT_FLOAT_EQ(a->y, 50 - 40 - 20);
    EXPECT_FLOAT_EQ(a->width, 10);
    EXPECT_FLOAT_EQ(end->x, -100 + 110);
    EXPECT_FALSE(text->CharacterRect(3).has_value());
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20);

    // The next query must follow the new alignment with no rebuild call in between.
    text->alignment = TextAnchor::LowerRight;
    EXPECT_FLOAT_EQ(text->CharacterRect(0)->x, 100 - 20);
    EXPECT_FLOAT_EQ(text->CharacterRect(0)->y, -50);
}

}  // namespace
