#pragma once
// HandHint: the game scene's binding of the game manager's hand hint. A player new to the game
// (nothing ever scored, nothing on the field) gets the hint when the scene starts
// (GameManager::ShowHand); it goes with their first drop, told by the aim line's gate closing.
// The hand sways along the drag it shows.
#include "engine/core/MonoBehaviour.h"

class HandHint : public engine::MonoBehaviour {
public:
    static constexpr float SWAY = 160;          // canvas units either side of the drop point
    static constexpr float SWAY_SECONDS = 0.9f;  // one way

    engine::Transform* swaying = nullptr;  // the hand's moving part

    void Start() override;
    void Update() override;

    // Never scored and nothing saved on the field.
    static bool IsNewPlayer();

private:
    bool _aimOpened = false;  // the aim line's gate has opened since the hint came up
};
