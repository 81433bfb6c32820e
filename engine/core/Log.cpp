/*
 * Passes each message to the installed sink, or writes it to stderr when there is none; LogInfo
 * checks the verbose flag before it gets here.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
bool g_verbose = false;
}  // namespace

void Log(LogLevel level, std::string_view message) {
    if (auto& sink = Sink()) {
        sink(level, message);
        return;
    }
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }
void SetVerboseLog(bool on) { g_verbose = on; }
bool VerboseLog() { return g_verbose; }

}  // namespace engine
