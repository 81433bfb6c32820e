#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ShellObjects.h"
#include "game/scenes/ShellUi.h"
#include "game/scenes/WindowTemplates.h"

using engine::Color;
using namespace ShellUi;

namespace {

struct Decoration {
    engine::Vec2 position;
    float diameter;
    unsigned color;
    const char* number;
};

// Balls of the kinds table: two pairs in the air, a small pile on the floor.
constexpr Decoration kBalls[] = {
    {{-390, 780}, 120, 0x994D80, "2"},   {{360, 690}, 150, 0x99CC66, "4"},   {{-420, 130}, 110, 0xFF9900, "128"},
    {{430, 160}, 120, 0x33E6FF, "256"},  {{-330, -725}, 190, 0xCC4DB3, "8"}, {{-140, -750}, 140, 0xB31A4D, "32"},
    {{90, -715}, 210, 0x80B3FF, "64"},   {{330, -735}, 170, 0xE6E61A, "16"},
};

}  // namespace

void BuildMenuScene() {
    BuildShellObjects();
    engine::Canvas* canvas = engine::Canvas::Create("MenuBackground", 0);
    engine::Image* backdrop = Fill(Stretch("Backdrop", canvas->transform()), "square", kNight, false);
    backdrop->type = engine::Image::Type::Simple;
    Fill(Box("Floor", canvas->transform(), {0.5f, 0}, {0, 0}, {1080, 260}), "square", kBand, false)->type =
        engine::Image::Type::Simple;
    for (const Decoration& ball : kBalls)
        NumberBall(canvas->transform(), ball.position, ball.diameter, Color::Hex(ball.color, 0.85f), ball.number);
    WindowTemplates::BuildWindowManager({WindowTemplates::MAIN_MENU, WindowTemplates::MENU_SETTINGS});
}
