#pragma once
// ScriptPlayer: applies the steps of an input script when their time has come.
#include <string>
#include <vector>

#include "app/Script.h"

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps) : _steps(std::move(steps)) {}

    // Applies every step due at `time` (seconds of game time). A step that cannot be carried
    // out (a button that is not there) is reported and the run goes on.
    void ApplyDue(double time);
    bool Finished() const { return _next >= _steps.size(); }
    double LastStepTime() const { return _steps.empty() ? 0 : _steps.back().at; }

    // Reference pixels (1080 × 2160, origin top-left) to screen pixels (origin bottom-left).
    static engine::Vec2 ToScreen(engine::Vec2 reference);

private:
    void Apply(const ScriptStep& step, size_t index);
    std::vector<ScriptStep> _steps;
    size_t _next = 0;
};
