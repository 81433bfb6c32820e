/*
 * Opens the SDL window, fits a 9:18 picture into it and draws a frame whenever the engine's render
 * hook fires. Open connects event pumping and drawing to Input and Engine, and the destructor
 * disconnects them. UpdateViewport works out the letterbox and stores it in the graphics object,
 * where the coordinate conversions, the drawing and the capture read it. It has to run after a
 * size change, or they go on using the old rectangle.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/SdlEvents.h"
#include "engine/backend/sdl/SdlGraphics.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// The largest 9:18 rectangle centred in an output of w × h pixels.
PixelRect Letterbox(int w, int h) {
    // Half the height is the widest view that height allows, and the smaller limit wins: 1920 ×
    // 1080 gives min(1920, 540) = 540 wide and 1080 high, placed at x = 690, y = 0.
    const int viewW = std::min(w, h / 2), viewH = viewW * 2;
    return {(w - viewW) / 2, (h - viewH) / 2, viewW, viewH};
}

// The largest size of the same shape that fits the display's usable area (the whole request when it fits).
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 keeps a small request from being enlarged. A request of 1000 × 2000 on a usable area
    // of 1920 × 1000 is scaled by 0.5 to 500 × 1000.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

void SetIcon(SDL_Window* window, const Bitmap& icon) {
    if (icon.width <= 0 || icon.height <= 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// With no display to talk to, SDL falls back to a driver whose windows nobody sees. That counts as no
// window, unless someone asked for that driver by name (tests, tools).
bool OnlyAnInvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint may name several drivers separated by commas, so the current one is searched for
    // within it: "offscreen,dummy" counts as asking for dummy.
    return !asked || !std::strstr(asked, driver);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (no display?): ") + SDL_GetError();
        return nullptr;
    }
    if (OnlyAnInvisibleDriver()) {
        error = "cannot open a window: no display found";
        // No SdlWindow exists yet to undo the initialisation. Once one does, its destructor makes
        // this call on the later failure returns.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = std::max(1, settings.width), height = std::max(1, settings.height);
    FitToDisplay(width, height);
    window->_windowedWidth = width;
    window->_windowedHeight = height;
    window->_window = SDL_CreateWindow("Pellix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SetIcon(window->_window, settings.icon);
    if (!settings.softwareRenderer) window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED);
    // Reached with no renderer either because software was asked for or because the hardware one
    // could not be created.
    if (!window->_renderer) window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // The empty rectangle is a placeholder: UpdateViewport needs both the renderer and the
    // graphics object before it can set the real one.
    window->_graphics = std::make_unique<SdlGraphics>(window->_renderer, PixelRect{});
    window->UpdateViewport();
    window->_events = std::make_unique<SdlEvents>(*window);
    // The hooks keep a bare pointer. It stays valid when the unique_ptr is returned, since the
    // window object itself does not move.
    SdlWindow* self = window.get();
    Input::Install([self] { self->_events->Pump(); });
    Engine::hooks().render = [self] { self->DrawFrame(); };
    return window;
}

SdlWindow::~SdlWindow() {
    // Open creates _events just before installing the hooks, so a window that failed earlier
    // leaves the installed hooks alone.
    if (_events) {
        Engine::hooks().render = nullptr;
        Input::Install();
    }
    _events.reset();
    // The graphics object draws through the renderer, and the renderer belongs to the window, so
    // they are released in that order.
    _graphics.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IGraphics& SdlWindow::graphics() { return *_graphics; }

bool SdlWindow::fullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullScreen() {
    SDL_SetWindowFullscreen(_window, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateViewport();
}

void SdlWindow::UpdateViewport() {
    // The full-screen size is not recorded, so placement() can still report the size to return to.
    if (!fullScreen()) SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    const PixelRect view = Letterbox(w, h);
    _graphics->SetViewport(view);
    Screen::SetSize(view.w, view.h);
}

Vec2 SdlWindow::WindowToScreen(float x, float y) const {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(_renderer, &pixelsW, &pixelsH);
    const float sx = pointsW > 0 ? static_cast<float>(pixelsW) / pointsW : 1;
    const float sy = pointsH > 0 ? static_cast<float>(pixelsH) / pointsH : 1;
    const PixelRect view = _graphics->viewport();
    // Points are scaled to pixels, moved to the view's corner, and y is flipped. With a window of
    // 960 × 540 points, an output of 1920 × 1080 pixels and the view at x = 690, size 540 × 1080,
    // the point (480, 270) becomes (270, 540).
    return {x * sx - view.x, view.h - (y * sy - view.y)};
}

Vec2 SdlWindow::FingerToScreen(float x, float y) const {
    SDL_Rect area{};
    SDL_RenderGetViewport(_renderer, &area);
    // With an empty viewport the fractions would have nothing to scale by, so the whole output is
    // used.
    if (area.w <= 0 || area.h <= 0) {
        area = {};
        SDL_GetRendererOutputSize(_renderer, &area.w, &area.h);
    }
    const PixelRect view = _graphics->viewport();
    const float px = static_cast<float>(area.x) + x * static_cast<float>(area.w);
    const float py = static_cast<float>(area.y) + y * static_cast<float>(area.h);
    return {px - static_cast<float>(view.x), static_cast<float>(view.h) - (py - static_cast<float>(view.y))};
}

SdlWindowSettings SdlWindow::placement() const {
    SdlWindowSettings placement;
    placement.width = _windowedWidth;
    placement.height = _windowedHeight;
    placement.fullScreen = fullScreen();
    return placement;
}

Bitmap SdlWindow::CaptureFrame() {
    Bitmap frame;
    DrawFrame(&frame);
    return frame;
}

void SdlWindow::DrawFrame(Bitmap* capture) {
    // _vsync starts at -1, so the first frame sets the mode whichever it is. Later frames call SDL
    // only when the wish changes.
    if (const int vsync = Application::VSyncCount() > 0 ? 1 : 0; vsync != _vsync) {
        SDL_RenderSetVSync(_renderer, vsync);
        _vsync = vsync;
    }
    // The bars around the viewport: clear the whole output, then draw inside the viewport.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // Setting the same rectangle again puts back the viewport that was widened for the clear.
    _graphics->SetViewport(_graphics->viewport());
    RenderPipeline::Render(*_graphics);
    if (capture) {
        // Read before presenting: after it the back buffer's content is undefined.
        const PixelRect view = _graphics->viewport();
        const SDL_Rect area{view.x, view.y, view.w, view.h};
        capture->width = view.w;
        capture->height = view.h;
        capture->pixels.assign(static_cast<size_t>(view.w) * view.h, 0);
        // The area is in whole-output coordinates, so the viewport must cover the whole output
        // during the read.
        SDL_RenderSetViewport(_renderer, nullptr);
        if (SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_RGBA32, capture->pixels.data(), view.w * 4) != 0)
            *capture = {};
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace engine
