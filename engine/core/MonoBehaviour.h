#pragma once
// MonoBehaviour: a Behaviour with the lifecycle steps the frame loop calls, messages by name,
// and routines. Steps a class does not override cost nothing: AddComponent<T> records which
// per-frame steps T overrides and the loop only calls those.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collision2D;
class Collider2D;

enum Callback : unsigned {
    kUpdate = 1u << 0,
    kFixedUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kCollisionEnter = 1u << 3,
    kCollisionStay = 1u << 4,
    kCollisionExit = 1u << 5,
    kTriggerEnter = 1u << 6,
    kTriggerStay = 1u << 7,
    kTriggerExit = 1u << 8,
};

class MonoBehaviour : public Behaviour {
public:
    // Lifecycle steps, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, dispatched after each physics step.
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}

    // Routines run on this behaviour: they stop when its object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Messages by name (host callbacks): a handler registered here is called when a message with
    // this method name is sent to this behaviour's object.
    void RegisterMessage(std::string method, std::function<void(const std::string&)> handler);
    bool ReceiveMessage(const std::string& method, const std::string& text);

    unsigned callbacks() const { return _callbacks; }
    bool wantsCallback(Callback c) const { return (_callbacks & c) != 0; }
    bool started() const { return _started; }

protected:
    MonoBehaviour() = default;
    explicit MonoBehaviour(ComponentKind kind) : Behaviour(kind) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    unsigned _callbacks = 0;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;
    int _listIndex[3] = {-1, -1, -1};
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> _messages;
};

// Which per-frame steps T overrides: a step T does not declare has the base's member type.
template <class T>
constexpr unsigned CallbacksOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>) m |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (MonoBehaviour::*)()>) m |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>) m |= kLateUpdate;
    using CollisionFn = void (MonoBehaviour::*)(Collision2D&);
    using TriggerFn = void (MonoBehaviour::*)(Collider2D*);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), CollisionFn>) m |= kCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionFn>) m |= kCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit2D), CollisionFn>) m |= kCollisionExit;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerFn>) m |= kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerFn>) m |= kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerFn>) m |= kTriggerExit;
    return m;
}

}  // namespace engine
