#pragma once
// ContactTracker: turns Box2D's begin/end events into the engine's contact callbacks. Box2D
// reports to it during the step (and during changes made between steps); it only records then,
// and calls the behaviours afterwards with the world unlocked: enter once per touch, stay on every
// step while touching unless both bodies sleep, exit once. Enters and stays go in the order the
// pairs are kept; exits in the order the touches ended. Nothing it does allocates once the
// record lists have grown to the size of the scene.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/PooledHashMap.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class ContactTracker final : public b2ContactListener {
public:
    ContactTracker();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // While on, touches that Box2D ends are ended only tentatively: a body type change drops a
    // body's contacts, and a pair that touches again in the next step goes on touching, with no
    // exit and no enter. A pair that does not is reported as exited after that step.
    void SetTentativeEnds(bool on) { _tentativeEnds = on; }
    // The fixture is about to leave the world: its tentative ends are real ends now.
    void ConfirmEndsOf(const b2Fixture* fixture);

    void BeginStep() { ++_step; }
    // After a step (given every collider in the world, and a number that changes whenever that
    // list does): enters, stays and exits. Between steps: the exits of touches ended since.
    void DispatchAfterStep(const std::vector<Collider2D*>& colliders, uint64_t collidersVersion);
    void DispatchExits();
    bool dispatching() const { return _dispatching; }
    bool hasPendingExits() const { return !_ended.empty(); }
    int touchingCount() const { return _touching; }
    void Clear();

private:
    enum class State : uint8_t { Touching, Tentative, Ended, Free };
    enum class Event : uint8_t { Enter, Stay, Exit };
    struct Record {
        b2Contact* contact = nullptr;  // while touching
        b2Fixture* fixtureA = nullptr;
        b2Fixture* fixtureB = nullptr;
        // A collider takes its fixture out of the world before it goes, so while the pair touches
        // both pointers are good; after that only the checked handles are.
        Collider2D* colliderA = nullptr;
        Collider2D* colliderB = nullptr;
        Ref<Collider2D> a, b;
        uint64_t tentativeStep = 0;
        State state = State::Free;
        bool trigger = false;
        bool entered = false;
    };

    void Dispatch(const std::vector<Collider2D*>* colliders, uint64_t collidersVersion);
    // The contact callbacks any collider's behaviours hear.
    unsigned Heard(const std::vector<Collider2D*>& colliders, uint64_t collidersVersion);
    bool Revive(b2Contact* contact);
    void EndRecord(uint32_t index);
    void Send(uint32_t index, Event event);
    // False when no behaviour of that side hears this callback (and nothing was called).
    bool SendToSide(Collider2D* me, Collider2D* other, const Collider2D::Receivers& receivers, uint32_t index,
                    unsigned callback);
    void FillCollision(Collider2D* me, Collider2D* other, uint32_t index, bool withPoints);
    static unsigned CallbackFor(bool trigger, Event event);

    std::vector<Record> _records;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _ended;  // slots whose exit is due, in the order they ended
    PooledHashMap<const b2Contact*, uint32_t> _byContact;
    Collision2D _collision;
    uint64_t _step = 0;
    uint64_t _pass = 0;
    int _tentativeCount = 0;
    int _touching = 0;
    int _unentered = 0;  // records whose enter is still to be sent
    // Heard() as last read, and the lists it was read from.
    unsigned _heard = 0;
    uint64_t _heardColliders = 0, _heardComponents = 0;
    bool _heardRead = false;
    bool _tentativeEnds = false;
    bool _dispatching = false;
};

}  // namespace engine
