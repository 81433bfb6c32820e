/*
 * Sets up the shared shell objects, then a canvas with a full-screen panel and the name text on
 * it, and hands both to AppStartController, which runs the logo from there.
 */
#include "game/scenes/LogoScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/ShellUi.h"
#include "game/shell/AppStartController.h"

using namespace ShellUi;

namespace {
constexpr float kLogoSeconds = 2;  // fade in 0.5 s, colour change 1 s: the menu loads at 1.5 s
}  // namespace

void BuildLogoScene() {
    BuildShellObjects();
    engine::Canvas* canvas = engine::Canvas::Create("Logo", 0);
    engine::Image* panel = Picture(Stretch("Panel", canvas->transform()), "square", kNight, true);
    // Simple stretches the plain square over the whole screen as one piece, with no sliced
    // borders.
    panel->type = engine::Image::Type::Simple;
    engine::Text* text = Label(Box("LogoText", canvas->transform(), kCentre, {0, 0}, {1000, 260}), "Pellix", 200,
                               engine::Color::white(), engine::TextAnchor::MiddleCenter, true);
    auto* controller = canvas->gameObject()->AddComponent<AppStartController>();
    // The controller works on exactly these two objects, so both must exist before it is wired.
    controller->panel = panel;
    controller->text = text;
    controller->logoDuration = kLogoSeconds;
}
