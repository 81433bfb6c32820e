/*
 * Converts text in both directions by way of single code points: FromUtf8 decodes with
 * NextCodePoint and splits code points above 0xFFFF into surrogate pairs, while ToUtf8 joins pairs
 * and encodes with AppendUtf8. Malformed input is not reported to the caller; the replacement
 * character stands in its place and conversion goes on.
 */
#include "engine/backend/jni/Utf16.h"

namespace engine::Utf16 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `utf8[i]`, advancing `i` past it. An invalid sequence yields U+FFFD
// and advances past its longest valid beginning (at least one byte), as decoders do on the web.
char32_t NextCodePoint(std::string_view utf8, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(utf8[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so they fall to the last branch with stray
    // continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else
        return kReplacement;
    for (int k = 1; k < length; ++k) {
        if (i >= utf8.size()) return kReplacement;
        const unsigned char next = byte(i);
        // The offending byte is not consumed and starts the next call: E2 82 41 gives U+FFFD, then
        // 'A'.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string out;
    // One unit per byte is the upper bound; a four-byte sequence gives only two.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and lower ten bits
            // 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes per unit is the worst case, since a surrogate pair needs four bytes for two
    // units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        char32_t cp = unit;
        // The length is tested before the next unit is read, so a high surrogate at the very end
        // becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            cp = kReplacement;
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace engine::Utf16
