/*
 * Passes messages to the engine log while a process-wide switch is on; the switch starts off.
 * Every log method ends in Emit, the one place where the switch is tested, and the overloads with
 * a colour first wrap their text with FormatMessage. The context object is accepted but not used.
 */
#include "game/foundation/DebugWrapper.h"

#include "engine/core/Log.h"

namespace {
bool g_enabled = false;

void Emit(engine::LogLevel level, const std::string& message) {
    if (g_enabled) engine::Log(level, message);
}
}  // namespace

void DebugWrapper::SetEnabled(bool on) { g_enabled = on; }
bool DebugWrapper::Enabled() { return g_enabled; }

void DebugWrapper::Log(const std::string& message, const engine::Object*) { Emit(engine::LogLevel::Info, message); }
void DebugWrapper::Log(const std::string& message, DebugColors color, const engine::Object*) {
    Emit(engine::LogLevel::Info, FormatMessage(message, color));
}
void DebugWrapper::LogWarning(const std::string& message, const engine::Object*) {
    Emit(engine::LogLevel::Warning, message);
}
void DebugWrapper::LogWarning(const std::string& message, DebugColors color, const engine::Object*) {
    Emit(engine::LogLevel::Warning, FormatMessage(message, color));
}
void DebugWrapper::LogError(const std::string& message, const engine::Object*) { Emit(engine::LogLevel::Error, message); }
void DebugWrapper::LogError(const std::string& message, DebugColors color, const engine::Object*) {
    Emit(engine::LogLevel::Error, FormatMessage(message, color));
}

std::string DebugWrapper::FormatMessage(const std::string& message, DebugColors color) {
    // A value outside the enum gets an empty colour name, so its message is still written.
    const std::string name = GetColorName(color).value_or("");
    std::string result;
    size_t start = 0;
    // Each line gets its own pair of colour tags and a newline, so two lines in red become two
    // separately tagged lines. The result therefore ends with a newline, and an empty message
    // still gives one tagged empty line.
    for (;;) {
        const size_t end = message.find('\n', start);
        const std::string piece = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        result += "<color=" + name + ">" + piece + "</color>\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

std::optional<std::string> DebugWrapper::GetColorName(DebugColors color) {
    static const char* names[] = {"black", "blue", "cyan", "green", "gray", "magenta", "red", "yellow", "teal"};
    const auto index = static_cast<unsigned>(color);
    // The unsigned index is checked against the table's length, so a value cast from a larger
    // number gives no name instead of reading past the array.
    if (index >= std::size(names)) return std::nullopt;
    return names[index];
}
