/*
 * Runs the game without a window in a fixed-step loop, then writes the screenshot and dump that
 * were asked for. Each pass applies due script steps, ticks the host, lets the bot move and
 * advances one frame. The loop ends at the end time, on a quit request, on a script failure or on
 * a stop signal.
 */
#include "app/HeadlessLoop.h"

#include <cstdio>
#include <limits>

#include "app/ScriptPlayer.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "app/StopSignals.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

int RunHeadless(const RunOptions& options) {
    engine::NullBackend backend;
    engine::SceneManager::LoadSceneNow(options.firstScene);
    ScriptPlayer script(options.steps);
    // The bot plays on until --run ends; otherwise the run ends with the script.
    const double end = options.runSeconds ? *options.runSeconds
                       : options.botTick  ? std::numeric_limits<double>::infinity()
                                          : script.LastStepTime();
    const double dt = 1.0 / options.fps;
    // Always at least one frame, so the first scene starts.
    do {
        script.ApplyDue(engine::Time::unscaledTimeAsDouble());
        if (options.hostTick) options.hostTick();
        if (options.botTick) options.botTick();
        engine::Engine::Frame(dt);
    } while (engine::Time::unscaledTimeAsDouble() < end - 1e-9 && !engine::Application::QuitRequested() &&
             script.failure().empty() && !StopSignals::Received());
    // Steps timed exactly at the end come due only after the last frame, when the loop has already
    // left.
    script.ApplyDue(engine::Time::unscaledTimeAsDouble());
    int code = 0;
    if (!script.failure().empty()) {
        std::fprintf(stderr, "pellix: %s\n", script.failure().c_str());
        code = ScriptPlayer::kFailedExitCode;
    }
    // Both files are tried even after a failure, but a code already set, such as the script's, is
    // kept.
    if (!options.screenshotFile.empty() && !SaveScreenshot(options.screenshotFile) && !code) code = 1;
    if (!options.dumpFile.empty() && !WriteStateDump(options.dumpFile) && !code) code = 1;
    return code;
}
