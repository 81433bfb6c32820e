#pragma once
// AnimationCurve: a value over time drawn through keys with Hermite segments. Each key has a
// value and the slopes with which the curve arrives (inTangent) and leaves (outTangent). Outside
// the keys the curve holds the first or last value; a curve without keys is 0 everywhere. Keys
// are kept sorted by time.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index, or -1 when a key at that time exists.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between two keys.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
