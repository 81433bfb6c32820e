#pragma once
// ServerTime: the answer of the system-time service.
#include <optional>
#include <string>

struct ServerTime {
    std::string sysTime1;
    std::string sysTime2;  // "2024-03-05 14:27:05"

    static ServerTime FromJson(const std::string& body);
    // The day of the month in sysTime2 (its third "-"/blank separated piece), when readable.
    std::optional<int> Day() const;
};
