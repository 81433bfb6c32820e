/*
 * Precomputes a row of fading random offsets in the constructor; Apply then blends between
 * neighbours around the start stored by Capture, so equal seeds and settings give the same
 * offsets.
 */
#include "engine/tween/ShakeValue.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace engine {

ShakeValue::ShakeValue(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                       float strength, int vibrato, uint32_t seed)
    : _getter(std::move(getter)), _setter(std::move(setter)) {
    // At least two, so that a target lies between the zero ends. A duration of 0.5 at vibrato 10
    // gives 5 jolts; with strength 1 the reaches are 0.8, 0.6, 0.4 and 0.2.
    const int jolts = std::max(2, static_cast<int>(std::lround(std::max(0.f, duration) * std::max(1, vibrato))));
    std::minstd_rand rng(seed);
    const float scale = 2 * Mathf::PI / static_cast<float>(rng.max());
    _offsets.assign(static_cast<size_t>(jolts) + 1, Vec3{});
    for (int i = 1; i < jolts; ++i) {
        const float angle = static_cast<float>(rng()) * scale;
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(jolts));
        _offsets[static_cast<size_t>(i)] = Vec3(std::cos(angle) * reach, std::sin(angle) * reach, 0);
    }
}

void ShakeValue::Capture(bool) { _start = _getter(); }

void ShakeValue::Apply(float position, int) {
    if (position <= 0 || position >= 1) {
        _setter(_start);
        return;
    }
    const float at = position * static_cast<float>(_offsets.size() - 1);
    // Capped because `at` can round up to the last index, where `i + 1` would run past the end.
    const size_t i = std::min(static_cast<size_t>(at), _offsets.size() - 2);
    _setter(_start + Vec3::Lerp(_offsets[i], _offsets[i + 1], at - static_cast<float>(i)));
}

}  // namespace engine
