#pragma once
// An input script: a JSON array of steps, each with "at" (seconds of game time) and one action.
// Pointer positions are reference pixels of the 1080 × 2160 screen, origin top-left. A "key" names
// a key of the keyboard (back, escape, q, f11, backspace, return, any case); "kill": true ends the
// process at once, as a crash or the system would, before that frame runs. "waitNetwork": true holds
// game time until every network transfer has finished (at most ten seconds of the wall clock), so a
// run that asks a local server reads its answer at the same game time however busy the machine is.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

struct ScriptStep {
    enum class Kind { Press, Drag, Release, Tap, Click, Key, Host, Screenshot, Dump, Kill, WaitNetwork };
    double at = 0;
    Kind kind = Kind::Press;
    engine::Vec2 point;   // press, drag, tap
    std::string text;     // click path, key name, screenshot/dump file
    engine::KeyCode key = engine::KeyCode::Escape;
    std::string object, method, arg;  // host message
};

class Script {
public:
    // Parses and checks every step; on failure `error` names the step index and the problem.
    static bool Parse(const std::string& jsonText, std::vector<ScriptStep>& steps, std::string& error);
};
