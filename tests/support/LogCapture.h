#pragma once
// Catches the engine's log while it lives: every line in `lines`, warnings and errors also on
// their own; the stderr log comes back when it goes, even after a failed assertion. A fixture
// takes it as a base (its lines are then the test's own names) or a test holds one in a scope.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many of `from` mention `words`.
    static int Mentioning(const std::vector<std::string>& from, std::string_view words) {
        int count = 0;
        for (const std::string& line : from) count += line.find(words) != std::string::npos;
        return count;
    }
    // The lines as one text, one a line, for a failure message.
    static std::string Joined(const std::vector<std::string>& from) {
        std::string all;
        for (const std::string& line : from) all += line + "\n";
        return all;
    }

    std::vector<std::string> lines, warnings, errors;
};
