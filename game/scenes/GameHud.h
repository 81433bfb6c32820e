#pragma once
// The game scene's screen layer: the HUD surface (score, best score, level and level bar,
// balance), the target label, the HUD's controls (HudControls.h), the four result panels and the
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

// `targetLabelAt` is the world point of the target ball, which the HUD names.
GameHud BuildGameHud(engine::Vec3 targetLabelAt, float cameraSize);
