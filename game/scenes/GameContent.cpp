#include "game/scenes/GameContent.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiSprites.h"
#include "game/scenes/BallTemplates.h"
#include "game/scenes/CashoutSprites.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LogoScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/WindowTemplates.h"
#include "game/shell/SceneIndexes.h"

void RegisterGameContent() {
    // The scenes are built in one batch, before any canvas wakes: the UI pictures must be there.
    engine::UiSprites::Register();
    RegisterBallTemplates();
    CashoutSprites::Register();
    WindowTemplates::Register();
    // The logo scene makes the shell's lasting objects (loader, cover, windows' canvas, audio).
    engine::SceneManager::Register(static_cast<int>(Constants::SceneIndexes::AppStart), "AppStart", BuildLogoScene);
    engine::SceneManager::Register(static_cast<int>(Constants::SceneIndexes::MainMenu), "MainMenu", BuildMenuScene);
    engine::SceneManager::Register(static_cast<int>(Constants::SceneIndexes::Game), "Game", BuildGameScene);
}
