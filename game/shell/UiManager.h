#pragma once
// UiManager: the shell's screen layer for the whole run: the canvas the windows are drawn on, the
// containers of shown and hidden windows, the game's pause button and the start-up logo. It
// answers the level loader's scene announcements: the main menu gets its window (and loses the
// pause button and the logo), the game gets the pause button.
#include <functional>
#include <map>

#include "engine/core/Event.h"
#include "game/foundation/SingletonBehaviourPersistentGeneric.h"
#include "game/shell/SceneIndexes.h"

class UIButton;

class UiManager : public SingletonBehaviourPersistentGeneric<UiManager> {
public:
    engine::Transform* canvas = nullptr;
    engine::Transform* activeWindowsContainer = nullptr;
    engine::Transform* inactiveWindowsContainer = nullptr;
    UIButton* pauseButton = nullptr;
    engine::GameObject* logo = nullptr;

    // Shows the settings window of the scene (the pause button's action).
    void ShowPauseWindow();
    void SetPauseButtonActive(bool active);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Constants::SceneIndexes scene);

    std::map<Constants::SceneIndexes, std::function<void()>> _sceneActions;
    engine::EventToken _sceneLoadedToken = 0;
};
