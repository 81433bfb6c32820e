/*
 * Reads one stored float and forces it into the caller's range, with a warning when it had to
 * change.
 */
#include "game/rewards/StoredProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

float StoredProgress::Read(const std::string& key, float low, float high) {
    const float stored = engine::Prefs::GetFloat(key);
    // Tested for finiteness first, since std::clamp would let NaN through. With a range of 0 to
    // 99, 120 becomes 99 and NaN becomes 0.
    const float value = std::isfinite(stored) ? std::clamp(stored, low, high) : low;
    if (value != stored) engine::LogWarning("stored ", key, " = ", stored, " lies outside ", low, "..", high, "; using ", value);
    return value;
}
