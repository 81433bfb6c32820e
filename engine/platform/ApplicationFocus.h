#pragma once
// ApplicationFocus: whether the game has the player's attention. It does unless its window is
// inactive or minimised or its page hidden (SetWindowFocus, from the backend or the Java host's
// activity), or a screen of the native host stands in front of it (SetHostScreenInFront: a video,
// an advert, a task screen), as a phone's host activity takes the focus from the game. With
// runInBackground a lost window focus leaves the game focused (attract mode); a host screen
// always takes it.
//
// The setters are safe from any thread. A change is raised on the main loop at the start of the
// next frame, before its time is measured, through `focusChanged` with the new focus.
#include "engine/core/Event.h"

namespace engine {

class ApplicationFocus {
public:
    ApplicationFocus() = delete;

    static void SetWindowFocus(bool focused);
    static void SetHostScreenInFront(bool inFront);
    static void SetRunInBackground(bool run);
    static bool runInBackground();

    // The focus as last raised.
    static bool isFocused();
    static Event<bool>& focusChanged();

    // The frame loop: raises a change made since the last frame.
    static void Deliver();
    // Back to a focused window with nothing in front (engine shutdown, tests).
    static void Reset();
};

}  // namespace engine
