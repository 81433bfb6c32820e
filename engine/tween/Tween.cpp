/*
 * Implements the handle side of tweens: each call looks its state up afresh through State and
 * changes nothing when none is found. The setters edit that state and return a copy of the handle;
 * Pause and Play switch a flag, while Kill hands the state to TweenRunner. Delay and relative are
 * fixed once the tween has started.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace engine {

TweenState* Tween::State() const { return TweenRunner::Find(_slot, _generation); }

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* s = State()) {
        s->ease = ease;
        // A curve replaces the ease while it is set, so it has to go for the new ease to take
        // effect.
        s->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (TweenState* s = State()) s->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* s = State(); s && !s->started) s->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenState* s = State()) {
        // Negative counts are stored as -1 and 0 as 1, so -5 means forever.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    if (TweenState* s = State()) s->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    // The offset is resolved when the start value is captured, so the flag is left alone after
    // that.
    if (TweenState* s = State(); s && !s->started) s->relative = relative;
    return *this;
}

Tween Tween::SetTarget(Object* target) const {
    if (TweenState* s = State()) {
        s->target = Ref<Object>(target);
        // Passing null clears the flag, which unties the tween from an earlier target.
        s->hasTarget = target != nullptr;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (TweenState* s = State()) s->id = std::move(id);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    if (TweenState* s = State()) s->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (TweenState* s = State()) s->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
    if (TweenState* s = State()) s->onKill = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenState* s = State()) TweenRunner::Kill(*s, complete);
}

void Tween::Complete() const { Kill(true); }

void Tween::Pause() const {
    if (TweenState* s = State()) s->paused = true;
}

void Tween::Play() const {
    // This lifts a pause but cannot revive a tween that has ended, since State finds nothing for
    // it.
    if (TweenState* s = State()) s->paused = false;
}

bool Tween::IsActive() const { return State() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenState* s = State();
    return s && !s->paused;
}

}  // namespace engine
