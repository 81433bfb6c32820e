#pragma once
// Numeric and colour helpers shared by the game.
#include <cstdint>

#include "engine/core/Math.h"

namespace StaticTools {

class StaticUtilities {
public:
    // The exponent of the lowest set bit (2 → 1, 12 → 2). Throws std::invalid_argument
    // "Number must be positive!" for 0.
    static int32_t GetPowerOfTwo(uint32_t number);
    static engine::Color ChangeColorBrightness(engine::Color color, float correctionFactor);
    static bool IsPointerOverUIObject();
    // 20 × log10(value): a linear level 0..1 in decibels for the mixer.
    static float GetLogValueForMixer(float value);
};

}  // namespace StaticTools
