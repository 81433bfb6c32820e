/*
 * Gives each object a slot and generation for as long as it lives, which is how stale handles are
 * recognised. Construction registers and destruction unregisters; Destroy only marks the object
 * and queues it with Lifecycle.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t g_live = 0;
}  // namespace

Object::Object() { ObjectRegistry::Register(*this); }
Object::~Object() { ObjectRegistry::Unregister(*this); }

void Object::Destroy(Object* object) {
    if (!object || object->_pendingDestroy) return;
    object->_pendingDestroy = true;
    ++GameObject::_hierarchyVersion;
    Lifecycle::QueueDestroy(object);
}

void ObjectRegistry::Register(Object& object) {
    // The table starts with one unused entry, so the first object gets slot 1.
    if (!_slots) _slots = new std::vector<Slot>(1);
    auto& slots = *_slots;
    uint32_t index;
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = &object;
    object._slot = index;
    object._generation = slots[index].generation;
    ++g_live;
}

void ObjectRegistry::Unregister(Object& object) {
    auto& slot = (*_slots)[object._slot];
    slot.object = nullptr;
    // A handle to slot 5, generation 1 stops resolving once this makes it 2, even after a new
    // object reuses the slot. On overflow the count skips 0 and restarts at 1.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(object._slot);
    --g_live;
}

void ObjectRegistry::ReportDeadRef(const char* typeName) {
    LogError("a destroyed object of type ", typeName, " was used through a stale reference");
    // A bug in the caller: a debug build stops right here, after the log line; a release build
    // raises the error the frame loop contains, and play goes on.
    assert(!"a destroyed object was used through a stale reference");
    throw MissingReferenceError{typeName};
}

size_t ObjectRegistry::LiveCount() { return g_live; }

}  // namespace engine
