#pragma once
// A singleton whose object survives scene loads; later duplicates remove themselves.
#include "game/foundation/SingletonBehaviourGeneric.h"

template <class T>
class SingletonBehaviourPersistentGeneric : public SingletonBehaviourGeneric<T> {
protected:
    bool InitializeInstance() override {
        if (!SingletonBehaviourGeneric<T>::InitializeInstance()) return false;
        engine::GameObject::DontDestroyOnLoad(this->transform()->root()->gameObject());
        return true;
    }
};
