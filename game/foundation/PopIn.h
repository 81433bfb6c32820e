#pragma once
// PopIn: a dialog's card that pops in. Each time the dialog is shown, the card grows from a
// little under its size to its size with a slight overshoot, in a quarter of a second of real
// time (a paused game still pops). It changes nothing else: the dialog is open, and its buttons
// take taps, from the first frame.
#include "engine/core/MonoBehaviour.h"

class PopIn : public engine::MonoBehaviour {
public:
    static constexpr float START_SCALE = 0.8f;
    static constexpr float DURATION = 0.25f;

    engine::Transform* card = nullptr;  // what scales; the dialog's own node when unset

    void OnEnable() override;
    void OnDisable() override;
};
