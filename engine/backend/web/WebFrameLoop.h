#pragma once
// WebFrameLoop: the page's frame loop. The browser calls the frame once per animation frame with
// the seconds since the previous one (0 for the first); nothing blocks between frames. Run hands
// the page over to the browser and never returns: what the frame uses must outlive the caller.
#include <functional>

namespace engine {

class WebFrameLoop {
public:
    using Frame = std::function<bool(double seconds)>;  // false ends the loop

    WebFrameLoop() = delete;
    [[noreturn]] static void Run(Frame frame);
};

}  // namespace engine
