/*
 * Takes two time strings out of the service's JSON and derives a checked calendar date from the
 * second. Date cuts the text at the first blank, splits it at the dashes and validates the pieces;
 * Day rests on Date. A body that does not parse leaves both strings empty, and Date then gives
 * nothing.
 */
#include "game/host/ServerTime.h"

#include <vector>

#include "engine/platform/Json.h"

ServerTime ServerTime::FromJson(const std::string& body) {
    ServerTime result;
    if (auto doc = engine::Json::Parse(body)) {
        result.sysTime1 = doc->GetString("sysTime1");
        result.sysTime2 = doc->GetString("sysTime2");
    }
    return result;
}

namespace {
// A whole number of 1 to `digits` digits (exactly `digits` when `exact`), or -1.
int Number(const std::string& text, size_t digits, bool exact) {
    // The length limit, at most 4 digits in the calls below, keeps stoi within int; a sign or a
    // blank is refused as a non-digit.
    if (text.empty() || text.size() > digits || (exact && text.size() != digits) ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}
}  // namespace

std::optional<engine::DateTime> ServerTime::Date() const {
    const std::string date = sysTime2.substr(0, sysTime2.find(' '));
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t dash = date.find('-', start);
        pieces.push_back(date.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (pieces.size() != 3) return std::nullopt;
    const int year = Number(pieces[0], 4, true), month = Number(pieces[1], 2, false), day = Number(pieces[2], 2, false);
    // The month is checked before DaysIn uses it as an index. 2023-02-29 fails here, since that
    // February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return std::nullopt;
    engine::DateTime out;
    out.year = year;
    out.month = month;
    out.day = day;
    return out;
}

std::optional<int> ServerTime::Day() const {
    const std::optional<engine::DateTime> date = Date();
    return date ? std::optional<int>(date->day) : std::nullopt;
}
