#include "game/scenes/GameContent.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiSprites.h"
#include "game/balls/SceneIndexes.h"
#include "game/scenes/BallTemplates.h"
#include "game/scenes/GameScene.h"

void RegisterGameContent() {
    // The scenes are built in one batch, before any canvas wakes: the UI pictures must be there.
    engine::UiSprites::Register();
    RegisterBallTemplates();
    engine::SceneManager::Register(static_cast<int>(Constants::SceneIndexes::Game), "Game", BuildGameScene);
}
