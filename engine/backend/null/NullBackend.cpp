/*
 * Sets the reference screen size and installs a freshly reset Input, which the destructor resets
 * again.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

NullBackend::NullBackend() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    Input::Reset();
    Input::Install();
}

NullBackend::~NullBackend() { Input::Reset(); }

}  // namespace engine
