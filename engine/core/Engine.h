#pragma once
// Engine: runs one frame of the game in a fixed order (a change of the application's focus is
// raised before the frame's time is measured):
//   1. input; host messages and finished web requests;
//   2. fixed steps (0.02 s each, at most 0.3333 s of them per frame): FixedUpdate, physics,
//      contacts, routines waiting for the physics step;
//   3. Start of new behaviours, Update, routines, tweens, LateUpdate;
//   4. render (when a backend draws or a screenshot is due);
//   5. end-of-frame routines, deferred destroys, scene loads, commit of stored values.
// The caller owns the clock: it passes each frame's real duration, so tests and the headless
// runner drive the same loop with virtual time.
#include <functional>

namespace engine {

struct FrameHooks {
    std::function<void()> pollInput;
    std::function<void(float)> physicsStep;  // sync transforms, step the world, dispatch contacts
    std::function<void()> updateTweens;
    std::function<void()> render;
};

class Engine {
public:
    // Installs the host-message delivery; safe to call again.
    static void Init();
    static void Frame(double unscaledDeltaSeconds);
    // Raises Application::quitting, then destroys every object, routine and tween and resets
    // time (tests, shutdown).
    static void Shutdown();
    static FrameHooks& hooks();
};

}  // namespace engine
