/*
 * Keeps two queues per template: sleeping entities ready for use and active ones with an expiry.
 * GetObjectFromPool takes from the sleeping queue, filling it first if needed, and a timed entity
 * also joins the active queue. Update moves expired heads back, while PushBackEntity returns an
 * entity early. The template map and container are static, so Awake must run before entities are
 * made or returned, and the latest pool to wake replaces the previous one's contents.
 */
#include "game/balls/EntityPool.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/LocalClock.h"
#include "game/foundation/DebugWrapper.h"
#include "game/foundation/Extensions.h"

namespace {

int64_t UnixNow() { return Extensions::ToUnixTime(engine::LocalClock::Now()); }

}  // namespace

void EntityPool::Awake() {
    _container = transform();
    _pool.clear();
    _pool.reserve(poolableTemplates.size());
    _authored.clear();
    for (const PoolableTemplate& entry : poolableTemplates) {
        if (_pool.count(entry.templateName)) {
            DebugWrapper::LogWarning("EntityPool.Awake: template " + entry.templateName + " is listed twice");
            continue;
        }
        // The map and _authored share this one copy, so Update sees the same queues that the
        // static methods fill. It must be registered before the prewarm loop, whose calls look it
        // up by name.
        auto registered = std::make_shared<PoolableTemplate>(entry);
        _pool.emplace(entry.templateName, registered);
        _authored.push_back(registered);
        for (int32_t n = 0; n < entry.prewarmCount; ++n) AddItemToSleepingPool(entry.templateName);
    }
}

void EntityPool::Update() {
    const int64_t now = UnixNow();
    for (const auto& entry : _authored)
        while (!entry->activeItems.empty() && entry->activeItems.front().destroyTime <= now)
            PushActiveItemToSleepItemsQueue(*entry);
}

void EntityPool::OnDestroy() {
    // A pool that has been superseded must not clear the queues of the one now in service.
    if (_container.Get() != transform()) return;
    _pool.clear();
    _container = nullptr;
}

void EntityPool::AddItemToSleepingPool(const std::string& name) {
    engine::GameObject* entity =
        engine::Resources::Exists(name) ? engine::Resources::Instantiate(name, _container.Get()) : nullptr;
    if (!entity) {
        DebugWrapper::LogWarning("EntityPool.AddItemToSleepingPool: cannot load template " + name);
        return;
    }
    // The name is the key by which PushBackEntity finds the template again, so renaming an entity
    // cuts it off from its queue.
    entity->SetName(name);
    entity->SetActive(false);
    PoolableTemplate* entry = Find(name);
    if (!entry) {
        auto registered = std::make_shared<PoolableTemplate>();
        registered->templateName = name;
        entry = registered.get();
        _pool.emplace(name, std::move(registered));
    }
    entry->sleepingItems.push_back({0, entity});
}

engine::GameObject* EntityPool::GetObjectFromPool(const std::string& name) {
    return GetObjectFromPool(name, engine::Vec3::zero(), 0, -1);
}

engine::GameObject* EntityPool::GetObjectFromPool(const std::string& name, engine::Vec3 position, float eulerZ,
                                                  double timeBeforeDestroy) {
    // An unknown name is registered on first request. If its template cannot be loaded, no entry
    // appears and the call ends in nullptr.
    if (!Find(name)) {
        DebugWrapper::LogWarning("EntityPool.GetObjectFromPool: template " + name + " was not registered");
        AddItemToSleepingPool(name);
    }
    const PoolableTemplate* entry = Find(name);
    if (entry && entry->sleepingItems.empty()) AddItemToSleepingPool(name);
    engine::GameObject* entity = GetItemFromSleepingPool(name, timeBeforeDestroy).entity.Get();
    if (!entity) return nullptr;
    engine::Transform* placement = entity->transform();
    placement->SetPosition(position);
    placement->SetEulerZ(eulerZ);
    placement->SetParent(nullptr, true);
    return entity;
}

QueueItem EntityPool::GetItemFromSleepingPool(const std::string& name, double timeBeforeDestroy) {
    PoolableTemplate* entry = Find(name);
    if (!entry) {
        DebugWrapper::LogWarning("EntityPool.GetItemFromSleepingPool: no item of " + name);
        return {};
    }
    // An idle entity destroyed elsewhere is dropped, never handed out; a fresh one replaces it.
    while (!entry->sleepingItems.empty() && !entry->sleepingItems.front().entity) {
        DebugWrapper::LogWarning("EntityPool.GetItemFromSleepingPool: an idle entity of " + name + " is gone");
        entry->sleepingItems.pop_front();
        // Refilling inside the loop lets the new entity be tested too; if none can be made, the
        // queue stays empty and the loop ends.
        if (entry->sleepingItems.empty()) AddItemToSleepingPool(name);
    }
    if (entry->sleepingItems.empty()) {
        DebugWrapper::LogWarning("EntityPool.GetItemFromSleepingPool: no item of " + name);
        return {};
    }
    QueueItem item = entry->sleepingItems.front();
    entry->sleepingItems.pop_front();

    // Zero or a negative argument, such as the -1 of the short overload, falls back to the
    // template's own time. A resulting 0 means no expiry, and the entity is not tracked as active.
    const double lifetime = timeBeforeDestroy > 0 ? timeBeforeDestroy : entry->timeToLive;
    if (lifetime != 0) {
        // Rounds down: at second 1000 a lifetime of 2.5 gives 1002, and Update takes the entity
        // back once the clock reads 1002.
        const auto expiry = static_cast<int64_t>(std::floor(static_cast<double>(UnixNow()) + lifetime));
        if (expiry >= 1) {
            item.destroyTime = expiry;
            entry->activeItems.push_back(item);
        }
    }
    item.entity->SetActive(true);
    return item;
}

void EntityPool::PushBackEntity(engine::GameObject* entity) {
    if (!_container || !entity) return;
    entity->SetActive(false);
    entity->transform()->SetParent(_container.Get(), true);
    PoolableTemplate* entry = Find(entity->name());
    if (!entry) return;
    for (QueueItem& item : entry->activeItems)
        if (item.entity.Get() == entity) {
            // The entity is still in the active queue, so it is only marked as expired, and Update
            // moves it when it reaches the head. Adding it to the sleeping queue here as well
            // would let it be handed out twice.
            item.destroyTime = 0;
            return;
        }
    entry->sleepingItems.push_back({0, entity});
}

// The active queue must not be empty, since its front is read unchecked. An entity destroyed in
// the meantime is simply dropped.
void EntityPool::PushActiveItemToSleepItemsQueue(PoolableTemplate& poolTemplate) {
    QueueItem item = poolTemplate.activeItems.front();
    poolTemplate.activeItems.pop_front();
    engine::GameObject* entity = item.entity.Get();
    if (!entity) return;
    entity->SetActive(false);
    // Undoes scaling applied during use, such as that of SpawnMatchVfx, before the entity is
    // reused.
    entity->transform()->SetLocalScale(engine::Vec3::one());
    entity->transform()->SetParent(_container.Get(), true);
    poolTemplate.sleepingItems.push_back(item);
}

// The pointer stays valid when the map grows, because entries are held through shared pointers;
// clearing the pool ends that.
PoolableTemplate* EntityPool::Find(const std::string& name) {
    const auto it = _pool.find(name);
    return it == _pool.end() ? nullptr : it->second.get();
}
