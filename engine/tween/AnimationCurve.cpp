/*
 * Interpolates a value between time-sorted keys. The constructor and AddKey keep `_keys` in order,
 * which Evaluate's binary search depends on. Evaluate settles times at or outside the end keys
 * itself and passes the rest to Segment. Linear, EaseInOut and Constant build two-key curves
 * through the sorting constructor.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// One cubic Hermite segment; tangents are slopes per unit of time, so they scale with its span.
float Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    const float m0 = a.outTangent * span;
    const float m1 = b.inTangent * span;
    // An infinite tangent marks a step: the segment holds its first value.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    // Evaluate picks a pair with a.time <= time < b.time, so `span` is above zero. With flat
    // tangents and values 0 and 1, s = 0.25 gives h01 = 0.1875 - 0.03125 = 0.15625.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * m0 + h01 * b.value + h11 * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The sort is stable, so keys sharing a time keep their given order and the curve jumps there
    // from the first one's value to the last one's.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also returns the first value. A single key is fully
    // handled by this line and the next, so the search below has at least two keys.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key later than `time`; the segment ends there.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, EarlierThan);
    return Segment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero. With slope 0 the curve is a jump from valueStart to
    // valueEnd just after that time.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}

}  // namespace engine
