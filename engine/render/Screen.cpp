#include "engine/render/Screen.h"

#include "engine/platform/Application.h"

namespace engine {

// The application keeps the one copy of the size so both ways of asking agree.
int Screen::width() { return Application::ScreenWidth(); }
int Screen::height() { return Application::ScreenHeight(); }
void Screen::SetSize(int width, int height) { Application::SetScreenSize(width, height); }

}  // namespace engine
