#pragma once
// Lifecycle: the engine's bookkeeping of awake/enable/start/update/destroy. GameObject calls it
// when components come and go or objects change activation; the frame loop calls its phases.
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class MonoBehaviour;

class Lifecycle {
public:
    // Objects made inside a batch (a template or a scene being built) wake up (Awake, OnEnable)
    // when the outermost batch ends, so their authored fields are set before Awake runs.
    struct Batch {
        Batch() { BeginBatch(); }
        ~Batch() { EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroys();

    // Destroys now, bypassing the deferred queue (scene unloads, teardown).
    static void DestroyNow(GameObject* object);

private:
    friend class Object;
    friend class GameObject;
    friend class Behaviour;
    static void QueueDestroy(Object* object);
    static void ComponentAttached(GameObject* owner, Component* component);
    static void ObjectCreated(GameObject* object);
    static void Activated(GameObject* object);    // activeInHierarchy became true
    static void Deactivated(GameObject* object);  // activeInHierarchy became false
    static void Wake(MonoBehaviour* behaviour);
    static void Enable(MonoBehaviour* behaviour);
    static void Disable(MonoBehaviour* behaviour);
    static void DestroyComponentNow(Component* component);
};

// Runs one lifecycle step, containing (and logging) anything it throws.
void InvokeContained(MonoBehaviour* behaviour, void (MonoBehaviour::*step)(), const char* stepName);

}  // namespace engine
