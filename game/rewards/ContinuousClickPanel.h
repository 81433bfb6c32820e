#pragma once
// ContinuousClickPanel: the mechanism of a tap race, kept as a development shortcut: it has no
// screen and pays nothing; the heats and the taps go to the log. The Q key draws a heat of 35 to
// 40 taps of which 60 % (cut to a whole number) are caught, at distinct positions drawn in
// advance; each caught tap adds the heat's share of its target progress, give or take 0.2.
// Taps are played from the last position down to the first, and the first is never caught.
// There are twenty heats; a Q press after the twentieth draws nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class ContinuousClickPanel : public engine::MonoBehaviour {
public:
    static constexpr int HEATS = 20;

    int32_t sussCount = 0;     // caught taps in the heat
    float currentCount = 0;    // progress gathered so far, across heats
    int32_t clictNumber = 0;   // taps left in the heat
    int32_t index = 0;         // heats drawn
    float targetCount = 0;     // the heat's target progress
    float progress = 0;        // progress per caught tap
    // The base target of heats 1..20.
    std::array<float, HEATS> chance{40, 20, 12, 8, 5, 3, 2, 1.5f, 1.5f, 1, 1, 1, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.4f, 0.3f, 0.2f};
    std::vector<int32_t> list;  // per tap position: 0 missed, else the position itself (caught)

    void Update() override;

    // Plays the heat's next tap.
    void RandomForm();

    // `value` kept to two decimals, through its "0.00" text.
    static float ConversionFloat(float value);
    // A position in [1, id − 1] that `index` does not hold yet; 0 when every one is taken.
    static int32_t GetRandom(int32_t id, const std::vector<int32_t>& index);

private:
    void DrawHeat();
};
