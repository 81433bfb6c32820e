/*
 * Adds the pause button's visibility to the base window's show and hide.
 */
#include "game/shell/VictoryWindow.h"

#include "game/shell/UIButton.h"
#include "game/shell/UiManager.h"

void VictoryWindow::Awake() {
    BaseWindow::Awake();
    if (continueButton) continueButton->AddOnClickAnimationCompleteListener([this] { Hide(); });
}

void VictoryWindow::OnShow() {
    if (UiManager* ui = UiManager::Instance()) ui->SetPauseButtonActive(false);
    BaseWindow::OnShow();
}

void VictoryWindow::OnHide() {
    BaseWindow::OnHide();
    // The base call comes first because it may refuse to hide; IsShown then stays true and the
    // pause button stays away.
    if (UiManager* ui = UiManager::Instance(); ui && !IsShown()) ui->SetPauseButtonActive(true);
}
