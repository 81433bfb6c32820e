/*
 * Adds the best score and the two buttons to the base window, and ties the window's hiding to the
 * cover's slide. LoadGameScene subscribes to the end of the slide before it asks for the load, and
 * HideForLoad runs once and unsubscribes itself. The subscription's token also marks a start that
 * is pending.
 */
#include "game/shell/MainMenuWindow.h"

#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelLoader.h"
#include "game/shell/SceneTransitionManager.h"
#include "game/shell/SettingsWindow.h"
#include "game/shell/UIButton.h"
#include "game/shell/WindowManager.h"

void MainMenuWindow::Awake() {
    BaseWindow::Awake();
    instance = this;
    if (playButton) playButton->AddOnClickAnimationCompleteListener([this] { LoadGameScene(); });
    if (settingsButton) settingsButton->AddOnClickAnimationCompleteListener([this] { ShowSettingsWindow(); });
}

void MainMenuWindow::OnShow() {
    if (bestScoreText) bestScoreText->text = "最高积分 " + std::to_string(engine::Prefs::GetInt("HighestScore"));
    BaseWindow::OnShow();
}

void MainMenuWindow::LoadGameScene() {
    LevelLoader* loader = LevelLoader::Instance();
    // A second subscription would overwrite the token and leave the first one with no way to be
    // removed.
    if (!loader || loader->IsLoading() || _loadingDoneToken != 0) return;
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        _loadingDoneToken = transition->onLoadingAnimationDone.Subscribe([this] { HideForLoad(); });
    loader->LoadLevel(Constants::SceneIndexes::Game);
}

void MainMenuWindow::HideForLoad() {
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->onLoadingAnimationDone.Unsubscribe(_loadingDoneToken);
    _loadingDoneToken = 0;
    // Has to come before Hide, because both the manager's HideWindow and OnHide return early while
    // the flag is false.
    isCanHideWindow = true;  // the game is coming: now the window may go
    Hide();
}

void MainMenuWindow::ShowSettingsWindow() {
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow<SettingsWindow>();
}

void MainMenuWindow::OnDestroy() {
    if (_loadingDoneToken == 0) return;
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->onLoadingAnimationDone.Unsubscribe(_loadingDoneToken);
}
