#pragma once
// Report: a forecast for people: the table printed in the terminal, and report.html, one
// self-contained page (its data, its script and the chart library inlined) that opens offline.
#include <string>

#include <nlohmann/json.hpp>

namespace forecast {

std::string Table(const nlohmann::ordered_json& forecast);

// The page for `forecast`; `chartLibrary` is the library's script, or empty, in which case the
// page says how to get its charts.
std::string ReportPage(const nlohmann::ordered_json& forecast, const std::string& pageTemplate,
                       const std::string& chartLibrary);

}  // namespace forecast
