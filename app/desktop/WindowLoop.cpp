/*
 * Runs the game in a desktop window in real time, starting from the stored placement and storing
 * it again at the end. Each pass hands the measured time to GameFrame::Step, whose result decides
 * whether to go on. The window must stay open after the loop, because the screenshot and the
 * placement are read from it.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameFrame.h"
#include "app/StateDump.h"
#include "app/StopSignals.h"
#include "app/WindowPlacement.h"
#include "engine/backend/sdl/SdlPng.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"

namespace {

// The window's icon: the engine's glossy ball in the play button's orange.
engine::Bitmap Icon() {
    constexpr engine::Color kOrange = engine::Color::Hex(0xFF8A3D);
    engine::Bitmap icon = engine::Sprites::Get("ball")->bitmap;
    for (uint32_t& pixel : icon.pixels) {
        // Scales the 8 bits at shift by tint; the added 0.5 rounds to nearest: 101 at tint 0.5 is
        // 50.5, which becomes 51. A tint above 1 could spill into the next channel.
        auto channel = [pixel](int shift, float tint) {
            return static_cast<uint32_t>(static_cast<float>((pixel >> shift) & 0xFF) * tint + 0.5f) << shift;
        };
        pixel = channel(0, kOrange.r) | channel(8, kOrange.g) | channel(16, kOrange.b) | (pixel & 0xFF000000u);
    }
    return icon;
}

}  // namespace

int RunWindowed(const RunOptions& options, const AppSettings& settings) {
    std::string error;
    engine::SdlWindowSettings windowSettings;
    windowSettings.width = settings.windowWidth;
    windowSettings.height = settings.windowHeight;
    // Runs after the settings' size is filled in, which stays in force when no usable placement is
    // stored.
    WindowPlacement::Load(options.dataDir, windowSettings);
    windowSettings.icon = Icon();
    auto window = engine::SdlWindow::Open(windowSettings, error);
    if (!window) {
        std::fprintf(stderr, "pellix: cannot open a window (%s); try --headless, or run under xvfb-run\n", error.c_str());
        return 2;
    }
    engine::SceneManager::LoadSceneNow(options.firstScene);
    GameFrame frame(options);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // A stop asked for before the first frame skips the loop, but the steps after it still run.
    bool running = !StopSignals::Received() && !engine::Application::QuitRequested();
    while (running) {
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        running = frame.Step(dt);
        if (options.runSeconds && engine::Time::unscaledTimeAsDouble() >= *options.runSeconds) break;
        // Where vertical sync does not pace the loop (no compositor, a virtual display), hold it
        // near 60 frames per second instead of spinning.
        std::this_thread::sleep_until(now + std::chrono::microseconds(16000));
    }
    int code = frame.ExitCode();
    // The window's own pixels: what the player saw last.
    if (!options.screenshotFile.empty() && !engine::SdlPng::Save(window->CaptureFrame(), options.screenshotFile) && !code)
        code = 1;
    // The file is written before code is looked at, so a failed run still leaves its dump and
    // keeps its own exit code.
    if (!options.dumpFile.empty() && !WriteStateDump(options.dumpFile) && !code) code = 1;
    // Only a warning: losing the placement does not change the exit code.
    if (!WindowPlacement::Save(options.dataDir, window->placement()))
        std::fprintf(stderr, "pellix: the window's size could not be kept in %s\n", options.dataDir.c_str());
    return code;
}
