/*
 * Answers scene announcements through a table of actions, one for the menu and one for the game.
 * Awake fills the table before OnEnable subscribes to the loader, so an announcement always finds
 * it ready.
 */
#include "game/shell/UiManager.h"

#include "engine/core/GameObject.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/MainMenuWindow.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/UIButton.h"
#include "game/shell/WindowManager.h"

using Constants::SceneIndexes;

void UiManager::Awake() {
    if (!InitializeInstance()) return;
    _sceneActions[SceneIndexes::MainMenu] = [this] {
        // The window manager belongs to the scene, so it is looked up when the action runs and not
        // when the table is built.
        if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow<MainMenuWindow>();
        SetPauseButtonActive(false);
        if (logo) logo->SetActive(false);
    };
    _sceneActions[SceneIndexes::Game] = [this] {
        SetPauseButtonActive(true);
        // A run opened straight into the game (--scene, tests) never passed the menu.
        if (logo) logo->SetActive(false);
    };
    if (pauseButton) pauseButton->AddOnClickAnimationCompleteListener([this] { ShowPauseWindow(); });
}

void UiManager::OnEnable() {
    // A duplicate left Awake with an empty table, so it does not listen either.
    if (Instance() != this) return;
    _sceneLoadedToken = LevelLoader::onSceneLoaded.Subscribe([this](SceneIndexes scene) { OnSceneLoaded(scene); });
    // Hidden until the game scene is announced.
    SetPauseButtonActive(false);
}

void UiManager::OnDisable() {
    LevelLoader::onSceneLoaded.Unsubscribe(_sceneLoadedToken);
    _sceneLoadedToken = 0;
}

void UiManager::OnSceneLoaded(SceneIndexes scene) {
    const auto it = _sceneActions.find(scene);
    // A scene without an entry changes nothing.
    if (it != _sceneActions.end()) it->second();
}

void UiManager::ShowPauseWindow() {
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow<SettingsWindow>();
}

void UiManager::SetPauseButtonActive(bool active) {
    if (pauseButton) pauseButton->gameObject()->SetActive(active);
}
