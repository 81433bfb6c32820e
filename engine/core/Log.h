#pragma once
// The engine log: one line per message, to stderr by default. Tests and tools may install a sink.
// Info lines print only when verbose logging is on; warnings and errors always print.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view message);
void SetLogSink(LogSink sink);  // empty restores stderr
void SetVerboseLog(bool on);
bool VerboseLog();

// Builds a message from any streamable pieces: Str("ball ", id, " lost").
template <class... A>
std::string Str(const A&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

template <class... A> void LogInfo(const A&... parts) {
    if (VerboseLog()) Log(LogLevel::Info, Str(parts...));
}
template <class... A> void LogWarning(const A&... parts) { Log(LogLevel::Warning, Str(parts...)); }
template <class... A> void LogError(const A&... parts) { Log(LogLevel::Error, Str(parts...)); }

}  // namespace engine
