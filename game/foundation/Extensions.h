#pragma once
// Scene-object helpers shared by the game.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/LocalClock.h"
#include "engine/tween/AnimationCurve.h"

class Extensions {
public:
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // A new object from the template at `templatePath`, made a child of `parent` when both exist.
    static engine::GameObject* AddChild(engine::GameObject* parent, const std::string& templatePath);
    // A new empty UI object of that name, stretched over `parent` when there is one.
    static engine::GameObject* AddRectChild(engine::GameObject* parent, const std::string& name);
    // Makes `child` a child of `parent` with the parent's layer: a UI object is stretched over
    // the parent, any other object placed at the parent's origin.
    static void InitializeChild(engine::GameObject* parent, engine::GameObject* child);
    static void InitializeRect(engine::GameObject* object);

    // The curve played backwards (a window's show curve, for hiding it).
    static engine::AnimationCurve Reverse(const engine::AnimationCurve& curve);

    // Whole seconds from 1970-01-01 00:00:00 to the given wall-clock time, fraction cut off.
    static int64_t ToUnixTime(const engine::DateTime& instant);

    template <class T>
    static void DoActionWithCheckReference(T* reference, const std::function<void()>& action) {
        if (reference) action();
    }
};
