/*
 * Checks how markup is split into styled runs and how UTF-8 is decoded, measured and cut. A table
 * of cases feeds one parameterized test that compares runs field by field. Another test joins the
 * runs' text to see that broken markup and malformed bytes come through, and the last calls the
 * UTF-8 helpers directly.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// The defaults describe a run no tag has touched, with 20 being the base size the test hands to
// Parse, so a case spells out only what its tags change.
struct Expected {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    int size = 20;
};

struct Case {
    const char* name;
    std::string markup;
    std::vector<Expected> runs;
};

const Color kGreen = Color::Hex(0x00C303), kYellow = Color::Hex(0xF6FF00);

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesTheRunsAsWritten) {
    const Case& c = GetParam();
    const std::vector<TextRun> runs = RichText::Parse(c.markup, false, 20);
    // Ends the test on a wrong run count, since the loop would otherwise index c.runs past its
    // end.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup << " run " << i;
        EXPECT_EQ(runs[i].color, c.runs[i].color) << c.markup << " run " << i;
        EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.markup << " run " << i;
        EXPECT_EQ(runs[i].size, c.runs[i].size) << c.markup << " run " << i;
    }
}

// In the crossed case the bold close arrives while the colour is still the innermost open tag, so
// it stays text in the red run, and the bold opener, left without a close, becomes a plain run.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        Case{"plain", "当前积分 120", {{"当前积分 120"}}},
        Case{"empty", "", {}},
        Case{"banner",
             "恭喜ID<color=#00C303>01234567</color>用户成功提现<color=#F6FF00>100元</color>",
             {{"恭喜ID"}, {"01234567", kGreen}, {"用户成功提现"}, {"100元", kYellow}}},
        Case{"alpha and name", "<color=#FF000080>a</color><color=teal>b</color>",
             {{"a", Color::Hex(0xFF0000, 128 / 255.f)}, {"b", Color::Hex(0x008080)}}},
        Case{"quoted value", "<color=\"red\">r</color>", {{"r", Color::Hex(0xFF0000)}}},
        Case{"nested", "<b>x<color=red>y<size=40>z</size></color></b>w",
             {{"x", std::nullopt, true}, {"y", Color::Hex(0xFF0000), true},
              {"z", Color::Hex(0xFF0000), true, 40}, {"w"}}},
        Case{"unclosed", "<color=red>abc", {{"<color=red>abc"}}},
        Case{"malformed colour", "<color=#zz>x</color>", {{"<color=#zz>x</color>"}}},
        Case{"short hex", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>"}}},
        Case{"bad size", "<size=x>a</size><size=0>b</size>", {{"<size=x>a</size><size=0>b</size>"}}},
        Case{"stray close", "a</color>b", {{"a</color>b"}}},
        Case{"crossed", "<b><color=red>x</b></color>",
             {{"<b>"}, {"x</b>", Color::Hex(0xFF0000)}}},
        Case{"unknown tag and lone brackets", "1 < 2 <i>x</i> >", {{"1 < 2 <i>x</i> >"}}},
        Case{"bracket inside tag", "<color=<b>>q</b>", {{"<color="}, {">q", std::nullopt, true}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest allows only letters, digits and underscores in these names.
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Whatever bytes a text holds, the parse keeps every character outside the tags it understood.
TEST(RichTextParse, ArbitraryBytesSurvive) {
    // The byte strings carry explicit lengths: the last markup is 2 + 3 + 2 + 4 = 11 bytes, and
    // dropping its two tags leaves 4.
    const std::pair<std::string, std::string> cases[] = {
        {"<", "<"}, {"<<>>", "<<>>"}, {"<color=", "<color="}, {"<color=#>", "<color=#>"}, {"</", "</"},
        {"<size=99999999999>x</size>", "<size=99999999999>x</size>"},
        {std::string("\xE4\xBD", 2), std::string("\xE4\xBD", 2)},
        {std::string("\xFF\xFE<b>\xC0\x80</b>", 11), std::string("\xFF\xFE\xC0\x80", 4)}};
    for (const auto& [markup, shown] : cases) {
        std::string joined;
        for (const TextRun& r : RichText::Parse(markup, false, 10)) joined += r.text;
        EXPECT_EQ(joined, shown) << markup;
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementsOneAtATime) {
    EXPECT_EQ(Utf8::Decode("你好"), U"你好");
    // The lead byte E4 announces three bytes but only two are there, so each gives its own U+FFFD.
    EXPECT_EQ(Utf8::Decode(std::string("a\xE4\xBD", 3)), U"a\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::Decode(std::string("\xC0\x80", 2)), U"\uFFFD\uFFFD");  // overlong
    // Counts characters, not bytes: 2 + 2 here, from 8 bytes.
    EXPECT_EQ(Utf8::Length("你好ab"), 4u);
    EXPECT_EQ(Utf8::Prefix("你好吗", 2), "你好");
    std::string s = "a你";
    EXPECT_TRUE(Utf8::PopBack(s));
    EXPECT_EQ(s, "a");
}

}  // namespace
