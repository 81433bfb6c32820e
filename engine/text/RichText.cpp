/*
 * Turns inline markup into runs of uniform style and parses colour values. Parse works in three
 * steps: Tokenize cuts the input into text and recognised tags, Pair marks the tags that match up,
 * and a final walk keeps a stack of styles and emits runs. Unpaired tags are emitted through their
 * source text, which is how they stay visible. Tokens hold views into the caller's string, while
 * the finished runs own their text.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Size };

// The kind, color and size fields mean something only for tags. A token stays unpaired until Pair
// finds its partner, and Parse then treats it as text.
struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string_view source;  // the characters as written
    TagKind kind = TagKind::Color;
    Color color;
    int size = 0;
    bool paired = false;
};

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr std::array<NamedColor, 23> kNames{{
    {"aqua", 0x00FFFF},     {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},     {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},     {"gray", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},  {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},   {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},     {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Does not check the length: ParseColor passes 6 or 8 digits, which fit in 32 bits. For example,
// "1F" gives 1 * 16 + 15 = 31.
std::optional<unsigned> Hex(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
    }
    return value;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays, and the value then fails
// to parse as a colour or size.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag whose text between '<' and '>' is `inner`; false when it is no tag we know.
bool ReadTag(std::string_view inner, Token& token) {
    if (inner == "b") {
        token.type = Token::Type::Open;
        token.kind = TagKind::Bold;
        return true;
    }
    if (!inner.empty() && inner.front() == '/') {
        const std::string_view name = inner.substr(1);
        token.type = Token::Type::Close;
        if (name == "b") token.kind = TagKind::Bold;
        else if (name == "color") token.kind = TagKind::Color;
        else if (name == "size") token.kind = TagKind::Size;
        else return false;
        return true;
    }
    const size_t eq = inner.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = inner.substr(0, eq), value = Unquote(inner.substr(eq + 1));
    token.type = Token::Type::Open;
    if (name == "color") {
        const std::optional<Color> color = RichText::ParseColor(value);
        if (!color) return false;
        token.kind = TagKind::Color;
        token.color = *color;
        return true;
    }
    if (name == "size") {
        int size = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value has to be consumed, so "12px" is refused although from_chars reads 12
        // from it; overflow is reported through the error code.
        if (error != std::errc() || end != value.data() + value.size() || size < 1 || size > 1000) return false;
        token.kind = TagKind::Size;
        token.size = size;
        return true;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    size_t textStart = 0, i = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({Token::Type::Text, s.substr(textStart, end - textStart)});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        // Stopping at the next '<' as well keeps a stray one from swallowing a real tag: in "a <
        // <b>x</b>" the first '<' is given up and <b> is still found.
        const size_t close = s.find_first_of("<>", i + 1);
        Token tag;
        if (close == std::string_view::npos || s[close] != '>' || !ReadTag(s.substr(i + 1, close - i - 1), tag)) {
            ++i;  // not a tag: the '<' is an ordinary character
            continue;
        }
        // The text before the tag has to go in first so the tokens keep the order of the input.
        flushText(i);
        tag.source = s.substr(i, close + 1 - i);
        tokens.push_back(tag);
        i = textStart = close + 1;
    }
    flushText(s.size());
    return tokens;
}

// A closing tag pairs with the innermost open tag when that is of its kind; everything left
// unpaired is shown as written.
void Pair(std::vector<Token>& tokens) {
    // Indexes of opening tags still waiting for a partner. In "<b><size=20>x</b></size>", </b>
    // meets size on top and is left unpaired, </size> then pairs with size, and <b> stays open.
    // The result is "<b>" in the base style, then "x</b>" at size 20.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Type::Open) {
            open.push_back(i);
        } else if (t.type == Token::Type::Close && !open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].paired = t.paired = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        const std::optional<unsigned> v = Hex(digits);
        if (!v) return std::nullopt;
        if (digits.size() == 6) return Color::Hex(*v);
        // The last two digits are alpha: "#FF000080" gives colour FF0000 and alpha 128 / 255,
        // about 0.5.
        return Color::Hex(*v >> 8, static_cast<float>(*v & 0xFF) / 255.f);
    }
    // Names are compared exactly, so "Red" is not found.
    for (const NamedColor& named : kNames)
        if (named.name == value) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::Plain(std::string_view text, bool bold, int size) {
    if (text.empty()) return {};
    return {TextRun{std::string(text), std::nullopt, bold, size}};
}

std::vector<TextRun> RichText::Parse(std::string_view markup, bool bold, int size) {
    std::vector<Token> tokens = Tokenize(markup);
    Pair(tokens);
    std::vector<TextRun> runs;
    std::vector<TextRun> styles{TextRun{{}, std::nullopt, bold, size}};  // the style stack
    auto append = [&](std::string_view text) {
        const TextRun& style = styles.back();
        // Text that continues in the same style extends the last run, so literal tags and
        // redundant ones such as <b> in bold text do not split it.
        if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
            runs.back().size == style.size) {
            runs.back().text += text;
            return;
        }
        runs.push_back(style);
        runs.back().text = std::string(text);
    };
    for (const Token& t : tokens) {
        if (t.type == Token::Type::Text || !t.paired) {
            append(t.source);
        } else if (t.type == Token::Type::Open) {
            // Starts from a copy of the enclosing style, so an inner tag changes one property and
            // inherits the rest.
            TextRun style = styles.back();
            if (t.kind == TagKind::Color) style.color = t.color;
            if (t.kind == TagKind::Bold) style.bold = true;
            if (t.kind == TagKind::Size) style.size = t.size;
            styles.push_back(std::move(style));
        } else {
            // The base style always remains, because a paired closing tag comes after the opening
            // one that pushed its entry.
            styles.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
