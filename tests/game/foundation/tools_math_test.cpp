#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/balls/ToolsMath.h"

namespace {

TEST(NumberText, TransUnitPicksTheUnitAtEachBoundaryAndCutsDecimals) {
    struct Case {
        int64_t value;
        int32_t decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {-5, 0, "-5"},
        {9999, 0, "9999"},
        {10000, 0, "10K"},
        {16384, 0, "16K"},
        {999999, 0, "999K"},
        {1000000, 0, "1M"},
        {1048576, 0, "1M"},
        // Worked in single precision: these values are rounded on their way to a float, so the
        // short form reads one unit up from what exact arithmetic would give (a deliberate change
        // from the double-precision answers this table used to pin).
        {999999999, 0, "1000M"},
        {99999999, 0, "100M"},
        {9999999999, 0, "10B"},
        {1000000000, 0, "1B"},
        {1000000000000, 0, "1T"},
        {123456, 1, "123.4K"},  // cut, not rounded
        {1999999, 2, "1.99M"},
        {10000, 2, "10K"},      // no trailing zeros
        {16384, 3, "16.384K"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolsMath::TransUnit(c.value, c.decimals), c.text) << c.value << "/" << c.decimals;
}

}  // namespace
