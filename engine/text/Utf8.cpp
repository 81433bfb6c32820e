/*
 * Converts between UTF-8 bytes and code points. Decode, Length, Prefix and PopBack all step
 * through the text with Next, so they agree on where each code point begins, malformed bytes
 * included. Encode builds its output through Append, which writes one to four bytes per code
 * point.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `i` and moves `i` past it.
char32_t Next(std::string_view s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    // `extra` is the number of continuation bytes the lead announces, and the mask keeps the
    // lead's payload bits. A stray continuation byte such as 0x80 matches none of the patterns and
    // ends in the last branch.
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= s.size()) {  // truncated sequence
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest value that needs each length, indexed by `extra`. It rejects overlong forms
    // such as C0 80, which would otherwise decode to 0.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no valid encoding, so U+FFFD is written in their
    // place.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t cp : codepoints) Append(out, cp);
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    // A `count` beyond the end yields the whole text, and the cut falls between code points.
    for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
    return std::string(text.substr(0, i));
}

bool Utf8::PopBack(std::string& text) {
    if (text.empty()) return false;
    // Walk from the start so a malformed tail is removed one byte at a time, as it was decoded.
    size_t i = 0, last = 0;
    while (i < text.size()) {
        last = i;
        Next(text, i);
    }
    // `last` is where the final code point began, so the cut removes all of its bytes.
    text.resize(last);
    return true;
}

}  // namespace engine
