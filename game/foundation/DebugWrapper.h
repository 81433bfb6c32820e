#pragma once
// DebugWrapper: the game's logging facade. The shipped build prints nothing; a development run
// with --verbose prints through the engine log.
#include <optional>
#include <string>

#include "game/foundation/DebugColors.h"

namespace engine {
class Object;
}

class DebugWrapper {
public:
    static void Log(const std::string& message, const engine::Object* context = nullptr);
    static void Log(const std::string& message, DebugColors color, const engine::Object* context = nullptr);
    static void LogWarning(const std::string& message, const engine::Object* context = nullptr);
    static void LogWarning(const std::string& message, DebugColors color, const engine::Object* context = nullptr);
    static void LogError(const std::string& message, const engine::Object* context = nullptr);
    static void LogError(const std::string& message, DebugColors color, const engine::Object* context = nullptr);

    static std::string FormatMessage(const std::string& message, DebugColors color);
    static std::optional<std::string> GetColorName(DebugColors color);

    // Off in the shipped build; --verbose turns it on.
    static void SetEnabled(bool on);
    static bool Enabled();
};
