#pragma once
// SdlWindow: the game's portrait window. The 9:18 viewport is letterboxed in the middle of the
// window (black bars around it) and drawn at the renderer's real output size, so a high-density
// display gets full-resolution pixels. While the window is open it is the frame loop's input and
// render steps: each frame pumps the window's events into Input and draws the scene through the
// render pipeline. Vertical sync follows Application::VSyncCount() (changes apply at the next frame).
// A window asked for larger than the display's usable area opens shrunk to fit, in the same shape.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlEvents;
class SdlGraphics;

struct SdlWindowSettings {
    int width = 540, height = 1080;  // window size in screen points
    bool fullScreen = false;
    bool softwareRenderer = false;  // skip the hardware renderer
    Bitmap icon;                    // the window's icon; none when empty
};

class SdlWindow {
public:
    // Opens the window and installs the frame loop's steps. Without a display (or a renderer) it
    // returns nullptr and puts the reason, one line, in `error`.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    IGraphics& graphics();
    bool fullScreen() const;
    void ToggleFullScreen();
    // A point of the window (screen points, origin top-left) in the viewport's screen space
    // (pixels, origin bottom-left).
    Vec2 WindowToScreen(float x, float y) const;
    // A finger's place as SDL reports it, 0..1 across the renderer's viewport (SDL's renderer
    // moves touches into the viewport it draws in), in the viewport's screen space.
    Vec2 FingerToScreen(float x, float y) const;
    // After the window changed size: the viewport and Screen follow.
    void UpdateViewport();
    // The size the window has when not full screen (its last such size while it is), in screen
    // points, and whether it is full screen: what opens the same window again.
    SdlWindowSettings placement() const;
    // Draws the current frame and returns the viewport's pixels, as the player sees them.
    Bitmap CaptureFrame();

private:
    SdlWindow() = default;
    void DrawFrame(Bitmap* capture = nullptr);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlGraphics> _graphics;
    std::unique_ptr<SdlEvents> _events;
    int _vsync = -1;
    int _windowedWidth = 0, _windowedHeight = 0;
};

}  // namespace engine
