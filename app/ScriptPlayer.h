#pragma once
// ScriptPlayer: applies the steps of an input script when their time has come.
#include <string>
#include <vector>

#include "app/Script.h"

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps) : _steps(std::move(steps)) {}

    // Applies every step due at `time` (seconds of game time). A click that a finger could not
    // make (the widget is missing, hidden or covered), or a dump or screenshot that cannot be
    // written, fails the script: no later step runs.
    void ApplyDue(double time);
    bool Finished() const { return _next >= _steps.size(); }
    // Why the script failed (names the step, the widget and what is in the way), or empty.
    const std::string& failure() const { return _failure; }
    // The exit code of a run whose script failed.
    static constexpr int kFailedExitCode = 3;
    double LastStepTime() const { return _steps.empty() ? 0 : _steps.back().at; }

    // Reference pixels (1080 × 2160, origin top-left) to screen pixels (origin bottom-left).
    static engine::Vec2 ToScreen(engine::Vec2 reference);

private:
    void Apply(const ScriptStep& step, size_t index);
    std::vector<ScriptStep> _steps;
    size_t _next = 0;
    std::string _failure;
};
