/*
 * Moves behaviours through Awake, OnEnable, Start, the per-frame steps, OnDisable and OnDestroy,
 * and deletes game objects. Flags on the behaviour make repeated calls return early, so the paths
 * that reach Wake and Enable (attachment, activation, the end of a batch) may overlap. Enable puts
 * a behaviour in its phase lists and among the pending starts; the phases skip it until RunStarts
 * has marked it started. Disable only blanks list entries, and a phase closes the gaps after its
 * pass. Destruction waits for FlushDestroys, unless DestroyNow is called directly.
 */
#include "engine/core/Lifecycle.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

// These values index g_lists, kListCallback and a behaviour's _listIndex, so kListCallback must
// keep the same order.
enum ListId { kUpdateList, kFixedList, kLateList };

struct PhaseList {
    std::vector<MonoBehaviour*> items;
    // Number of null entries in items. Compact returns early on zero, so code that blanks an entry
    // must count it here.
    size_t holes = 0;
};

PhaseList g_lists[3];
std::vector<Ref<MonoBehaviour>> g_pendingStart;
std::vector<Ref<Object>> g_destroyQueue;
std::vector<Ref<GameObject>> g_batchObjects;
int g_batchDepth = 0;

constexpr Callback kListCallback[3] = {kUpdate, kFixedUpdate, kLateUpdate};

// Slides the live entries left in order: [A, null, B] becomes [A, B]. The _listIndex of a moved
// behaviour is not updated, so Disable has to check it.
void Compact(PhaseList& list, ListId id) {
    if (list.holes == 0) return;
    size_t out = 0;
    for (MonoBehaviour* mb : list.items) {
        if (!mb) continue;
        list.items[out] = mb;
        ++out;
    }
    list.items.resize(out);
    list.holes = 0;
    (void)id;
}

// Called from a catch block: reports what the step threw.
void ReportThrown(MonoBehaviour* behaviour, const char* stepName) {
    try {
        // Rethrowing recovers the type that the caller's catch (...) does not know. With no
        // exception in flight this would terminate the program.
        throw;
    } catch (const MissingReferenceError&) {
        // already reported where the stale handle was followed
    } catch (const std::exception& e) {
        LogError(stepName, " of ", behaviour->name(), " failed: ", e.what());
    } catch (...) {
        LogError(stepName, " of ", behaviour->name(), " failed");
    }
}

// One guard around the whole pass, which costs nothing while no step throws; a step that throws
// is reported and the pass goes on with the next behaviour.
void RunList(ListId id, void (MonoBehaviour::*step)(), const char* stepName) {
    PhaseList& list = g_lists[id];
    // Behaviours enabled during the pass are appended beyond this count and wait for the next
    // pass. Entries are read by index because an append may reallocate the vector.
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        // Lives outside the try so that the handler knows which behaviour threw. After a throw at
        // i = 3 the outer ++i resumes the pass at 4.
        MonoBehaviour* mb = nullptr;
        try {
            for (; i < count; ++i)
                if (mb = list.items[i]; mb && mb->started()) (mb->*step)();
        } catch (...) {
            ReportThrown(mb, stepName);
        }
    }
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    // A parent is listed before its descendants, an order DestroyNow relies on when it walks the
    // list backwards.
    out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void InvokeContained(MonoBehaviour* behaviour, void (MonoBehaviour::*step)(), const char* stepName) {
    try {
        (behaviour->*step)();
    } catch (...) {
        ReportThrown(behaviour, stepName);
    }
}

void Lifecycle::BeginBatch() { ++g_batchDepth; }

void Lifecycle::EndBatch() {
    if (--g_batchDepth > 0) return;
    // Objects made by the woken components (in Awake) wake immediately, not through this list.
    std::vector<Ref<GameObject>> batch;
    // The swap keeps this loop's vector unchanged even if an Awake below opens and ends a batch of
    // its own.
    batch.swap(g_batchObjects);
    for (auto& ref : batch) {
        GameObject* go = ref.Get();
        if (go && go->activeInHierarchy() && !go->IsPendingDestroy()) Activated(go);
    }
}

bool Lifecycle::InBatch() { return g_batchDepth > 0; }

void Lifecycle::ObjectCreated(GameObject* object) {
    if (g_batchDepth > 0) g_batchObjects.emplace_back(object);
}

void Lifecycle::ComponentAttached(GameObject* owner, Component* component) {
    auto* mb = dynamic_cast<MonoBehaviour*>(component);
    // In a batch, or under an inactive owner, nothing runs yet; Activated picks the component up
    // later.
    if (!mb || g_batchDepth > 0 || !owner->activeInHierarchy()) return;
    Wake(mb);
    // These conditions are tested after Awake because Awake itself may disable or destroy the
    // behaviour or deactivate its owner.
    if (mb->gameObject() == owner && owner->activeInHierarchy() && mb->enabled() && !mb->IsPendingDestroy()) Enable(mb);
}

void Lifecycle::Wake(MonoBehaviour* mb) {
    if (mb->_awoken) return;
    // Set before the call, so an activation triggered from inside Awake does not run it again, and
    // an Awake that throws is not retried.
    mb->_awoken = true;
    InvokeContained(mb, &MonoBehaviour::Awake, "Awake");
}

void Lifecycle::Enable(MonoBehaviour* mb) {
    if (mb->_enabledCalled) return;
    mb->_enabledCalled = true;
    for (int id = 0; id < 3; ++id) {
        if (!mb->wantsCallback(kListCallback[id])) continue;
        mb->_listIndex[id] = static_cast<int>(g_lists[id].items.size());
        g_lists[id].items.push_back(mb);
    }
    // A behaviour disabled before its Start loses its entry in RunStarts, so each Enable queues it
    // again until it has started. Duplicate entries are filtered there by _started.
    if (!mb->_started) g_pendingStart.emplace_back(mb);
    InvokeContained(mb, &MonoBehaviour::OnEnable, "OnEnable");
}

void Lifecycle::Disable(MonoBehaviour* mb) {
    if (!mb->_enabledCalled) return;
    mb->_enabledCalled = false;
    for (int id = 0; id < 3; ++id) {
        int index = mb->_listIndex[id];
        if (index < 0) continue;
        // Indices shift only in Compact, which runs between phases; find the entry if it moved.
        auto& items = g_lists[id].items;
        // With [A, null, B], B holds index 2; after Compact the list is [A, B], index 2 is out of
        // range and the scan finds B at 1. The comparison with mb catches an index that is in
        // range but now belongs to another entry.
        if (static_cast<size_t>(index) >= items.size() || items[index] != mb) {
            index = -1;
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == mb) index = static_cast<int>(i);
        }
        if (index >= 0) {
            items[index] = nullptr;
            ++g_lists[id].holes;
        }
        mb->_listIndex[id] = -1;
    }
    InvokeContained(mb, &MonoBehaviour::OnDisable, "OnDisable");
}

void Lifecycle::Activated(GameObject* object) {
    auto& components = object->_components;
    // The size is read on each turn because Awake or OnEnable may add components. One that
    // ComponentAttached has already woken and enabled passes through Wake and Enable without a
    // second callback.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* mb = dynamic_cast<MonoBehaviour*>(components[i].get());
        if (!mb || mb->IsPendingDestroy()) continue;
        Wake(mb);
        if (!object->activeInHierarchy()) return;  // Awake deactivated its own object
        if (mb->enabled()) Enable(mb);
        if (!object->activeInHierarchy()) return;
    }
}

void Lifecycle::Deactivated(GameObject* object) {
    auto& components = object->_components;
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* mb = dynamic_cast<MonoBehaviour*>(components[i].get())) {
            RoutineScheduler::StopAllOwnedBy(mb);
            Disable(mb);
        }
}

void Lifecycle::RunStarts() {
    if (g_pendingStart.empty()) return;
    std::vector<Ref<MonoBehaviour>> pending;
    // Behaviours enabled from within a Start land in the emptied global list and start on the next
    // RunStarts call.
    pending.swap(g_pendingStart);
    for (auto& ref : pending) {
        MonoBehaviour* mb = ref.Get();
        if (!mb || mb->_started || !mb->_enabledCalled) continue;
        mb->_started = true;
        InvokeContained(mb, &MonoBehaviour::Start, "Start");
    }
}

void Lifecycle::RunFixedUpdate() {
    RunList(kFixedList, &MonoBehaviour::FixedUpdate, "FixedUpdate");
    Compact(g_lists[kFixedList], kFixedList);
}

void Lifecycle::RunUpdate() {
    RunList(kUpdateList, &MonoBehaviour::Update, "Update");
    Compact(g_lists[kUpdateList], kUpdateList);
}

void Lifecycle::RunLateUpdate() {
    RunList(kLateList, &MonoBehaviour::LateUpdate, "LateUpdate");
    Compact(g_lists[kLateList], kLateList);
}

void Lifecycle::QueueDestroy(Object* object) { g_destroyQueue.emplace_back(object); }

void Lifecycle::FlushDestroys() {
    // Repeats until the callbacks queue nothing more, so objects destroyed from an OnDestroy go in
    // the same flush.
    while (!g_destroyQueue.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(g_destroyQueue);
        for (auto& ref : queue) {
            Object* object = ref.Get();
            // An earlier entry may have taken this one with it, such as a component queued after
            // its own game object.
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
        }
    }
}

void Lifecycle::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject();
    if (dynamic_cast<Transform*>(component)) {
        LogWarning("the Transform of ", owner->name(), " cannot be destroyed on its own");
        return;
    }
    if (auto* mb = dynamic_cast<MonoBehaviour*>(component)) {
        RoutineScheduler::StopAllOwnedBy(mb);
        // OnDisable comes before OnDestroy, and a behaviour whose Awake never ran gets no
        // OnDestroy.
        Disable(mb);
        if (mb->_awoken) InvokeContained(mb, &MonoBehaviour::OnDestroy, "OnDestroy");
    }
    auto& list = owner->_components;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == component) {
            list.erase(list.begin() + static_cast<long>(i));
            break;
        }
    owner->_lookups.clear();
    owner->ComponentsChanged();
}

void Lifecycle::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    // Active objects across the whole subtree get OnDisable before the first OnDestroy runs. The
    // loops go through refs, not raw pointers, because callbacks run in between.
    for (auto& ref : refs)
        if (GameObject* go = ref.Get(); go && go->activeInHierarchy()) Deactivated(go);
    for (auto& ref : refs) {
        GameObject* go = ref.Get();
        if (!go) continue;
        for (size_t i = 0; i < go->_components.size(); ++i)
            if (auto* mb = dynamic_cast<MonoBehaviour*>(go->_components[i].get())) {
                RoutineScheduler::StopAllOwnedBy(mb);
                if (mb->_awoken) InvokeContained(mb, &MonoBehaviour::OnDestroy, "OnDestroy");
            }
    }
    // The root leaves its parent and scene before anything is deleted. Walking refs backwards then
    // reaches descendants before their ancestors.
    if (GameObject* root = refs.front().Get()) {
        root->transform()->DetachFromParent();
        if (Scene* scene = root->_scene) scene->RemoveRoot(root);
        // Children are deleted by their parents, deepest last.
        for (auto it = refs.rbegin(); it != refs.rend(); ++it)
            if (GameObject* go = it->Get()) delete go;
    }
}

}  // namespace engine
