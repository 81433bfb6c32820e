/*
 * Answers the local date and time either from the system or from one process-wide microsecond
 * counter. Fix turns a date into that counter, Advance adds to it, Now and UnixNow turn it back
 * into calendar fields, and UseSystem drops it. Both directions go through day counts, with
 * DaysFromCivil and FromLocalSeconds as inverses, and ParseIso uses the same pair to fill in the
 * weekday.
 */
#include "engine/platform/LocalClock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

// The fixed clock counts local microseconds since 1970-01-01 00:00:00 as if local time had no
// offset. Whole microseconds keep thousands of frame steps from drifting the way a sum of
// fractional seconds would.
struct State {
    bool fixed = false;
    int64_t micros = 0;
};

State& S() {
    static State state;
    return state;
}

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMicrosPerSecond = 1000000;

// Rounds towards minus infinity, where plain division rounds towards zero, so moments before 1970
// land on the right day: second -1 gives day -1 and, in FromLocalSeconds, 86399 seconds into it,
// which is 23:59:59 on 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date; months outside 1..12 roll into the years.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    const int64_t carry = FloorDiv(m - 1, 12);
    y += carry;
    m -= carry * 12;
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its shifted year and needs no special case. For 1970-01-01 y becomes 1969, era 4, doy 306
    // and doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime FromLocalSeconds(int64_t t) {
    const int64_t days = FloorDiv(t, kSecondsPerDay);
    const int64_t secs = t - days * kSecondsPerDay;
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take the leap days out before the division by 365, so the last day of a leap
    // year does not spill into the next one.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp + (mp < 10 ? 3 : -9);
    DateTime dt;
    dt.year = static_cast<int>(yoe + era * 400 + (month <= 2));
    dt.month = static_cast<int>(month);
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    dt.hour = static_cast<int>(secs / 3600);
    dt.minute = static_cast<int>(secs / 60 % 60);
    dt.second = static_cast<int>(secs % 60);
    dt.dayOfWeek = static_cast<int>(FloorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    return dt;
}

int64_t ToLocalSeconds(const DateTime& dt) {
    return DaysFromCivil(dt.year, dt.month, dt.day) * kSecondsPerDay + int64_t{dt.hour} * 3600 +
           int64_t{dt.minute} * 60 + dt.second;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads `count` digits at `at`; false if any is not a digit.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime LocalClock::Now() {
    const State& s = S();
    if (s.fixed) return FromLocalSeconds(FloorDiv(s.micros, kMicrosPerSecond));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min,         local.tm_sec,     local.tm_wday};
}

int64_t LocalClock::UnixNow() {
    const State& s = S();
    if (!s.fixed) return static_cast<int64_t>(std::time(nullptr));
    const DateTime dt = FromLocalSeconds(FloorDiv(s.micros, kMicrosPerSecond));
    std::tm local{};
    local.tm_year = dt.year - 1900;
    local.tm_mon = dt.month - 1;
    local.tm_mday = dt.day;
    local.tm_hour = dt.hour;
    local.tm_min = dt.minute;
    local.tm_sec = dt.second;
    local.tm_isdst = -1;  // let the time zone decide whether daylight saving applies
    return static_cast<int64_t>(std::mktime(&local));
}

void LocalClock::Fix(const DateTime& start) {
    State& s = S();
    s.fixed = true;
    s.micros = ToLocalSeconds(start) * kMicrosPerSecond;
}

void LocalClock::Advance(double seconds) {
    State& s = S();
    // llround has no defined result for NaN or infinity, so such a step is dropped.
    if (!s.fixed || !std::isfinite(seconds)) return;
    s.micros += std::llround(seconds * static_cast<double>(kMicrosPerSecond));
}

void LocalClock::UseSystem() { S() = State{}; }

bool LocalClock::ParseIso(std::string_view text, DateTime& out) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return false;
    DateTime dt;
    if (!Digits(text, 0, 4, dt.year) || !Digits(text, 5, 2, dt.month) || !Digits(text, 8, 2, dt.day) ||
        !Digits(text, 11, 2, dt.hour) || !Digits(text, 14, 2, dt.minute) || !Digits(text, 17, 2, dt.second))
        return false;
    // The month is tested first because DaysInMonth indexes its table with it. The time fields
    // need only an upper bound, as two digits cannot be negative. 2023-02-29 fails here against a
    // limit of 28.
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > DaysInMonth(dt.year, dt.month) || dt.hour > 23 ||
        dt.minute > 59 || dt.second > 59)
        return false;
    // The round trip leaves the checked fields as they are and adds dayOfWeek. A failed parse
    // never gets here, so the caller's value stays as it was.
    out = FromLocalSeconds(ToLocalSeconds(dt));
    return true;
}

}  // namespace engine
