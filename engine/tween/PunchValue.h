#pragma once
// PunchValue: a kick away from the start that swings back and forth around it, dying out, and
// ends exactly on the start. `vibrato` is the number of half swings; `elasticity` (0..1) is how
// far the swings past the start go compared with the kick.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class PunchValue : public TweenValue {
public:
    PunchValue(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, int vibrato,
               float elasticity);

    void Capture(bool relative) override;
    void Apply(float position, int cycle) override;

private:
    std::function<Vec3()> _getter;
    std::function<void(Vec3)> _setter;
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
    Vec3 _start{};
};

}  // namespace engine
