#pragma once
// TweenState: one tween's settings and clock. The clock waits out the delay, reads the start
// value, then turns elapsed time into the loop being played and the eased progress within it.
// At the end it writes the end value the loop count calls for: the end for restart loops and odd
// yoyo counts, the start for even yoyo counts, the end shifted by every earlier loop for
// incremental loops.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenState {
public:
    TweenState(std::unique_ptr<TweenValue> value, float duration);

    // Moves the clock on by dt seconds; true when it wrote the value. Sets reachedEnd at the end.
    bool Advance(double dt);
    // Starts now if still waiting, writes the end value and sets reachedEnd.
    void GoToEnd();
    bool TargetLost() const { return hasTarget && !target; }

    // Settings.
    float duration;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool paused = false;
    Ref<Object> target;
    bool hasTarget = false;
    std::string id;
    std::function<void()> onUpdate, onComplete, onKill;

    // Progress.
    bool started = false;
    bool reachedEnd = false;
    bool completionFired = false;
    bool killed = false;

private:
    void Start();
    void WriteAt(int64_t cycle, double within);
    float Progress(float t) const;

    std::unique_ptr<TweenValue> _value;
    double _waited = 0;
    double _elapsed = 0;
};

}  // namespace engine
