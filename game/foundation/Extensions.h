#pragma once
// Scene-object helpers shared by the game.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/LocalClock.h"

class Extensions {
public:
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // Whole seconds from 1970-01-01 00:00:00 to the given wall-clock time, fraction cut off.
    static int64_t ToUnixTime(const engine::DateTime& instant);

    template <class T>
    static void DoActionWithCheckReference(T* reference, const std::function<void()>& action) {
        if (reference) action();
    }
};
