/*
 * Reads two time texts from a JSON body and extracts the day of the month from the second. A body
 * that does not parse leaves both texts empty, and Day then returns nothing.
 */
#include "game/host/ServerTime.h"

#include <algorithm>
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

std::optional<int> ServerTime::Day() const {
    std::string text = sysTime2;
    // One separator is enough after this: "2024-03-05 14:27:05" splits into 2024, 03, 05 and
    // 14:27:05, and piece 2 gives day 5.
    std::replace(text.begin(), text.end(), ' ', '-');
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t dash = text.find('-', start);
        pieces.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (pieces.size() < 3 || pieces[2].empty() || pieces[2].size() > 2 ||
        pieces[2].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The digit and length checks above keep stoi from throwing.
    const int day = std::stoi(pieces[2]);
    if (day < 1 || day > 31) return std::nullopt;
    return day;
}
