#pragma once
// Utf8: the few UTF-8 operations text needs. Malformed bytes decode as U+FFFD one byte at a time,
// so outside text can never make a reader run past its end.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    Utf8() = delete;
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& out, char32_t codepoint);
    static std::string Encode(std::u32string_view codepoints);
    // Code points, not bytes.
    static size_t Length(std::string_view text);
    // The first `count` code points of `text`.
    static std::string Prefix(std::string_view text, size_t count);
    // Removes the last code point; false when the text is empty.
    static bool PopBack(std::string& text);
};

}  // namespace engine
