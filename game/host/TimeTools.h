#pragma once
// TimeTools: the device-clock day check of the cash-out panel, and the system-time query of the
// super red-envelope panel. Days are compared by the day of the month alone, but for the login
// days, which count only forward (IsLaterDay).
#include <functional>

#include <string>

#include "engine/platform/LocalClock.h"
#include "engine/routine/Routine.h"

class TimeTools {
public:
    // The device's day of the month at the last check.
    static inline int day = 0;

    // True on the first check of a new day (hour 0), or, for another hour, when the device is on
    // or past the stored day and at or after that hour. Each check stores today's day, so a new
    // day is reported once.
    static bool GetTimeState(int hour);

    // Asks the system-time service for today's date and hands it to `done`; no address, no
    // connection, an error status or an unreadable answer give the device's date.
    static engine::Routine LoadServerTime(std::function<void(engine::DateTime)> done);

    // A date as one number, yyyymmdd, that orders as the dates do.
    static int DateNumber(const engine::DateTime& date);
    // Whether `date` is a new login day: later than the date stored under `dateKey`, whichever
    // clock gave either; a date earlier than one already seen counts nothing. Before a date was
    // ever stored there, a day of the month other than `storedDay` counts. The latest date seen is
    // stored under `dateKey`.
    static bool IsLaterDay(const engine::DateTime& date, const std::string& dateKey, int storedDay);
};
