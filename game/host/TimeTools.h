#pragma once
// TimeTools: the device-clock day check of the cash-out panel, and the system-time query of the
// super red-envelope panel. Days are compared by the day of the month alone.
#include <functional>

#include "engine/routine/Routine.h"

class TimeTools {
public:
    // The device's day of the month at the last check.
    static inline int day = 0;

    // True on the first check of a new day (hour 0), or, for another hour, when the device is on
    // or past the stored day and at or after that hour. Each check stores today's day, so a new
    // day is reported once.
    static bool GetTimeState(int hour);

    // Asks the system-time service for today's day of the month and hands it to `done`; no
    // address, no connection, an error status or an unreadable answer give the device's day.
    static engine::Routine LoadServerTime(std::function<void(int)> done);
};
