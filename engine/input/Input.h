#pragma once
// Input: the pointer (a touch or the primary mouse button, treated as one) and a few keys, as the
// game reads them each frame. Positions are screen pixels of the viewport, origin bottom-left, y up.
//
// Everything that happens to the pointer or the keys arrives as a queued event (from the window
// backend or injected by scripts and tests) and is applied at the start of the next frame, in
// order. A frame takes at most one press and one release edge of the pointer, and one press of
// each key: a press and release that arrive for the same frame give a "down" in that frame and an
// "up" in a later one, so a quick tap is never lost.
#include <string>

#include <functional>

#include "engine/core/Math.h"

namespace engine {

// Escape also stands for the Android back key.
enum class KeyCode { Escape, Q, F11, Backspace, Return };

class Input {
public:
    Input() = delete;

    // Button 0 is the pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // is down
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vec3 mousePosition();                 // z is 0
    static int touchCount();                     // 1 while a touch holds the pointer, else 0
    static bool GetKeyDown(KeyCode key);         // pressed this frame
    static bool anyKeyDown();                    // any key or the pointer went down this frame
    // Typed text: what the keyboard or the IME committed this frame (UTF-8), and the IME's
    // composition still being edited (empty when none).
    static const std::string& textInput();
    static const std::string& composition();

    // Queued; applied at the next frame's input poll.
    static void InjectPointerDown(Vec2 screen, bool touch = false);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp();  // where the pointer is
    static void InjectPointerUp(Vec2 screen);
    static void InjectKey(KeyCode key);
    static void InjectText(std::string utf8);         // committed text
    static void InjectComposition(std::string utf8);  // the composition now (empty ends it)

    // Applies the queue (the frame loop's input step calls it).
    static void Poll();
    // Installs the frame loop's input step; `pump` (the window's event pump) runs before the queue
    // is applied. Injection installs the step without a pump when none is present.
    static void Install(std::function<void()> pump = {});
    // Forgets the pointer, the keys and the queue (tests, backend shutdown).
    static void Reset();
};

}  // namespace engine
