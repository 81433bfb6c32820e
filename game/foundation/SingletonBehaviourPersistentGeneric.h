#pragma once
// A singleton whose object survives scene loads; later duplicates remove themselves.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class SingletonBehaviourPersistentGeneric : public engine::MonoBehaviour {
public:
    static T* Instance() { return _instance.Get(); }

    void Awake() override { InitializeInstance(); }

protected:
    bool InitializeInstance() {
        if (_instance && _instance.Get() != this) {
            engine::Object::Destroy(gameObject());
            return false;
        }
        _instance = static_cast<T*>(this);
        engine::Transform* root = transform()->root();
        engine::GameObject::DontDestroyOnLoad(root->gameObject());
        return true;
    }

private:
    static inline engine::Ref<T> _instance;
};
