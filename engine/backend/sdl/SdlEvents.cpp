/*
 * Drains SDL's event queue and passes each event on at once: pointer, key and text events to
 * Input, a quit request to Application, and window events through WindowEvent to the viewport or
 * ApplicationFocus. Positions are first converted by the window into the viewport's screen space.
 * Between calls it remembers only the finger that holds the pointer and the two flags from which
 * focus is worked out.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationFocus.h"

namespace engine {
namespace {
// SDL gives this device id to the mouse events it makes up from touches.
bool FromTouch(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }
}  // namespace

// Only events that change one of the two flags reach the last line; a size change and unhandled
// events return early and leave the focus alone.
void SdlEvents::WindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: _window.UpdateViewport(); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _inputFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _inputFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
        default: return;
    }
    // Both conditions are kept apart because their events come separately: a window restored
    // without the keyboard stays unfocused until FOCUS_GAINED arrives.
    ApplicationFocus::SetWindowFocus(_inputFocus && !_minimised);
}

void SdlEvents::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: WindowEvent(e.window.event); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !FromTouch(e.button.which))
                    Input::InjectPointerDown(_window.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not a button is held.
                if (!FromTouch(e.motion.which))
                    Input::InjectPointerMove(_window.WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && !FromTouch(e.button.which))
                    Input::InjectPointerUp(_window.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 at = _window.FingerToScreen(e.tfinger.x, e.tfinger.y);
                // While finger 5 holds the pointer, finger 6 matches neither branch and is
                // ignored. After 5 lifts, 6 must be lifted and put down again to take the pointer.
                if (e.type == SDL_FINGERDOWN && _finger < 0) {
                    _finger = e.tfinger.fingerId;
                    Input::InjectPointerDown(at, true);
                } else if (e.tfinger.fingerId == _finger) {
                    if (e.type == SDL_FINGERMOTION) {
                        Input::InjectPointerMove(at);
                    } else if (e.type == SDL_FINGERUP) {
                        _finger = -1;
                        Input::InjectPointerUp(at);
                    }
                }
                break;
            }
            case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
            case SDL_TEXTEDITING: Input::InjectComposition(e.edit.text); break;
            case SDL_KEYDOWN:
                // Handled ahead of the repeat filter below, which would otherwise drop the
                // repeats.
                if (e.key.keysym.sym == SDLK_BACKSPACE) {  // held, it keeps deleting
                    Input::InjectKey(KeyCode::Backspace);
                    break;
                }
                // Without this, holding F11 would keep switching full screen on and off.
                if (e.key.repeat) break;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: Input::InjectKey(KeyCode::Escape); break;
                    case SDLK_q: Input::InjectKey(KeyCode::Q); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: Input::InjectKey(KeyCode::Return); break;
                    case SDLK_F11:
                        _window.ToggleFullScreen();
                        Input::InjectKey(KeyCode::F11);
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

}  // namespace engine
