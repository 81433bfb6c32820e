#pragma once
// The game scene's screen layer: the HUD surface (score, best score, level and level bar,
// balance), the captions of the target and the next ball, the HUD's controls (HudControls.h), the four result panels and the
// reward dialogs under one container, the flying amount, the settings panel and the toast.
#include "engine/core/Math.h"
#include "game/scenes/RewardDialogs.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ScreenControll;

struct GameHud {
    engine::GameObject* tipWindow = nullptr;
    engine::Text* tipText = nullptr;
    engine::GameObject* otherPanel = nullptr;
    ScreenControll* screen = nullptr;
    RewardDialogs dialogs;
    engine::GameObject* settingPanel = nullptr;
};

// `targetAt` and `nextAt` are the world points of the target ball and of the next ball's
// preview; the HUD names each with a caption above it.
GameHud BuildGameHud(engine::Vec3 targetAt, engine::Vec3 nextAt, float cameraSize);
