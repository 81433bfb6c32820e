/*
 * Caches a pointer to each target's main module when the object wakes, so that ChangeColor can
 * tint them all in one pass; before Awake has run, the cache is empty and a tint changes nothing.
 */
#include "game/balls/ParticleSystemManager.h"

#include "engine/core/Log.h"
#include "game/foundation/StaticUtilities.h"

void ParticleSystemManager::Awake() {
    if (targets.empty()) {
        engine::LogError("::ParticleSystemManager:: targets field is null. Assign references!");
        return;
    }
    InitializeMainModules();
}

void ParticleSystemManager::ChangeColor(engine::Color color) {
    const engine::Color darker = StaticTools::StaticUtilities::ChangeColorBrightness(color, COLOR_CORRECTION_FACTOR);
    const engine::ParticleSystem::MinMaxGradient startColor(darker, color);
    for (engine::ParticleSystem::MainModule* module : _mainModules)
        if (module) module->startColor = startColor;
}

void ParticleSystemManager::InitializeMainModules() {
    _mainModules.resize(targets.size());
    // Slot i belongs to targets[i]; a null target leaves a null slot, which ChangeColor skips.
    for (size_t i = 0; i < targets.size(); ++i) _mainModules[i] = targets[i] ? &targets[i]->main : nullptr;
}
