#pragma once
// RedItem: one falling envelope of the red-envelope rain. It falls to below the screen in three
// seconds and goes away there; a tap bursts it (its picture gives way to the effect) and it goes
// away a quarter of a second later. A tap changes no score, count or reward.
#include "engine/core/MonoBehaviour.h"

class RedItem : public engine::MonoBehaviour {
public:
    static constexpr float FALL_TO = -1300;  // local height under the rain panel
    static constexpr float FALL_SECONDS = 3;

    engine::GameObject* fx = nullptr;  // the tap effect, hidden until tapped

    void Start() override;

private:
    void Burst();
    engine::Routine RemoveAfterBurst();
};
