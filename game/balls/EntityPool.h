#pragma once
// EntityPool: the scene's store of reusable objects, keyed by template name. It makes entities
// from templates, hands them out (optionally with a time to live after which it takes them back
// by itself), takes them back and keeps the idle ones inactive under its own node.
//
// What it promises:
// - Entities are made only when a template has no idle one (or at start, prewarmCount of them).
// - An entity is found by its current name: one pushed back under a name that is not registered
//   is parked under the pool, inactive, and never handed out again.
// - Expiries are whole seconds of the local clock, so an entity may come back up to one second
//   before its full time to live. The per-frame step touches only expired heads of the active
//   queues and stops at the first that has not expired; a pushed-back entity behind a later
//   expiry waits for it.
// - The pool object that woke last serves the whole game; its queues go away with it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/balls/PoolableTemplate.h"

class EntityPool : public engine::MonoBehaviour {
public:
    std::vector<PoolableTemplate> poolableTemplates;  // authored: registered and made when the pool wakes

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Makes one idle entity of `name`, registering the name (no expiry, no prewarm) if it is new.
    static void AddItemToSleepingPool(const std::string& name);
    // An active entity of `name` placed at `position` / `eulerZ` at the top of the scene.
    // timeBeforeDestroy > 0 overrides the template's time to live. nullptr when none can be had.
    static engine::GameObject* GetObjectFromPool(const std::string& name);
    static engine::GameObject* GetObjectFromPool(const std::string& name, engine::Vec3 position, float eulerZ,
                                                 double timeBeforeDestroy);
    static QueueItem GetItemFromSleepingPool(const std::string& name, double timeBeforeDestroy);
    // Gives an entity back: inactive under the pool at once, reused when its name is registered.
    static void PushBackEntity(engine::GameObject* entity);
    static void PushActiveItemToSleepItemsQueue(PoolableTemplate& poolTemplate);
    // The entry registered under `name`, for inspection; nullptr when there is none.
    static const PoolableTemplate* Template(const std::string& name) { return Find(name); }

private:
    static PoolableTemplate* Find(const std::string& name);

    static inline std::unordered_map<std::string, std::shared_ptr<PoolableTemplate>> _pool;
    static inline engine::Ref<engine::Transform> _container;
    std::vector<std::shared_ptr<PoolableTemplate>> _authored;  // poolableTemplates as registered, in order
};
