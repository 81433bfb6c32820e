#pragma once
// The game scene's screen layer: the HUD surface (score, best score, level and level bar,
// balance, id), the target label, the four result panels under one container, and the toast.
#include "engine/core/Math.h"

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
};

// `targetLabelAt` is the world point of the target ball, which the HUD names.
GameHud BuildGameHud(engine::Vec3 targetLabelAt, float cameraSize);
