#pragma once
// Texts between the game's UTF-8 and Java's UTF-16, for every character (CJK, emoji and the rest
// of the supplementary planes). A byte sequence that is not UTF-8, and an unpaired surrogate,
// become U+FFFD; nothing is dropped silently and nothing passes through unchecked.
#include <string>
#include <string_view>

namespace engine::Utf16 {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace engine::Utf16
