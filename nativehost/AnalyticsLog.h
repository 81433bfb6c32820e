#pragma once
// AnalyticsLog: the simulated host's record of what the game reports ("openGame",
// "customerEvent", "completeVideo", "closeEvent", "loadCardAd"), one row per report with the
// device's local time, in host_analytics.db beside the wallet. Losing the last few rows to a
// crash is acceptable here, so it syncs at the normal level. An empty directory keeps the log in
// memory; a log that cannot be opened warns once and records nothing. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "nativehost/HostDatabase.h"

namespace nativehost {

struct AnalyticsEntry {
    int64_t id = 0;
    std::string time;   // local "2024-03-05 09:07:30"
    std::string event;  // the request name
    std::string arg;    // its argument, empty when none
};

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "host_analytics.db";

    explicit AnalyticsLog(const std::string& directory);

    void Record(const std::string& event, const std::string& arg);
    // Every entry in the order recorded (state dumps, tests).
    std::vector<AnalyticsEntry> Entries();

private:
    HostDatabase _db;
};

}  // namespace nativehost
