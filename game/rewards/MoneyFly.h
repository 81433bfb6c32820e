#pragma once
// MoneyFly: the lucky wheel's burst of icons after a bar win: ten coins (or, in phone mode,
// phone fragments) pop out around the winning slot and fly one after another onto the bar.
// It runs on the wheel panel and puts its icons under the panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MoneyFly : public engine::MonoBehaviour {
public:
    static constexpr int ICON_COUNT = 10;

    std::string moenyItem;  // template path of a coin
    std::string phoneItem;  // template path of a phone fragment

    // `start` is a world position, `target` a local position under the panel; `mode` non-zero
    // flies phone fragments.
    void Fly(engine::Vec3 target, int32_t mode, engine::Vec3 start);
    // Closing the panel ends a burst: its icons go with it.
    void OnDisable() override;

private:
    engine::Routine Burst(engine::Vec3 target, int32_t mode, engine::Vec3 start);
    std::vector<engine::Ref<engine::GameObject>> _icons;
};
