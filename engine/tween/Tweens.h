#pragma once
// Tweens: the ways to start a tween, and the bulk operations on the running ones.
// Every tween starts from the value it finds when it starts (after its delay), eases with OutQuad
// unless told otherwise, runs on scaled time, and writes its end value exactly when it ends.
// A tween dies with its target and never writes to a dead one: transform tweens have their
// transform as target; a tween made with To or Float that writes into an object must be given
// that object with SetTarget.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    // World and local position.
    static Tween DOMove(Transform* target, Vec3 end, float duration);
    static Tween DOMoveX(Transform* target, float end, float duration);
    static Tween DOMoveY(Transform* target, float end, float duration);
    static Tween DOLocalMove(Transform* target, Vec3 end, float duration);
    static Tween DOLocalMoveX(Transform* target, float end, float duration);
    static Tween DOLocalMoveY(Transform* target, float end, float duration);
    // Local scale; the float form scales all three axes alike.
    static Tween DOScale(Transform* target, Vec3 end, float duration);
    static Tween DOScale(Transform* target, float end, float duration);
    // Rotation about z in degrees, world or local. The angle moves through the plain difference
    // from the current angle (from 350 to 10 turns back 340 degrees).
    static Tween DORotate(Transform* target, float eulerZ, float duration);
    static Tween DOLocalRotate(Transform* target, float eulerZ, float duration);
    // A kick of the local scale by `punch` that swings back to the start (linear ease).
    static Tween DOPunchScale(Transform* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Jolts the world position around its start by up to `strength`, dying out (linear ease).
    static Tween DOShakePosition(Transform* target, float duration, float strength, int vibrato = 10);

    // Any value through a getter and a setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // A float from a given start, handed to onUpdate on every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

    // Kill every running tween of a target, with that id, or all; each returns how many.
    static int Kill(Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    // Drops every tween without callbacks; the engine's shutdown calls it.
    static void Reset();
};

}  // namespace engine
