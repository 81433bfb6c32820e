#pragma once
// Float to text and back with std::to_chars / std::from_chars rules: the shortest text that reads
// back as the same float (fixed or scientific, whichever is shorter), and strict reading (no
// spaces, no plus sign, the whole syntax of the general format, "inf" and "nan").
// The standard ones serve where the library has them; the portable ones (the browser toolchain's
// library has no floating-point charconv) give the same results and are compiled everywhere.
#include <charconv>

namespace engine {

std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

std::to_chars_result PortableFloatToChars(char* first, char* last, float value);
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value);

}  // namespace engine
