#pragma once
// WebFrameLoop: the page's frame loop. The browser calls the frame once per animation frame with
// the seconds since the previous one (0 for the first); nothing blocks between frames. Run hands
// the page over to the browser and never returns: what the frame uses must outlive the caller.
// A hidden page runs no frames and its first frame back counts no time, so the game's time stands
// while nobody sees it. Stop ends the loop for good before its next frame (or before its first).
#include <functional>

namespace engine {

class WebFrameLoop {
public:
    using Frame = std::function<bool(double seconds)>;  // false ends the loop

    WebFrameLoop() = delete;
    [[noreturn]] static void Run(Frame frame);

    // Going out of sight runs one frame of no time at once, while the page may still run scripts,
    // so the game hears of it (and saves) before the browser stops the animation frames.
    static void SetHidden(bool hidden);
    static void Stop();
    static bool running();
};

}  // namespace engine
