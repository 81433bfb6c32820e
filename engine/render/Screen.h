#pragma once
// Screen: the size of the game's 9:18 viewport in output pixels. Screen space has its origin at the
// bottom-left with y up (pointer positions and the camera's screen points use it); the drawing
// interface uses the same pixels with the origin at the top-left and y down. Headless and offscreen
// the viewport is the 1080 × 2160 reference screen; the window backend reports its letterboxed size.
namespace engine {

class Screen {
public:
    Screen() = delete;
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 2160;

    static int width();
    static int height();
    // Written by the backend whenever the viewport changes size.
    static void SetSize(int width, int height);
};

}  // namespace engine
