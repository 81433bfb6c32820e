/*
 * Advances the game by one frame from a duration the caller passes in. Frame sets the shared
 * clocks in Time first, so the input, fixed steps, updates and rendering that follow work from the
 * same frame times. Game time that the fixed steps do not use up waits in a file-level accumulator
 * for the next frame. Init routes host messages to objects by name.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationFocus.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/NativeHost.h"
#include "engine/platform/Prefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {
double g_accumulator = 0;

// A message nobody takes is logged and dropped; it does not wait for its object to appear.
void DeliverToObject(const std::string& objectName, const std::string& method, const std::string& text) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        LogWarning("message ", method, " for ", objectName, ": no active object of that name");
        return;
    }
    if (!target->SendMessage(method, text)) LogWarning("message ", method, " for ", objectName, ": nothing handles it");
}
}  // namespace

FrameHooks& Engine::hooks() {
    static FrameHooks hooks;
    return hooks;
}

void Engine::Init() { NativeHost::SetDelivery(DeliverToObject); }

void Engine::Frame(double unscaled) {
    FrameHooks& h = hooks();
    // A pause that the focus brings takes this frame's time already.
    ApplicationFocus::Deliver();
    unscaled = std::max(0.0, unscaled);
    // The cap bounds game time only: with a cap of 0.3333, a 2 s stall at scale 1 moves _time by
    // 0.3333 but _unscaledTime by 2.
    const double capped = std::min(unscaled, Time::_maximumDeltaTime);
    const double scaled = capped * Time::_timeScale;
    ++Time::_frameCount;
    Time::_unscaledDeltaTime = unscaled;
    Time::_unscaledTime += unscaled;
    Time::_deltaTime = scaled;
    Time::_time += scaled;
    LocalClock::Advance(unscaled);

    // 1. Outside input.
    if (h.pollInput) h.pollInput();
    NativeHost::DeliverQueued();
    Http::Poll();

    // 2. Fixed steps.
    Lifecycle::RunStarts();
    g_accumulator += scaled;
    const double step = Time::_fixedDeltaTime;
    // With steps of 0.02, an accumulated 0.05 runs two and leaves 0.01. The tolerance lets a sum
    // rounded just under a step count as one; the tiny negative remainder this can leave is zeroed
    // after the loop.
    while (g_accumulator >= step - 1e-9) {
        g_accumulator -= step;
        Time::_fixedTime += step;
        Time::_inFixedStep = true;
        Lifecycle::RunFixedUpdate();
        if (h.physicsStep) h.physicsStep(static_cast<float>(step));
        RoutineScheduler::ResumeAfterFixedStep();
        Time::_inFixedStep = false;
    }
    if (g_accumulator < 0) g_accumulator = 0;

    // 3. Update.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    RoutineScheduler::ResumeUpdate();
    if (h.updateTweens) h.updateTweens();
    Lifecycle::RunLateUpdate();

    // 4. Render.
    if (h.render) h.render();

    // 5. End of frame.
    RoutineScheduler::ResumeEndOfFrame();
    Lifecycle::FlushDestroys();
    SceneManager::ProcessLoads();
    // Last, so values stored by the end-of-frame work above are committed in this same frame.
    Prefs::Commit();
}

void Engine::Shutdown() {
    // Raised before the scenes are unloaded, so handlers can still reach their objects.
    Application::quitting().Invoke();
    SceneManager::UnloadAll();
    RoutineScheduler::StopAll();
    Tweens::Reset();
    g_accumulator = 0;
    Time::_deltaTime = Time::_unscaledDeltaTime = Time::_time = Time::_unscaledTime = Time::_fixedTime = 0;
    Time::_timeScale = 1;
    Time::_frameCount = 0;
    Time::_inFixedStep = false;
    ApplicationFocus::Reset();
}

}  // namespace engine
