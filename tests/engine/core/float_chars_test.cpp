// The portable float text functions (the browser build's) against the standard library's.
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

// Runs either writer through the same plain function pointer. The end of the text comes from
// result.ptr, because to_chars writes no terminating zero.
std::string Written(std::to_chars_result (*write)(char*, char*, float), float value) {
    char buffer[64];
    const auto result = write(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

// std::to_chars is overloaded; the captureless lambda picks the float version and converts to the
// pointer type Written takes.
std::string StdWrite(float value) {
    return Written([](char* f, char* l, float v) { return std::to_chars(f, l, v); }, value);
}

// Copying the bytes reinterprets them without breaking the aliasing rules a pointer cast would.
float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

TEST(FloatChars, WritesTheShortestTextAsTheStandardDoes) {
    // Covers both zeros, values near a switch between plain and exponent form, the largest float,
    // the smallest normal one, a subnormal and both infinities.
    const float table[] = {0.f, -0.f, 1.f, 12.f, 12.5f, 0.3f, 100.f, 1e10f, 1.5e-7f, 123456789.f, 0.0001f,
                           16.4f, 999.99f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, INFINITY, -INFINITY};
    for (float value : table) EXPECT_EQ(Written(engine::PortableFloatToChars, value), StdWrite(value)) << value;
    // A fixed seed makes a failure repeat with the same values on the next run.
    std::mt19937 draw(7);
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds take raw bit patterns, which spread over the exponents; even rounds take
        // two-decimal amounts, such as 123456 becoming 1234.56.
        const float value = i % 2 ? FromBits(static_cast<uint32_t>(draw()))
                                  : static_cast<float>(draw() % 1000000) / 100.f;  // money-like amounts
        if (std::isnan(value)) continue;
        ASSERT_EQ(Written(engine::PortableFloatToChars, value), StdWrite(value)) << "bits " << std::hash<float>{}(value);
    }
}

TEST(FloatChars, WritingIntoTooSmallABufferFails) {
    // "12.5" needs four characters, one more than fits.
    char buffer[3];
    EXPECT_EQ(engine::PortableFloatToChars(buffer, buffer + sizeof buffer, 12.5f).ec, std::errc::value_too_large);
}

TEST(FloatChars, ReadsWhatTheStandardReadsAndStopsWhereItStops) {
    const char* table[] = {"0",     "12.5",  "-0.3",  ".5",   "5.",     "1e3",     "1e",     "1e+",   "2.5E-2x",
                           "inf",   "-INF",  "infinity", "infin", "nan", "nan(1a)", "nan(",   "+1",    " 1",
                           "",      "-",     ".",     "e5",   "0x1p3",  "1e999",   "1e-999", "1,5",   "0.30000001",
                           "340282356779733661637539395458142568448", "1.4e-45"};
    for (const char* text : table) {
        const char* end = text + std::strlen(text);
        // from_chars leaves its output alone on failure, so 42 must survive in both variables for
        // texts such as "" or "1e999".
        float mine = 42, standard = 42;
        const auto a = engine::PortableFloatFromChars(text, end, mine);
        const auto b = std::from_chars(text, end, standard);
        SCOPED_TRACE(text);
        EXPECT_EQ(a.ec, b.ec);
        // Offsets show where reading stopped: "1e" ends after the 1, as an exponent without digits
        // is not consumed.
        EXPECT_EQ(a.ptr - text, b.ptr - text);
        // NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(standard)) EXPECT_TRUE(std::isnan(mine));
        else EXPECT_EQ(mine, standard);
    }
}

TEST(FloatChars, EveryWrittenTextReadsBackAsTheSameFloat) {
    std::mt19937 draw(11);
    for (int i = 0; i < 20000; ++i) {
        const float value = FromBits(static_cast<uint32_t>(draw()));
        if (!std::isfinite(value)) continue;
        const std::string text = Written(engine::PortableFloatToChars, value);
        float back = 0;
        const auto read = engine::PortableFloatFromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(back, value) << text;
    }
}
