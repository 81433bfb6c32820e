#pragma once
// VictoryWindow: the window of a won game. While it is up the pause button is away; it comes back
// when the window goes, so the game can still be paused afterwards.
#include "game/shell/BaseWindow.h"

class VictoryWindow : public BaseWindow {
public:
    UIButton* continueButton = nullptr;

    void OnShow() override;
    void OnHide() override;
    void Awake() override;
};
