/*
 * Builds the menu's still background on a canvas of its own and then starts the window manager
 * with the two windows this scene uses. Nothing made here for the background is kept or updated
 * afterwards.
 */
#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/ShellUi.h"
#include "game/scenes/WindowTemplates.h"

using namespace ShellUi;

namespace {

// Position is measured from the canvas centre to the ball's centre, in canvas units. The criteria
// value picks the ball's kind.
struct Decoration {
    engine::Vec2 position;
    float diameter;
    uint32_t criteria;
};

// Balls of the kinds table: two pairs in the air, a small pile on the floor.
constexpr Decoration kBalls[] = {
    {{-390, 780}, 120, 2},   {{360, 690}, 150, 4},   {{-420, 130}, 110, 128}, {{430, 160}, 120, 256},
    {{-330, -725}, 190, 8}, {{-140, -750}, 140, 32}, {{90, -715}, 210, 64},   {{330, -735}, 170, 16},
};

}  // namespace

void BuildMenuScene() {
    BuildShellObjects();
    engine::Canvas* canvas = engine::Canvas::Create("MenuBackground", 0);
    engine::Image* backdrop = Picture(Stretch("Backdrop", canvas->transform()), "square", kNight, false);
    backdrop->type = engine::Image::Type::Simple;
    // Its top lies at y = -1080 + 260 = -820. The pile rests on that line, each centre being one
    // radius above it: the 190-unit ball is at -820 + 95 = -725. A new floor height means moving
    // those four balls.
    Picture(Box("Floor", canvas->transform(), {0.5f, 0}, {0, 0}, {1080, 260}), "square", kBand, false)->type =
        engine::Image::Type::Simple;
    for (const Decoration& ball : kBalls)
        NumberBall(canvas->transform(), ball.position, ball.diameter, ball.criteria);
    WindowTemplates::BuildWindowManager({WindowTemplates::MAIN_MENU, WindowTemplates::MENU_SETTINGS});
}
