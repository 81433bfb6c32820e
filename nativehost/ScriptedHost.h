#pragma once
// ScriptedHost: a stand-in native host for tests and automation. It answers each request from a
// JSON object of answers by request name ("isCarpPlayable": "suss") and, for a request whose
// entry is an object, sends a callback to the object named in the request's argument after a
// delay of game time ("showVideo": {"method": "VideoCallback", "arg": "suss", "after": 0.5}), or
// to a fixed listener named by "object" (the balance changes of "getHB" go to "GameManager",
// whatever the request's argument). Requests without an entry answer nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IHostClass.h"

namespace nativehost {

class ScriptedHost : public engine::IHostClass {
public:
    static constexpr size_t MAX_SCRIPT_BYTES = 64 * 1024;

    // False (with `error`) when the text is not a JSON object of texts and callback objects, or is
    // longer than MAX_SCRIPT_BYTES. Reading it takes time in proportion to its length.
    bool Load(const std::string& jsonText, std::string& error);

    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override;
    // Sends the callbacks that are due by `gameTime`.
    void Tick(double gameTime);

private:
    struct Callback {
        std::optional<std::string> answer;
        std::string object, method, arg;  // an empty object: the one the request names
        double after = 0;
    };
    struct Due {
        double at;
        std::string object, method, arg;
    };
    std::map<std::string, Callback> _entries;
    std::vector<Due> _due;
    double _now = 0;
};

}  // namespace nativehost
