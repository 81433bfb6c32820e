/*
 * Converts floats to text and back, through the standard library where it supports this and
 * through the portable versions elsewhere. Writing finds the fewest digits that survive a round
 * trip, lays them out in fixed and scientific form and copies out the better one. Reading scans
 * the syntax by hand to find where the number ends, then gives only that span to strtof for the
 * value.
 */
#include "engine/core/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes no terminator. Text that does not fit leaves the buffer untouched and returns last with
// value_too_large.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The fewest significant digits that read back as `value` (positive, finite), with the decimal
// exponent of the first one.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    char buffer[48];
    // Precision counts the digits after the first, so this tries one to nine significant digits,
    // and nine are enough for any float. 0.1f stops at once with "1e-01": digits "1", exponent -1.
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    const char* e = std::strchr(buffer, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = buffer; c != e; ++c)
        if (IsDigit(*c)) digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::to_chars_result PortableFloatToChars(char* first, char* last, float value) {
    // signbit also sees the sign of zero and NaN, which a comparison with 0 would miss, so
    // negative zero becomes "-0".
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Put(first, last, sign + "nan");
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    if (value == 0) return Put(first, last, sign + "0");
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    // True when no digit falls after the decimal point. 1073741824 has the shortest digits
    // 10737418 and exponent 9; padding those with zeros would give 1073741800, so the value itself
    // is printed.
    if (exponent >= count - 1) {
        // A whole number in fixed form is written with its exact digits, as the standard does.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = whole;
    } else if (exponent >= 0) {
        // Digits "125" with exponent 1 become "12.5".
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    } else {
        // Digits "25" with exponent -2 need one zero after the point: "0.025".
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char power[8];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;
    // A tie goes to the fixed form: 10000 stays as it is because "1e+04" is also five characters,
    // while 100000 becomes "1e+05".
    return Put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

// On either error value keeps its old content. A syntax error returns first; a range error returns
// the end of the number.
std::from_chars_result PortableFloatFromChars(const char* first, const char* last, float& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Setting bit 0x20 lowercases ASCII letters, so case does not matter. The position moves only
    // on a full match.
    auto matchWord = [&](const char* word) {
        const size_t n = std::strlen(word);
        if (static_cast<size_t>(last - p) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != word[i]) return false;
        p += n;
        return true;
    };
    if (matchWord("inf")) {
        // The tail is optional: "infin" is read as "inf" and the result points at the second "i".
        matchWord("inity");
        value = negative ? -INFINITY : INFINITY;
        return {p, std::errc()};
    }
    if (matchWord("nan")) {
        // An optional "(chars)" payload belongs to the number only when it is closed.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -NAN : NAN;
        return {p, std::errc()};
    }
    const char* mantissa = p;
    int digitCount = 0;
    while (p != last && IsDigit(*p)) ++p, ++digitCount;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, ++digitCount;
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass and "." fails.
    if (digitCount == 0) return {first, std::errc::invalid_argument};
    // The exponent counts only when at least one digit follows its letter and sign.
    if (p != last && (*p == 'e' || *p == 'E')) {
        // Looks ahead with a second pointer, so "1e+" reads as 1 and ends before the "e".
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    // strtof needs a terminated string, which the caller's range need not be.
    const std::string text(mantissa, p);
    errno = 0;
    const float read = std::strtof(text.c_str(), nullptr);
    // ERANGE may also be reported for tiny values that a float can still hold; only results that
    // collapsed to zero or infinity are refused.
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {p, std::errc::result_out_of_range};
    value = negative ? -read : read;
    return {p, std::errc()};
}

#if defined(__cpp_lib_to_chars)
std::to_chars_result FloatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result FloatToChars(char* first, char* last, float value) { return PortableFloatToChars(first, last, value); }
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return PortableFloatFromChars(first, last, value);
}
#endif

}  // namespace engine
