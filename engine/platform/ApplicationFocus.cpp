/*
 * Combines three inputs, settable from other threads, into one focus state that changes on the
 * main loop. The setters just store atomics; Deliver works out the focus and raises the event if
 * it differs from the last one raised. A loss and return between two frames therefore goes
 * unnoticed.
 */
#include "engine/platform/ApplicationFocus.h"

#include <atomic>

namespace engine {
namespace {

struct State {
    std::atomic<bool> windowFocused = true;
    std::atomic<bool> hostScreenInFront = false;
    std::atomic<bool> runInBackground = false;
    bool raised = true;  // main thread only
    Event<bool> changed;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void ApplicationFocus::SetWindowFocus(bool focused) { S().windowFocused = focused; }
void ApplicationFocus::SetHostScreenInFront(bool inFront) { S().hostScreenInFront = inFront; }
void ApplicationFocus::SetRunInBackground(bool run) { S().runInBackground = run; }
bool ApplicationFocus::runInBackground() { return S().runInBackground; }

bool ApplicationFocus::isFocused() { return S().raised; }
Event<bool>& ApplicationFocus::focusChanged() { return S().changed; }

void ApplicationFocus::Deliver() {
    State& s = S();
    const bool focused = (s.windowFocused || s.runInBackground) && !s.hostScreenInFront;
    if (focused == s.raised) return;
    // Stored before the event so that a handler calling isFocused() sees the new focus.
    s.raised = focused;
    s.changed.Invoke(focused);
}

// Raises no event and leaves the listeners attached.
void ApplicationFocus::Reset() {
    State& s = S();
    s.windowFocused = true;
    s.hostScreenInFront = false;
    s.runInBackground = false;
    s.raised = true;
}

}  // namespace engine
