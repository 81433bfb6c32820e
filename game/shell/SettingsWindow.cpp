/*
 * Ties the window's optional buttons to resume, exit and quit, each acting once its press
 * animation is over.
 */
#include "game/shell/SettingsWindow.h"

#include "game/shell/LevelLoader.h"
#include "game/shell/UIButton.h"

void SettingsWindow::Awake() {
    BaseWindow::Awake();
    if (resumeButton) resumeButton->AddOnClickAnimationCompleteListener([this] { Hide(); });
    if (exitToMainMenuButton) exitToMainMenuButton->AddOnClickAnimationCompleteListener([this] { ExitToMainMenu(); });
    if (quitButton) quitButton->AddOnClickAnimationCompleteListener([this] { QuitGame(); });
}

void SettingsWindow::ExitToMainMenu() {
    LevelLoader* loader = LevelLoader::Instance();
    // Checked before anything changes: during a load the window stays up and leavingGame is not
    // raised.
    if (!loader || loader->IsLoading()) return;
    Hide();
    leavingGame.Invoke();
    loader->LoadLevel(Constants::SceneIndexes::MainMenu);
}
