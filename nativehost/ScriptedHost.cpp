#include "nativehost/ScriptedHost.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Json.h"
#include "engine/platform/NativeHost.h"

namespace nativehost {

bool ScriptedHost::Load(const std::string& jsonText, std::string& error) {
    // The reader looks up each field of an object among those before it, so a text of many
    // thousand answers would take quadratic time to read; a script never needs more than a few.
    if (jsonText.size() > MAX_SCRIPT_BYTES) {
        error = "a host script is at most " + std::to_string(MAX_SCRIPT_BYTES / 1024) + " KiB";
        return false;
    }
    const auto doc = engine::Json::Parse(jsonText);
    if (!doc || !doc->IsObject()) {
        error = "not a JSON object of answers by request name";
        return false;
    }
    std::map<std::string, Callback> entries;
    // One pass over the entries: a host script may be large.
    for (const auto& [name, value] : doc->Fields()) {
        Callback entry;
        if (value.IsString()) {
            entry.answer = value.AsString();
        } else if (value.IsObject() && value.Get("method").IsString() && value.Get("arg").IsString() &&
                   (!value.Has("after") || value.Get("after").IsNumber()) &&
                   (!value.Has("answer") || value.Get("answer").IsString()) &&
                   (!value.Has("object") || (value.Get("object").IsString() && !value.GetString("object").empty()))) {
            entry.object = value.GetString("object");
            entry.method = value.GetString("method");
            entry.arg = value.GetString("arg");
            entry.after = value.GetNumber("after", 0);
            if (value.Has("answer")) entry.answer = value.GetString("answer");
            if (!std::isfinite(entry.after) || entry.after < 0) {
                error = "\"" + name + "\": \"after\" must be 0 or more seconds";
                return false;
            }
        } else {
            error = "\"" + name + "\" must be a text or {\"method\", \"arg\", \"after\", \"object\"}";
            return false;
        }
        entries.insert_or_assign(entries.end(), name, std::move(entry));
    }
    _entries = std::move(entries);
    return true;
}

std::optional<std::string> ScriptedHost::Call(const std::string& method, const std::optional<std::string>& arg) {
    auto it = _entries.find(method);
    if (it == _entries.end()) return std::nullopt;
    const Callback& entry = it->second;
    if (!entry.method.empty() && !entry.object.empty())
        _due.push_back({_now + entry.after, entry.object, entry.method, entry.arg});
    else if (!entry.method.empty() && arg && !arg->empty())
        _due.push_back({_now + entry.after, *arg, entry.method, entry.arg});
    return entry.answer;
}

void ScriptedHost::Tick(double gameTime) {
    _now = gameTime;
    // Due callbacks go out in the order they became due (stable for equal times).
    std::stable_sort(_due.begin(), _due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    size_t sent = 0;
    while (sent < _due.size() && _due[sent].at <= gameTime + 1e-9) {
        engine::NativeHost::SendMessage(_due[sent].object, _due[sent].method, _due[sent].arg);
        ++sent;
    }
    _due.erase(_due.begin(), _due.begin() + static_cast<long>(sent));
}

}  // namespace nativehost
