#pragma once
// GameFrame: one frame of a run, the same in the window, headless, in the page's animation frames
// and in the library a Java host loads: the script's due steps, the host's and the bot's moves,
// then the engine's frame (input, host messages, fixed steps, update, render, end of frame).
// Step() tells whether the run goes on: not after a quit, a failed script step or a stop request.
#include "app/RunOptions.h"
#include "app/ScriptPlayer.h"

class GameFrame {
public:
    explicit GameFrame(const RunOptions& options) : _options(options), _script(options.steps) {}

    bool Step(double unscaledDeltaSeconds);
    // The exit code of the run so far: 3 when the script failed (and why, on stderr), else 0.
    int ExitCode();

    const ScriptPlayer& script() const { return _script; }
    ScriptPlayer& script() { return _script; }

private:
    const RunOptions& _options;
    ScriptPlayer _script;
};
