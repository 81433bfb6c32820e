#pragma once
// A class of the native host that the game calls by name: a method name and at most one text in,
// one text or nothing out. Calls come from the game's main loop and block until answered.
#include <optional>
#include <string>

namespace engine {

class IHostClass {
public:
    virtual ~IHostClass() = default;
    virtual std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) = 0;
};

}  // namespace engine
