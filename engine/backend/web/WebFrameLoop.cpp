/*
 * Passes the browser's animation frames to the stored frame function, turning millisecond
 * timestamps into elapsed seconds.
 */
#include "engine/backend/web/WebFrameLoop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace engine {
namespace {

WebFrameLoop::Frame g_frame;
double g_lastMs = -1;

EM_BOOL OnAnimationFrame(double nowMs, void*) {
    // The negative start value marks the first frame. Timestamps 1000 and 1016 then give 0.016.
    const double seconds = g_lastMs < 0 ? 0 : (nowMs - g_lastMs) / 1000.0;
    g_lastMs = nowMs;
    return g_frame(seconds) ? EM_TRUE : EM_FALSE;
}

}  // namespace

void WebFrameLoop::Run(Frame frame) {
    g_frame = std::move(frame);
    emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    emscripten_exit_with_live_runtime();
}

}  // namespace engine
