#include "engine/backend/web/WebFrameLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace engine {
namespace {

struct Loop {
    WebFrameLoop::Frame frame;
    double lastMs = -1;  // no frame yet, or the page was hidden since the last one
    bool hidden = false;
    bool running = false;
    bool stopped = false;  // for good, even before the loop has run
};

Loop g_loop;

// One frame; false when the loop has ended.
bool Step(double seconds) {
    if (!g_loop.running) return false;
    g_loop.running = g_loop.frame(seconds);
    return g_loop.running;
}

EM_BOOL OnAnimationFrame(double nowMs, void*) {
    if (g_loop.hidden) return g_loop.running ? EM_TRUE : EM_FALSE;
    const double seconds = g_loop.lastMs < 0 ? 0 : (nowMs - g_loop.lastMs) / 1000.0;
    g_loop.lastMs = nowMs;
    return Step(seconds) ? EM_TRUE : EM_FALSE;
}

}  // namespace

void WebFrameLoop::Run(Frame frame) {
    g_loop.frame = std::move(frame);
    if (!g_loop.stopped) {
        g_loop.running = true;
        emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    }
    emscripten_exit_with_live_runtime();
}

void WebFrameLoop::SetHidden(bool hidden) {
    if (hidden == g_loop.hidden) return;
    g_loop.hidden = hidden;
    g_loop.lastMs = -1;
    if (hidden) Step(0);
}

void WebFrameLoop::Stop() {
    g_loop.running = false;
    g_loop.stopped = true;
}

bool WebFrameLoop::running() { return g_loop.running; }

}  // namespace engine
