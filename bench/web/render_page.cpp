// The render benchmark's scene (bench/support/RenderScene) in the page: drawn through the page's
// window on every animation frame, so the browser's frame time of the same 100 balls, trails and
// panel can be set beside the desktop's. bench/web_page.js opens it and times the frames.
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/web/WebFrameLoop.h"
#include "engine/core/Engine.h"
#include "support/RenderScene.h"

int main() {
    // Both live as long as the page.
    static RenderScene scene({true, true, true});
    engine::SdlWindowSettings settings;
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    settings.width = width >= 1 ? static_cast<int>(width) : 540;
    settings.height = height >= 1 ? static_cast<int>(height) : 1080;
    std::string error;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "render page: %s\n", error.c_str());
        return 2;
    }
    static std::unique_ptr<engine::SdlWindow> page = std::move(window);
    engine::WebFrameLoop::Run([](double) {
        engine::Engine::hooks().render();
        return true;
    });
}
