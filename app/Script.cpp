/*
 * Turns the JSON text of an input script into checked steps for the player. Parse walks the array
 * in order and gives each element to ParseStep, which fills one ScriptStep and reports the first
 * problem it finds. The helpers read key names and points. After a success every step has one
 * action and a finite time, and the times never go down.
 */
#include "app/Script.h"

#include <cctype>
#include <cmath>

#include "engine/platform/Json.h"

namespace {
// The keys a script can press, by name.
bool ReadKey(std::string name, engine::KeyCode& out) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    using engine::KeyCode;
    // Two names can share a key: back and escape both give Escape.
    const struct {
        const char* name;
        KeyCode key;
    } keys[] = {{"back", KeyCode::Escape},    {"escape", KeyCode::Escape}, {"q", KeyCode::Q},
                {"f11", KeyCode::F11},        {"backspace", KeyCode::Backspace}, {"return", KeyCode::Return}};
    for (auto& k : keys)
        if (name == k.name) return out = k.key, true;
    return false;
}

bool ReadPoint(const engine::Json& value, engine::Vec2& out) {
    if (!value.IsArray() || value.Size() != 2 || !value.At(0).IsNumber() || !value.At(1).IsNumber()) return false;
    out = {value.At(0).AsFloat(), value.At(1).AsFloat()};
    // Checked after the conversion to float, since that is the form the step keeps.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Fills the step while checking it, so on failure it may be half filled and must be dropped, as
// Parse does.
bool ParseStep(const engine::Json& step, ScriptStep& out, std::string& problem) {
    if (!step.IsObject()) return problem = "is not an object", false;
    const engine::Json at = step.Get("at");
    // Has to be a real, finite number: the player compares it with game time, and the last step's
    // time can set the length of the run.
    if (!at.IsNumber() || !std::isfinite(step.GetNumber("at")) || step.GetNumber("at") < 0)
        return problem = "needs \"at\": a number of seconds, 0 or more", false;
    out.at = step.GetNumber("at");
    // Counts the action keys found. Each group below may overwrite the kind, which does no harm
    // because more than one action is refused at the end.
    int actions = 0;
    using Kind = ScriptStep::Kind;
    const struct {
        const char* name;
        Kind kind;
    } pointerActions[] = {{"press", Kind::Press}, {"drag", Kind::Drag}, {"tap", Kind::Tap}};
    for (auto& a : pointerActions)
        if (step.Has(a.name)) {
            ++actions;
            out.kind = a.kind;
            if (!ReadPoint(step.Get(a.name), out.point)) return problem = std::string("\"") + a.name + "\" needs [x, y]", false;
        }
    const struct {
        const char* name;
        Kind kind;
    } flagActions[] = {{"release", Kind::Release}, {"kill", Kind::Kill}, {"waitNetwork", Kind::WaitNetwork}};
    for (auto& a : flagActions)
        if (step.Has(a.name)) {
            ++actions;
            out.kind = a.kind;
            // These actions carry no data, so "release": false is refused rather than read as
            // doing nothing.
            if (!step.Get(a.name).IsBool() || !step.GetBool(a.name))
                return problem = std::string("\"") + a.name + "\" must be true", false;
        }
    const struct {
        const char* name;
        Kind kind;
    } textActions[] = {{"click", Kind::Click}, {"key", Kind::Key}, {"screenshot", Kind::Screenshot}, {"dump", Kind::Dump}};
    for (auto& a : textActions)
        if (step.Has(a.name)) {
            ++actions;
            out.kind = a.kind;
            out.text = step.GetString(a.name);
            if (!step.Get(a.name).IsString() || out.text.empty())
                return problem = std::string("\"") + a.name + "\" needs a text", false;
        }
    // Runs after the text was found to be non-empty; the name stays in the text and the key code
    // is stored beside it.
    if (out.kind == Kind::Key && !ReadKey(out.text, out.key))
        return problem = "\"key\" knows only back, escape, q, f11, backspace and return", false;
    if (step.Has("host")) {
        ++actions;
        out.kind = Kind::Host;
        const engine::Json host = step.Get("host");
        out.object = host.GetString("object");
        out.method = host.GetString("method");
        out.arg = host.GetString("arg");
        // The object and the method must be non-empty texts; "arg" may be left out, but if present
        // it must be a text.
        if (!host.IsObject() || out.object.empty() || out.method.empty() ||
            (host.Has("arg") && !host.Get("arg").IsString()))
            return problem = "\"host\" needs {\"object\", \"method\", \"arg\"} texts", false;
    }
    // A step with both "tap" and "key" counts 2 and is refused; one with a misspelt "tapp" alone
    // counts 0 and is refused too. An unknown key beside a valid action is ignored.
    if (actions != 1) return problem = "needs exactly one action", false;
    return true;
}
}  // namespace

bool Script::Parse(const std::string& jsonText, std::vector<ScriptStep>& steps, std::string& error) {
    const auto doc = engine::Json::Parse(jsonText);
    if (!doc || !doc->IsArray()) {
        error = "the script is not a JSON array of steps";
        return false;
    }
    // Cleared only once the text is known to be an array. A later failure leaves the steps before
    // the bad one in the list, so callers must heed the result.
    steps.clear();
    double last = 0;
    for (size_t i = 0; i < doc->Size(); ++i) {
        ScriptStep step;
        std::string problem;
        if (!ParseStep(doc->At(i), step, problem)) {
            // Steps are numbered from 0, as in the player's own messages.
            error = "step " + std::to_string(i) + " " + problem;
            return false;
        }
        // Equal times are allowed and keep their order. The player needs this order, because it
        // stops at the first step not yet due and takes the last one's time as the end.
        if (step.at < last) {
            error = "step " + std::to_string(i) + " is earlier than the step before it";
            return false;
        }
        last = step.at;
        steps.push_back(std::move(step));
    }
    return true;
}
