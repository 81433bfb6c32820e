#pragma once
// GameObject: a named node of a scene with a Transform and components. Objects are made with
// Create or from templates (Resources::Instantiate) and are owned by the engine; they go away
// with Object::Destroy (deferred to the end of the frame) or with their scene.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new active object at the root of the active scene, or under `parent` (local placement zero).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform* transform() const { return _transform; }
    Scene* scene() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) raw->_callbacks = CallbacksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    // Lookups are remembered per type until a component comes or goes: contact handlers ask
    // the other ball for its item on every physics step.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& hit : _lookups)
            if (hit.type == type && (!hit.component || !hit.component->IsPendingDestroy()))
                return static_cast<T*>(hit.result);
        T* found = nullptr;
        Component* owner = nullptr;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) {
                found = t;
                owner = c.get();
                break;
            }
        if (_lookups.size() >= kMaxLookups) _lookups.clear();
        std::erase_if(_lookups, [type](const Lookup& l) { return l.type == type; });
        _lookups.push_back({type, found, owner});
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // What was read from components holds while these stay the same. A stamp changes whenever a
    // component comes or goes on this object (no two objects share one); the components version
    // whenever that happens on any object; the hierarchy version whenever an object changes
    // parent or anything is marked for destruction.
    uint64_t componentsStamp() const { return _componentsStamp; }
    static uint64_t componentsVersion() { return _componentsVersion; }
    static uint64_t hierarchyVersion() { return _hierarchyVersion; }

    // Find an active object by name ("a/b" walks children), as the host's messages do.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    // Every active object with this tag, in the order Find walks them.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // Keep this root object (and its children) when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    // Deliver a message by name to the components of this object that handle it.
    bool SendMessage(const std::string& method, const std::string& text);

private:
    friend class Lifecycle;
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    // GetComponentsInChildren's walk, into one list.
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    struct Lookup {
        const std::type_info* type;
        void* result;          // the component as the type asked for, or nullptr
        Component* component;  // the same component, to notice it is being destroyed
    };
    static constexpr size_t kMaxLookups = 8;
    mutable std::vector<Lookup> _lookups;
    void ComponentsChanged() { _componentsStamp = ++_componentsVersion; }
    uint64_t _componentsStamp = 0;
    static inline uint64_t _componentsVersion = 0;
    static inline uint64_t _hierarchyVersion = 0;
};

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}
template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : _transform->children()) child->gameObject()->CollectInChildren(out, includeInactive);
}
template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = _transform; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
