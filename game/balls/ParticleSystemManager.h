#pragma once
// ParticleSystemManager: on an effect template, tints its particle emitters. A merge effect takes
// the colour of the kind the ball had before it stepped up, each particle picked between that
// colour and a darker shade of it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/ParticleSystem.h"

class ParticleSystemManager : public engine::MonoBehaviour {
public:
    static constexpr float COLOR_CORRECTION_FACTOR = -0.25f;

    std::vector<engine::ParticleSystem*> targets;  // authored

    void Awake() override;
    // Start colours between ChangeColorBrightness(color, COLOR_CORRECTION_FACTOR) and color.
    void ChangeColor(engine::Color color);

private:
    void InitializeMainModules();

    std::vector<engine::ParticleSystem::MainModule*> _mainModules;
};
