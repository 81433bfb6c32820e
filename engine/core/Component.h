#pragma once
// Component: a piece of behaviour or data attached to one GameObject. Behaviour adds the enabled
// switch; MonoBehaviour (its own header) adds the lifecycle steps and routines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// The few kinds of component that walks over every component of a tree look for (the pointer's
// raycast), told by a flag instead of a cast. A kind holds for its subclasses too.
enum class ComponentKind : uint8_t { Graphic = 1, CanvasGroup = 2, RectMask2D = 4, Canvas = 8 };

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool Is(ComponentKind kind) const { return (_kinds & static_cast<uint8_t>(kind)) != 0; }

protected:
    Component() = default;
    explicit Component(ComponentKind kind) : _kinds(static_cast<uint8_t>(kind)) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* _gameObject = nullptr;
    uint8_t _kinds = 0;
};

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    explicit Behaviour(ComponentKind kind) : Component(kind) {}

private:
    friend class Lifecycle;
    bool _enabled = true;
};

}  // namespace engine
