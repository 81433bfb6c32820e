// Parsers of outside input that the fuzz targets in fuzz/ also drive: the cases here pin what
// a reader of the host's and the store's texts promises.
#include <gtest/gtest.h>

#include <string>

#include "game/play/MoneyText.h"

namespace {

TEST(MoneyText, OnlyAWholeFiniteDecimalIsMoney) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"12.30", 12.3f}, {"0", 0.f},     {"0.5", 0.5f}, {"-1.25", -1.25f}, {"", 0.f},     {"abc", 0.f},
        {"12.3元", 0.f},  {" 12.3", 0.f}, {"12.3 ", 0.f}, {"inf", 0.f},     {"nan", 0.f},  {"1e39", 0.f},
        {"1e3", 1000.f},  {"+5", 0.f},
    };
    for (const auto& c : cases) EXPECT_EQ(MoneyText::Parse(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
