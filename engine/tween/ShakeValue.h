#pragma once
// ShakeValue: a position jolted around its start in the view plane (x, y), `vibrato` jolts per
// second, each weaker than the last, ending exactly on the start. The jolts come from their own
// generator seeded by the caller, so a shake never changes the game's random draws.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class ShakeValue : public TweenValue {
public:
    ShakeValue(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, float strength,
               int vibrato, uint32_t seed);

    void Capture(bool relative) override;
    void Apply(float position, int cycle) override;

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    std::vector<Vec3> _offsets;  // jolt targets; the first and last are zero
    Vec3 _start{};
};

}  // namespace engine
