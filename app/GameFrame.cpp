/*
 * Runs one frame in a fixed order, the script first and the engine last, and turns a script
 * failure into the exit code.
 */
#include "app/GameFrame.h"

#include <cstdio>

#include "app/StopSignals.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

bool GameFrame::Step(double unscaledDeltaSeconds) {
    _script.ApplyDue(engine::Time::unscaledTimeAsDouble());
    if (_options.hostTick) _options.hostTick();
    if (_options.botTick) _options.botTick();
    engine::Engine::Frame(unscaledDeltaSeconds);
    // Tested after the engine's frame, so the frame in which a step fails still completes.
    return !engine::Application::QuitRequested() && _script.failure().empty() && !StopSignals::Received();
}

int GameFrame::ExitCode() {
    if (_script.failure().empty()) return 0;
    std::fprintf(stderr, "pellix: %s\n", _script.failure().c_str());
    return ScriptPlayer::kFailedExitCode;
}
