#pragma once
// RichText: splits a text with inline markup into runs of one style. Understood tags:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=name> (quotes around the value allowed) ... </color>
//   <b> ... </b>   <size=N> ... </size>   (N: whole canvas units, 1..1000)
// Tags nest. A tag that is not closed, a closing tag without its opening one, a tag closed out
// of order and anything malformed (<color=#zz>, <size=x>) stay in the text as literal characters:
// the player sees what was written, and nothing a text contains can break the parse.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // from a colour tag; none = the text's own colour
    bool bold = false;
    int size = 0;  // canvas units
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    RichText() = delete;
    static std::vector<TextRun> Parse(std::string_view markup, bool bold, int size);
    // The whole text as one run (rich text switched off).
    static std::vector<TextRun> Plain(std::string_view text, bool bold, int size);
    // "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue, cyan, green, grey/gray, magenta,
    // red, yellow, teal, white, orange, purple, brown, lime, navy, maroon, olive, silver, aqua,
    // fuchsia, darkblue, lightblue).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
