// The page's version of the game window: SDL's window is the page's canvas, and the frame loop
// runs on the browser's animation frames instead of a blocking loop. It never returns; when the
// game quits, the page ends its sound and shows that the game has ended.
#include "app/WindowLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/GameFrame.h"
#include "app/web/PageField.h"
#include "engine/backend/sdl/SdlGraphics.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/web/WebFileSystem.h"
#include "engine/backend/web/WebFrameLoop.h"
#include "engine/backend/web/WebPage.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Json.h"
#include "engine/ui/UiAutomation.h"

namespace {

// Everything the frames use: it lives as long as the page.
struct Page {
    Page(std::unique_ptr<engine::SdlWindow> w, const RunOptions& o) : window(std::move(w)), options(o), frame(options) {}
    std::unique_ptr<engine::SdlWindow> window;
    RunOptions options;
    GameFrame frame;
    bool drawn = false;
};

Page* g_page = nullptr;

// The page marks the first frame on the screen (its time after navigation is a goal we measure).
EM_JS(void, pellix_mark_first_frame, (), {
    if (Module.pellixFirstFrame) Module.pellixFirstFrame(performance.now());
});

// A point of the viewport's screen space (pixels, origin bottom-left) in the page's CSS pixels.
engine::Vec2 ScreenToPage(engine::Vec2 screen) {
    const engine::PixelRect view = static_cast<engine::SdlGraphics&>(g_page->window->graphics()).viewport();
    const auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    return {(static_cast<float>(view.x) + screen.x) / ratio, (static_cast<float>(view.y + view.h) - screen.y) / ratio};
}

char* Copy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

// For the page's tests: the 9:18 picture's place in CSS pixels, and where a finger would tap a
// widget (by path or unique name), in CSS pixels, or why it cannot. JSON texts the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* pellix_viewport() {
    engine::Json rect = engine::Json::Object();
    if (g_page) {
        const engine::PixelRect view = static_cast<engine::SdlGraphics&>(g_page->window->graphics()).viewport();
        const engine::Vec2 topLeft = ScreenToPage({0, static_cast<float>(view.h)});
        const engine::Vec2 bottomRight = ScreenToPage({static_cast<float>(view.w), 0});
        rect.Set("x", topLeft.x);
        rect.Set("y", topLeft.y);
        rect.Set("width", bottomRight.x - topLeft.x);
        rect.Set("height", bottomRight.y - topLeft.y);
    }
    return Copy(rect.Dump());
}

extern "C" EMSCRIPTEN_KEEPALIVE char* pellix_aim(const char* path) {
    engine::Json aim = engine::Json::Object();
    const engine::UiAutomation::Aim found = engine::UiAutomation::AimAt(path ? path : "");
    aim.Set("problem", g_page ? found.problem : std::string("the page has not started"));
    if (g_page && found.problem.empty()) {
        const engine::Vec2 at = ScreenToPage(found.point);
        aim.Set("x", at.x);
        aim.Set("y", at.y);
    }
    return Copy(aim.Dump());
}

int RunWindowed(const RunOptions& options, const AppSettings& settings) {
    std::string error;
    // The window is the page's canvas, at the size the page's style gives it; SDL follows that
    // size when the page changes it.
    engine::SdlWindowSettings windowSettings;
    double pageWidth = 0, pageHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &pageWidth, &pageHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        pageWidth >= 1 && pageHeight >= 1) {
        windowSettings.width = static_cast<int>(pageWidth);
        windowSettings.height = static_cast<int>(pageHeight);
    } else {
        windowSettings.width = settings.windowWidth;
        windowSettings.height = settings.windowHeight;
    }
    auto window = engine::SdlWindow::Open(windowSettings, error);
    if (!window) {
        std::fprintf(stderr, "pellix: cannot draw in the page (%s)\n", error.c_str());
        return 2;
    }
    engine::WebPage::Install({PageField::Save, PageField::Keep, PageField::Forget});
    PageField::LayBack();
    engine::SceneManager::LoadSceneNow(options.firstScene);
    auto* page = g_page = new Page(std::move(window), options);
    engine::WebFrameLoop::Run([page](double seconds) {
        // A script's failed step does not close the page: the player may go on.
        page->frame.Step(seconds);
        engine::WebFileSystem::Persist(page->options.dataDir);
        if (!page->drawn) {
            page->drawn = true;
            pellix_mark_first_frame();
        }
        if (!engine::Application::QuitRequested()) return true;
        engine::WebPage::End();
        return false;
    });
}
