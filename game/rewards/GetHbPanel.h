#pragma once
// GetHbPanel: the red-envelope offer. Its open button asks the host to run its red-envelope
// video (the credit then opens the credited panel); its close button appears only 3 s (real
// time, whether or not the game stands still) after each opening and, on closing, lets the game manager offer the compensation red envelope.
// Either button hides the offer.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
}

class GetHbPanel : public engine::MonoBehaviour {
public:
    static constexpr float CLOSE_DELAY = 3;

    engine::Button* openBtn = nullptr;
    engine::Button* closerBtn = nullptr;
    bool isOne = false;  // set: the close button shows at once

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine ShowCloserLater();
    void Open();
    void Close();
};
