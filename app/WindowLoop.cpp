/*
 * Runs the game in a window in real time. Each pass measures the time since the last one, lets the
 * script, the host and the bot act, and advances the engine by that time; after the loop the
 * requested screenshot and state dump are written.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/ScriptPlayer.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

int RunWindowed(const RunOptions& options, const AppSettings& settings) {
    std::string error;
    engine::SdlWindowSettings windowSettings;
    windowSettings.width = settings.windowWidth;
    windowSettings.height = settings.windowHeight;
    auto window = engine::SdlWindow::Open(windowSettings, error);
    if (!window) {
        std::fprintf(stderr, "pellix: cannot open a window (%s); try --headless, or run under xvfb-run\n", error.c_str());
        return 2;
    }
    engine::SceneManager::LoadSceneNow(options.firstScene);
    ScriptPlayer script(options.steps);
    using Clock = std::chrono::steady_clock;
    // Taken after the scene has loaded, so the loading time does not count in the first dt.
    auto last = Clock::now();
    while (!engine::Application::QuitRequested()) {
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // Script, host and bot act before the engine's frame, so that same frame sees what they
        // did.
        script.ApplyDue(engine::Time::unscaledTimeAsDouble());
        if (options.hostTick) options.hostTick();
        if (options.botTick) options.botTick();
        engine::Engine::Frame(dt);
        if (options.runSeconds && engine::Time::unscaledTimeAsDouble() >= *options.runSeconds) break;
        // Where vertical sync does not pace the loop (no compositor, a virtual display), hold it
        // near 60 frames per second instead of spinning.
        std::this_thread::sleep_until(now + std::chrono::microseconds(16000));
    }
    // Each file is tried even if the other failed; one failure makes the code 1.
    int code = 0;
    if (!options.screenshotFile.empty() && !SaveScreenshot(options.screenshotFile)) code = 1;
    if (!options.dumpFile.empty() && !WriteStateDump(options.dumpFile)) code = 1;
    return code;
}
