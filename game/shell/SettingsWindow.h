#pragma once
// SettingsWindow: the pause window of the game (resume, back to the main menu) and the settings
// window of the menu (quit). Leaving the game for the menu keeps the field: it is saved before
// the menu loads, as when the player quits.
#include "engine/core/Event.h"
#include "game/shell/BaseWindow.h"

class SettingsWindow : public BaseWindow {
public:
    UIButton* resumeButton = nullptr;
    UIButton* exitToMainMenuButton = nullptr;
    UIButton* quitButton = nullptr;

    // Raised on the way to the main menu, before it loads: the game saves its field.
    static inline engine::Event<> leavingGame;

    // Hides the window and loads the main menu behind the cover.
    void ExitToMainMenu();

    void Awake() override;
};
