#pragma once
// LerpValue<T>: a value moved in a straight line from its start to its end (float, Vec2, Vec3,
// Color). The start is read through the getter when the tween starts, or given up front. At
// progress 0 and 1 the start and end themselves are written, so endpoints are exact.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class LerpValue : public TweenValue {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Starts from the getter's value at the start of the tween.
    LerpValue(Getter getter, Setter setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
    // Starts from a given value.
    LerpValue(T start, T end, Setter setter) : _setter(std::move(setter)), _start(start), _end(end) {}

    void Capture(bool relative) override {
        if (_getter) _start = _getter();
        if (relative) _end = Add(_start, _end);
    }

    void Apply(float position, int cycle) override {
        T from = _start, to = _end;
        if (cycle != 0) {
            const T shift = Scale(Sub(_end, _start), static_cast<float>(cycle));
            from = Add(from, shift);
            to = Add(to, shift);
        }
        if (position == 0) _setter(from);
        else if (position == 1) _setter(to);
        else _setter(Add(from, Scale(Sub(to, from), position)));
    }

private:
    // Colour has no arithmetic of its own; the tween treats it as four numbers.
    static float Add(float a, float b) { return a + b; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float Sub(float a, float b) { return a - b; }
    static Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
    static Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static float Scale(float a, float s) { return a * s; }
    static Vec2 Scale(Vec2 a, float s) { return a * s; }
    static Vec3 Scale(Vec3 a, float s) { return a * s; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end{};
};

}  // namespace engine
