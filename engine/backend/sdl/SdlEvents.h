#pragma once
// SdlEvents: turns the window's events into the engine's: the left mouse button and the first
// finger are one pointer (mouse events SDL makes up from touches are dropped, so a touch counts
// once); Escape and the Android back key are KeyCode::Escape; Q and F11 are passed on, and F11 also
// switches the window to and from full screen; typed text, the IME's composition, Backspace (with
// its repeats) and Return go to the text fields; a resized window updates the viewport; closing the
// window asks the application to quit. The window's focus is the application's: lost while another
// window has the keyboard or this one is minimised or hidden.
#include <cstdint>

namespace engine {

class SdlWindow;

class SdlEvents {
public:
    explicit SdlEvents(SdlWindow& window) : _window(window) {}
    // Reads every pending event (the frame loop's input step, before Input applies its queue).
    void Pump();

private:
    void WindowEvent(uint8_t event);

    SdlWindow& _window;
    bool _inputFocus = true;  // a window that never hears of its focus (no window manager) keeps it
    bool _minimised = false;
    int64_t _finger = -1;  // the finger that holds the pointer, -1 when none
};

}  // namespace engine
