#pragma once
// The device's local date and time, which every day rule of the game reads.
// By default it is the system clock in local time. Fixed (--now, tests), it starts at a given
// local date and time and moves only by Advance, which the frame loop calls with the unscaled
// real time of each frame; calendar arithmetic is exact across month and year ends and leap days.
// Main thread only.
#include <cstdint>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

class LocalClock {
public:
    LocalClock() = delete;

    static DateTime Now();
    // Seconds since the Unix epoch; for a fixed clock, its local time read in the system's time zone.
    static int64_t UnixNow();

    // Fields out of range roll over into the next ones (day 32 of January is the 1st of February).
    static void Fix(const DateTime& start);
    // Moves a fixed clock forward; the system clock ignores it.
    static void Advance(double seconds);
    static void UseSystem();

    // Reads "2024-03-05T09:07:30" exactly; on success fills `out` (with its day of the week).
    static bool ParseIso(std::string_view text, DateTime& out);
};

}  // namespace engine
