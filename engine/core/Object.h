#pragma once
// Object: the base of everything that lives in a scene (game objects and their components).
// Every object owns a slot in the liveness table; a Ref<T> remembers slot and generation, so a
// handle to a destroyed object is caught instead of followed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t GetInstanceID() const { return _slot; }
    uint32_t generation() const { return _generation; }

    // Destruction is deferred to the end of the frame (after the update phase).
    static void Destroy(Object* object);
    bool IsPendingDestroy() const { return _pendingDestroy; }

protected:
    Object();

private:
    friend class ObjectRegistry;
    friend class Lifecycle;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    bool _pendingDestroy = false;
};

// Thrown (after logging) when a dead handle is followed; the frame loop contains it.
struct MissingReferenceError {
    const char* typeName;
};

// The liveness table behind Ref<T>. Every handle followed asks it, so the look-up is inline.
class ObjectRegistry {
public:
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (!_slots || slot >= _slots->size()) return nullptr;
        const Slot& s = (*_slots)[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    [[noreturn]] static void ReportDeadRef(const char* typeName);
    static size_t LiveCount();

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static void Register(Object& object);
    static void Unregister(Object& object);
    // Made on the first object and kept to the end of the process: objects may still go while
    // statics are torn down. Slot 0 is never used.
    static inline std::vector<Slot>* _slots = nullptr;
};

}  // namespace engine
