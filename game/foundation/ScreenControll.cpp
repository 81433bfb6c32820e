/*
 * Takes the screen's aspect ratio once at start and scales the frame's width by it: 0.5 gives
 * 1.11.
 */
#include "game/foundation/ScreenControll.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

void ScreenControll::Awake() { instance = this; }

void ScreenControll::Start() {
    percentage = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (fram) fram->SetLocalScale({percentage * FRAME_SCALE, 1, 1});
}
