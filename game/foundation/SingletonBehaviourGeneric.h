#pragma once
// One live instance per class through Instance(): the first object created wins, a later
// duplicate destroys its whole object. The stored instance is never cleared; once its object is
// destroyed it reads as absent because the handle is checked for liveness.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class SingletonBehaviourGeneric : public engine::MonoBehaviour {
public:
    static T* Instance() { return _instance.Get(); }

    // Derived classes that extend the creation step call this first.
    void Awake() override { InitializeInstance(); }

protected:
    // True when this object became the instance (false: it is a duplicate and is going away).
    virtual bool InitializeInstance() {
        if (_instance && _instance.Get() != this) {
            engine::Object::Destroy(gameObject());
            return false;
        }
        _instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline engine::Ref<T> _instance;
};
