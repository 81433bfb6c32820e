#pragma once
// DialogClose: one way out of a dialog. The back key (through the game manager) and a tap on the
// dim around the dialog's card press the dialog's own close button, so every way closes it exactly
// as the button does (the credited panel's balance roll included). While that button is hidden or
// switched off (the offer's first seconds) neither closes anything. A tap on the card itself is
// not a tap outside.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Button;
}

class DialogClose : public engine::MonoBehaviour {
public:
    engine::Button* closeButton = nullptr;

    // Presses the close button when a finger could; true when it did.
    bool Close();

    void Awake() override;
};
