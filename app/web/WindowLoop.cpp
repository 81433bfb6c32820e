// The page's version of the game window: SDL's window is the page's canvas, and the frame loop
// runs on the browser's animation frames instead of a blocking loop. It never returns; the page
// keeps the game until it is closed.
#include "app/WindowLoop.h"

#include <cstdio>
#include <memory>

#include "app/ScriptPlayer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/web/WebFileSystem.h"
#include "engine/backend/web/WebFrameLoop.h"
#include "engine/backend/web/WebPage.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace {

// Everything the frames use: it lives as long as the page.
struct Page {
    std::unique_ptr<engine::SdlWindow> window;
    RunOptions options;
    ScriptPlayer script;
};

}  // namespace

int RunWindowed(const RunOptions& options, const AppSettings& settings) {
    std::string error;
    engine::SdlWindowSettings windowSettings;
    windowSettings.width = settings.windowWidth;
    windowSettings.height = settings.windowHeight;
    auto window = engine::SdlWindow::Open(windowSettings, error);
    if (!window) {
        std::fprintf(stderr, "pellix: cannot draw in the page (%s)\n", error.c_str());
        return 2;
    }
    engine::WebPage::Install();
    engine::SceneManager::LoadSceneNow(options.firstScene);
    auto* page = new Page{std::move(window), options, ScriptPlayer(options.steps)};
    engine::WebFrameLoop::Run([page](double seconds) {
        page->script.ApplyDue(engine::Time::unscaledTimeAsDouble());
        if (page->options.hostTick) page->options.hostTick();
        if (page->options.botTick) page->options.botTick();
        engine::Engine::Frame(seconds);
        engine::WebFileSystem::Persist(page->options.dataDir);
        return !engine::Application::QuitRequested();
    });
}
