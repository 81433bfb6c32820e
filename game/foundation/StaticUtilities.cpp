/*
 * Stateless helpers for bit positions, colour brightness, pointer hits on the UI and mixer levels.
 */
#include "game/foundation/StaticUtilities.h"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/ui/EventSystem.h"

namespace StaticTools {

int32_t StaticUtilities::GetPowerOfTwo(uint32_t number) {
    if (number == 0) throw std::invalid_argument("Number must be positive!");
    // 12 is 1100 in binary, and its two trailing zeros give 2. Zero has no set bit and would give
    // 32, hence the check above.
    return std::countr_zero(number);  // log2(number & -number)
}

engine::Color StaticUtilities::ChangeColorBrightness(engine::Color color, float correctionFactor) {
    // The constant 255 applies whatever the colour's scale, as the game always did.
    auto adjust = [correctionFactor](float c) {
        // A negative factor scales the channel down, so -0.25 turns 0.8 into 0.6. Nothing is
        // clamped, and alpha is passed on unchanged.
        return correctionFactor >= 0 ? c + (255.f - c) * correctionFactor : c * (1 + correctionFactor);
    };
    return {adjust(color.r), adjust(color.g), adjust(color.b), color.a};
}

bool StaticUtilities::IsPointerOverUIObject() { return engine::EventSystem::IsPointerOverUIObject(); }

// A level of 1 gives 0 dB, 0.1 gives -20, and 0 gives minus infinity.
float StaticUtilities::GetLogValueForMixer(float value) { return 20.f * std::log10(value); }

}  // namespace StaticTools
