#pragma once
// MainMenuWindow: the menu's window with the play and settings buttons and the best score. The
// player cannot put it away (no close button, no back key); starting the game is what hides it,
// and only once the loading cover has come in, so the menu never vanishes in the open.
#include "engine/core/Ref.h"
#include "game/shell/BaseWindow.h"

namespace engine {
class Text;
}

class MainMenuWindow : public BaseWindow {
public:
    static inline engine::Ref<MainMenuWindow> instance;

    UIButton* playButton = nullptr;
    UIButton* settingsButton = nullptr;
    engine::Text* bestScoreText = nullptr;

    // Loads the game scene behind the cover; the window hides when the cover is in.
    void LoadGameScene();
    void ShowSettingsWindow();

    void OnShow() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void HideForLoad();

    engine::EventToken _loadingDoneToken = 0;
};
