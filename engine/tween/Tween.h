#pragma once
// Tween: a handle to one running tween (slot and generation). A handle to a tween that has ended
// or been killed is simply inactive: its setters do nothing and its queries answer false, so
// keeping a handle around is always safe. Setters return the handle for chaining:
//   Tweens::DOMove(t, end, 0.5f).SetEase(Ease::InOutStrong).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class AnimationCurve;
class Object;
class TweenState;

class Tween {
public:
    Tween() = default;

    // How it moves. A curve replaces the ease; its keys' time span is stretched over the tween.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    // Seconds to wait before it starts; the start value is read when the wait is over.
    Tween SetDelay(float seconds) const;
    // `loops` plays in all (-1: forever, 0 counts as 1).
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True: runs on unscaled time, so it goes on while the game is paused.
    Tween SetUpdate(bool ignoreTimeScale) const;
    // The end is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    // The object whose life the tween shares: once it is destroyed the tween is dropped without
    // writing or calling back. Transform tweens have their transform as target already.
    Tween SetTarget(Object* target) const;
    Tween SetId(std::string id) const;

    // Callbacks: after every step of its clock (a jump to the end by Complete or Kill(true) is
    // not a step); once, at the end; once, when the tween goes away for any reason other than
    // its target's death.
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;
    Tween OnKill(std::function<void()> action) const;

    // Stops it; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false) const;
    // Jumps to the end, completes and goes away.
    void Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused (also while waiting out its delay)

private:
    friend class TweenRunner;
    Tween(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
    TweenState* State() const;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
