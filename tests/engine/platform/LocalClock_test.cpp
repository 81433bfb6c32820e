/*
 * Checks the clock's calendar arithmetic, its stepping in small fractions, its agreement with the
 * system's time zone and its strict date parser. Most tests parse a start time, pin the clock to
 * it with Fix, move it with Advance and compare the fields that Now returns.
 */
#include "engine/platform/LocalClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using engine::DateTime;
using engine::LocalClock;

class LocalClockTest : public ::testing::Test {
protected:
    // The fixed time is static state, so without this reset it would carry over into the next
    // test.
    void TearDown() override { LocalClock::UseSystem(); }

    // Uses EXPECT because ASSERT macros need a function returning void; after a failed parse the
    // caller still receives a DateTime.
    static DateTime Iso(const char* text) {
        DateTime dt;
        EXPECT_TRUE(LocalClock::ParseIso(text, dt)) << text;
        return dt;
    }
};

void ExpectSame(const DateTime& got, const DateTime& want, const std::string& label) {
    EXPECT_EQ(got.year, want.year) << label;
    EXPECT_EQ(got.month, want.month) << label;
    EXPECT_EQ(got.day, want.day) << label;
    EXPECT_EQ(got.hour, want.hour) << label;
    EXPECT_EQ(got.minute, want.minute) << label;
    EXPECT_EQ(got.second, want.second) << label;
    EXPECT_EQ(got.dayOfWeek, want.dayOfWeek) << label;
}

TEST_F(LocalClockTest, AdvanceCrossesMonthYearAndLeapDays) {
    struct Case {
        const char* start;
        double seconds;
        DateTime expected;
    };
    // The last field is the weekday, with 0 for Sunday. Forty days from 5 March use 26 to reach
    // the 31st and 14 more to reach 14 April; the extra hour gives 10:07:30, and the 0.999 second
    // is not shown. 2100 is no leap year, but 2000 is.
    const Case cases[] = {
        {"2024-01-31T23:59:59", 1, {2024, 2, 1, 0, 0, 0, 4}},
        {"2024-02-28T23:59:59", 1, {2024, 2, 29, 0, 0, 0, 4}},
        {"2024-02-29T12:00:00", 86400, {2024, 3, 1, 12, 0, 0, 5}},
        {"2023-02-28T23:59:59", 1, {2023, 3, 1, 0, 0, 0, 3}},
        {"2100-02-28T08:00:00", 86400, {2100, 3, 1, 8, 0, 0, 1}},
        {"2000-02-28T08:00:00", 86400, {2000, 2, 29, 8, 0, 0, 2}},
        {"2024-12-31T23:59:59", 1, {2025, 1, 1, 0, 0, 0, 3}},
        {"2024-03-05T09:07:30", 40.0 * 86400 + 3600 + 0.999, {2024, 4, 14, 10, 7, 30, 0}},
        {"2024-03-05T09:07:30", 0.999, {2024, 3, 5, 9, 7, 30, 2}},
    };
    for (const Case& c : cases) {
        LocalClock::Fix(Iso(c.start));
        LocalClock::Advance(c.seconds);
        ExpectSame(LocalClock::Now(), c.expected, std::string(c.start) + " + " + std::to_string(c.seconds));
    }
}

TEST_F(LocalClockTest, FrameStepsAddUpWithoutDrift) {
    LocalClock::Fix(Iso("2024-03-31T23:59:00"));
    // 1/60 is not exact in binary, so a naive sum could end just short of 60 and still read
    // 23:59:59.
    for (int frame = 0; frame < 60 * 60; ++frame) LocalClock::Advance(1.0 / 60.0);  // one minute at 60 fps
    ExpectSame(LocalClock::Now(), {2024, 4, 1, 0, 0, 0, 1}, "after 3600 frames");
}

TEST_F(LocalClockTest, FixedTimeIsLocalTime) {
    LocalClock::Fix(Iso("2024-07-15T14:30:05"));
    const std::time_t unix = static_cast<std::time_t>(LocalClock::UnixNow());
    std::tm local{};
    localtime_r(&unix, &local);
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    ExpectSame({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                local.tm_wday},
               LocalClock::Now(), "local reading of UnixNow");
}

TEST_F(LocalClockTest, ParseIsoRejectsAnythingButOneExactForm) {
    const char* bad[] = {
        "",                     "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2100-02-29T00:00:00",
        "2024-13-01T00:00:00",  "2024-00-10T00:00:00", "2024-03-00T00:00:00", "2024-03-05 09:07:30",
        "2024-03-05T24:00:00",  "2024-03-05T09:60:00", "2024-03-05T09:07:60", "2024-3-05T09:07:30",
        "2024-03-05T09:07:30Z", "+024-03-05T09:07:30", "2024-03-05T09:07:3a", "abcd-ef-ghTij:kl:mn",
    };
    for (const char* text : bad) {
        // The sentinel year shows that a rejected text leaves the output's year alone.
        DateTime untouched{1999, 9, 9, 9, 9, 9, 9};
        EXPECT_FALSE(LocalClock::ParseIso(text, untouched)) << text;
        EXPECT_EQ(untouched.year, 1999) << text;
    }
    ExpectSame(Iso("2024-02-29T23:59:59"), {2024, 2, 29, 23, 59, 59, 4}, "leap day");
}

}  // namespace
