#pragma once
// TweenRunner: every live tween and the per-frame step that drives them (the frame loop's tween
// hook, installed by the first tween). Tweens advance in creation order; a tween made during the
// step, or at any point since the last step, advances first on the next one, so its clock starts
// when it was made. Killing is always safe: a killed tween is only marked, and its slot is freed
// once no tween step or callback is running.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class TweenState;
class TweenValue;

class TweenRunner {
public:
    static Tween Add(std::unique_ptr<TweenValue> value, float duration, Object* target);
    // The live state behind a handle, or nullptr once it has been killed.
    static TweenState* Find(uint32_t slot, uint32_t generation);

    static void Update();
    static void Kill(TweenState& state, bool complete);
    // Kills every live tween `match` accepts; returns how many.
    static int KillWhere(const std::function<bool(const TweenState&)>& match, bool complete);
    static int ActiveCount();
    // Drops every tween without a callback (engine shutdown).
    static void Reset();
};

}  // namespace engine
