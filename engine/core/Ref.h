#pragma once
// Ref<T>: a checked handle to a scene object or component. `if (ref)` is the liveness test: false
// once the object has been destroyed. Following a dead handle is logged, then asserts in a debug
// build; a release build raises MissingReferenceError, which the frame loop contains. It never
// reads freed memory.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _slot = object->GetInstanceID();
            _generation = object->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or nullptr when it is gone. Never reports.
    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::Resolve(_slot, _generation));
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    operator T*() const { return Get(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // True when this handle was ever set, even if its object is gone now.
    bool WasSet() const { return _generation != 0; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) ObjectRegistry::ReportDeadRef(typeid(T).name());
        return p;
    }
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
