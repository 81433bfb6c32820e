#pragma once
// VolumeSlider: a slider over one mixer group's level. It shows the stored level when it is
// enabled, sets the group's level as it moves (SetLevel, bound to the slider's change in the
// scene) and stores the level, linear 0..1, under the parameter's name when it is disabled.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Slider;
}

class VolumeSlider : public engine::MonoBehaviour {
public:
    static constexpr float DEFAULT_LEVEL = 0.5f;  // shown before any level is stored

    std::string volumeParameter;
    engine::Slider* slider = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void SetLevel(float sliderValue);

private:
    float _volume = 0;  // decibels, as last applied
};
