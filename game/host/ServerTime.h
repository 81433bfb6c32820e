#pragma once
// ServerTime: the answer of the system-time service.
#include <optional>
#include <string>

#include "engine/platform/LocalClock.h"

struct ServerTime {
    std::string sysTime1;
    std::string sysTime2;  // "2024-03-05 14:27:05"

    static ServerTime FromJson(const std::string& body);
    // The calendar date at the start of sysTime2: a four-digit year, a month of 1 to 12 and a day
    // that month has, separated by "-" and followed by nothing or a blank; nothing otherwise.
    std::optional<engine::DateTime> Date() const;
    // The day of the month of that date.
    std::optional<int> Day() const;
};
