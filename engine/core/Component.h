#pragma once
// Component: a piece of behaviour or data attached to one GameObject. Behaviour adds the enabled
// switch; MonoBehaviour (its own header) adds the lifecycle steps and routines.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* _gameObject = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;

private:
    friend class Lifecycle;
    bool _enabled = true;
};

}  // namespace engine
