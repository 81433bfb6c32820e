#include "engine/tween/TweenState.h"

#include <cmath>
#include <utility>

namespace engine {

TweenState::TweenState(std::unique_ptr<TweenValue> value, float duration_)
    : duration(duration_), _value(std::move(value)) {}

void TweenState::Start() {
    started = true;
    _value->Capture(relative);
}

bool TweenState::Advance(double dt) {
    if (!started) {
        _waited += dt;
        if (_waited < delay) return false;
        dt = _waited - delay;  // the part of this step after the delay counts toward the tween
        Start();
    }
    _elapsed += dt;
    if (duration <= 0 || (loops > 0 && _elapsed >= static_cast<double>(duration) * loops)) {
        GoToEnd();
        return true;
    }
    const double cycle = std::floor(_elapsed / duration);
    WriteAt(static_cast<int64_t>(cycle), (_elapsed - cycle * duration) / duration);
    return true;
}

void TweenState::GoToEnd() {
    if (!started) Start();
    // A tween that loops forever ends with the loop it is in.
    int64_t last = 0;
    if (duration > 0) last = loops > 0 ? loops - 1 : static_cast<int64_t>(std::floor(_elapsed / duration));
    WriteAt(last, 1.0);
    reachedEnd = true;
}

void TweenState::WriteAt(int64_t cycle, double within) {
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float t = static_cast<float>(backwards ? 1.0 - within : within);
    _value->Apply(Progress(t), loopType == LoopType::Incremental ? static_cast<int>(cycle) : 0);
}

float TweenState::Progress(float t) const {
    if (!curve) return Evaluate(ease, t);
    const auto& keys = curve->keys();
    if (keys.empty()) return 0;
    // The tween's time runs over the curve's keys; its ends are the first and last key exactly.
    const float first = keys.front().time, last = keys.back().time;
    const float x = t <= 0 ? first : t >= 1 ? last : first + (last - first) * t;
    return curve->Evaluate(x);
}

}  // namespace engine
