/*
 * Wraps each request in a TweenValue, mostly a getter and setter around one property, and hands it
 * to TweenRunner::Add, which stores it and returns the handle. Missing transforms and empty
 * functions are turned away first with a warning and an empty handle. The lambdas hold a raw
 * Transform pointer, so that transform is also passed as target: the runner checks it before each
 * write and drops the tween once it is gone. The kill calls supply a predicate to
 * TweenRunner::KillWhere.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/LerpValue.h"
#include "engine/tween/PunchValue.h"
#include "engine/tween/ShakeValue.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// T is written out at each call because it can't be deduced from a lambda passed as a
// std::function.
template <class T>
Tween Start(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, Object* target) {
    if (!getter || !setter) {
        LogWarning("tween without a getter or setter ignored");
        return {};
    }
    return TweenRunner::Add(std::make_unique<LerpValue<T>>(std::move(getter), std::move(setter), end), duration,
                            target);
}

bool Usable(Transform* target, const char* what) {
    if (target) return true;
    LogWarning(what, " of a missing transform ignored");
    return false;
}

}  // namespace

Tween Tweens::DOMove(Transform* t, Vec3 end, float duration) {
    if (!Usable(t, "DOMove")) return {};
    return Start<Vec3>([t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, duration, t);
}

Tween Tweens::DOMoveX(Transform* t, float end, float duration) {
    if (!Usable(t, "DOMoveX")) return {};
    return Start<float>(
        [t] { return t->position().x; },
        [t](float x) {
            // The whole position is read again on every step and only x replaced, so a DOMoveY
            // running on the same transform keeps its changes to y.
            Vec3 p = t->position();
            p.x = x;
            t->SetPosition(p);
        },
        end, duration, t);
}

Tween Tweens::DOMoveY(Transform* t, float end, float duration) {
    if (!Usable(t, "DOMoveY")) return {};
    return Start<float>(
        [t] { return t->position().y; },
        [t](float y) {
            Vec3 p = t->position();
            p.y = y;
            t->SetPosition(p);
        },
        end, duration, t);
}

Tween Tweens::DOLocalMove(Transform* t, Vec3 end, float duration) {
    if (!Usable(t, "DOLocalMove")) return {};
    return Start<Vec3>([t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, end, duration,
                       t);
}

Tween Tweens::DOLocalMoveX(Transform* t, float end, float duration) {
    if (!Usable(t, "DOLocalMoveX")) return {};
    return Start<float>(
        [t] { return t->localPosition().x; },
        [t](float x) {
            Vec3 p = t->localPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        end, duration, t);
}

Tween Tweens::DOLocalMoveY(Transform* t, float end, float duration) {
    if (!Usable(t, "DOLocalMoveY")) return {};
    return Start<float>(
        [t] { return t->localPosition().y; },
        [t](float y) {
            Vec3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        end, duration, t);
}

Tween Tweens::DOScale(Transform* t, Vec3 end, float duration) {
    if (!Usable(t, "DOScale")) return {};
    return Start<Vec3>([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end, duration, t);
}

// An end of 2 becomes (2, 2, 2), so z is scaled too; the check for a missing transform is in the
// Vec3 form.
Tween Tweens::DOScale(Transform* t, float end, float duration) { return DOScale(t, Vec3(end, end, end), duration); }

Tween Tweens::DORotate(Transform* t, float eulerZ, float duration) {
    if (!Usable(t, "DORotate")) return {};
    return Start<float>([t] { return t->eulerZ(); }, [t](float z) { t->SetEulerZ(z); }, eulerZ, duration, t);
}

Tween Tweens::DOLocalRotate(Transform* t, float eulerZ, float duration) {
    if (!Usable(t, "DOLocalRotate")) return {};
    return Start<float>([t] { return t->localEulerZ(); }, [t](float z) { t->SetLocalEulerZ(z); }, eulerZ, duration,
                        t);
}

Tween Tweens::DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!Usable(t, "DOPunchScale")) return {};
    auto value = std::make_unique<PunchValue>([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); },
                                              punch, vibrato, elasticity);
    // Linear replaces the default OutQuad so the value gets plain time: halfway through, its
    // position is 0.5, where OutQuad would already give 0.75.
    return TweenRunner::Add(std::move(value), duration, t).SetEase(Ease::Linear);
}

Tween Tweens::DOShakePosition(Transform* t, float duration, float strength, int vibrato) {
    if (!Usable(t, "DOShakePosition")) return {};
    // Each shake has its own jolts; the count keeps runs with the same inputs alike.
    static uint32_t shakes = 0;
    // The value needs the duration as well as the runner. The first shake gets number 1; Reset
    // doesn't restart the count, and calls turned away above use none.
    auto value = std::make_unique<ShakeValue>([t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); },
                                              duration, strength, vibrato, ++shakes);
    return TweenRunner::Add(std::move(value), duration, t).SetEase(Ease::Linear);
}

// With a null target the runner never sees this tween as lost, and Kill by object doesn't find it,
// until a target is set.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Start<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return Start<Vec2>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return Start<Vec3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Start<Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

// The start is given, so no getter is needed. onUpdate is the value's setter here, not the state's
// onUpdate callback: if it throws, the tween is dropped without OnKill.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    if (!onUpdate) {
        LogWarning("Float tween without an update action ignored");
        return {};
    }
    return TweenRunner::Add(std::make_unique<LerpValue<float>>(from, to, std::move(onUpdate)), duration, nullptr);
}

int Tweens::Kill(Object* target, bool complete) {
    if (!target) return 0;
    // A match killed by an earlier one's callback isn't counted: if the first of two kills the
    // second in its OnKill, this returns 1.
    return TweenRunner::KillWhere(
        [target](const TweenState& s) { return s.hasTarget && s.target.Get() == target; }, complete);
}

int Tweens::KillById(const std::string& id, bool complete) {
    // Capturing id by reference is enough: the predicate runs only inside this call, before the
    // first chosen tween is killed.
    return TweenRunner::KillWhere([&id](const TweenState& s) { return s.id == id; }, complete);
}

// Tweens started by the callbacks are not among those chosen, so some may be live afterwards.
int Tweens::KillAll(bool complete) {
    return TweenRunner::KillWhere([](const TweenState&) { return true; }, complete);
}

// Paused tweens and those still in their delay count too.
int Tweens::ActiveCount() { return TweenRunner::ActiveCount(); }

void Tweens::Reset() { TweenRunner::Reset(); }

}  // namespace engine
