/*
 * Keeps a record for each touching pair of fixtures, filled in while Box2D reports begins and
 * ends, and later walks the records to call the behaviours on both sides. A record goes from
 * Touching to Ended, by way of Tentative when the end may still be taken back, and its slot is
 * freed only after its exit is handled. Send picks the two colliders, and SendToSide calls each
 * side's behaviours through the one shared _collision. BeginStep has to run before each world
 * step, since tentative ends are judged by step number.
 */
#include "engine/physics/ContactTracker.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool SamePair(const b2Fixture* a, const b2Fixture* b, const b2Fixture* c, const b2Fixture* d) {
    return (a == c && b == d) || (a == d && b == c);
}

const char* CallbackName(unsigned callback) {
    switch (callback) {
        case kCollisionEnter: return "OnCollisionEnter2D";
        case kCollisionStay: return "OnCollisionStay2D";
        case kCollisionExit: return "OnCollisionExit2D";
        case kTriggerEnter: return "OnTriggerEnter2D";
        case kTriggerStay: return "OnTriggerStay2D";
        default: return "OnTriggerExit2D";
    }
}

// Exceptions stop here, so one failing behaviour does not keep the others from being called, and
// Dispatch still reaches the line that clears _dispatching.
void Invoke(MonoBehaviour* behaviour, unsigned callback, Collision2D& collision, Collider2D* other) {
    try {
        switch (callback) {
            case kCollisionEnter: behaviour->OnCollisionEnter2D(collision); break;
            case kCollisionStay: behaviour->OnCollisionStay2D(collision); break;
            case kCollisionExit: behaviour->OnCollisionExit2D(collision); break;
            case kTriggerEnter: behaviour->OnTriggerEnter2D(other); break;
            case kTriggerStay: behaviour->OnTriggerStay2D(other); break;
            default: behaviour->OnTriggerExit2D(other); break;
        }
    } catch (const MissingReferenceError&) {
        // already reported where the stale handle was followed
    } catch (const std::exception& e) {
        LogError(CallbackName(callback), " of ", behaviour->name(), " failed: ", e.what());
    } catch (...) {
        LogError(CallbackName(callback), " of ", behaviour->name(), " failed");
    }
}

// Whether `me` tells its behaviours about contacts with `other`: its callback layers hold the
// other's layer (all of them, any layer number, by default).
bool Reports(const Collider2D* me, const Collider2D* other) {
    const int mask = me->callbackLayers();
    if (mask == -1) return true;
    const int layer = other->gameObject()->layer();
    // A mask of 5 has bits 0 and 2, so layers 0 and 2 are heard and layer 1 is not. The range test
    // comes first because shifting by a negative number, or by 32 or more, is undefined.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

}  // namespace

ContactTracker::ContactTracker() {
    _byContact.reserve(1024);
    _records.reserve(1024);
    _freeSlots.reserve(1024);
    _ended.reserve(256);
}

// Takes back a tentative end if the pair has one; otherwise opens a record, in a freed slot when
// there is one, so the list grows only to the largest number of records held at once.
void ContactTracker::BeginContact(b2Contact* contact) {
    if (_tentativeCount > 0 && Revive(contact)) return;
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& r = _records[index];
    r.contact = contact;
    r.fixtureA = contact->GetFixtureA();
    r.fixtureB = contact->GetFixtureB();
    r.colliderA = ColliderOf(r.fixtureA);
    r.colliderB = ColliderOf(r.fixtureB);
    r.a = r.colliderA;
    r.b = r.colliderB;
    // Kept for the record's whole life, so the exit is of the same kind as the enter.
    r.trigger = r.fixtureA->IsSensor() || r.fixtureB->IsSensor();
    r.entered = false;
    r.state = State::Touching;
    _byContact.emplace(contact, index);
    ++_touching;
    ++_unentered;
}

// Finds the tentative record of the same two fixtures and ties it to the new contact. The entered
// flag stays as it was, so a pair that has had its enter gets no second one.
bool ContactTracker::Revive(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    for (uint32_t i = 0; i < _records.size(); ++i) {
        Record& r = _records[i];
        if (r.state != State::Tentative || !SamePair(r.fixtureA, r.fixtureB, fa, fb)) continue;
        // The new contact may name the fixtures the other way round; the colliders and handles
        // swap with them so that side A still means fixture A.
        if (r.fixtureA != fa) {
            std::swap(r.a, r.b);
            std::swap(r.colliderA, r.colliderB);
        }
        r.contact = contact;
        r.fixtureA = fa;
        r.fixtureB = fb;
        r.state = State::Touching;
        --_tentativeCount;
        _byContact.emplace(contact, i);
        ++_touching;
        return true;
    }
    return false;
}

void ContactTracker::EndContact(b2Contact* contact) {
    // A callback that switched a body off ends its contacts at once: the points a later
    // receiver of the same callback asks for are the ones it would have been told.
    if (_collision._unmeasured == contact) _collision.MeasurePoints();
    auto it = _byContact.find(contact);
    if (it == _byContact.end()) return;
    const uint32_t index = it->second;
    // Box2D frees the contact after this call and may give its address to a later one, so the key
    // cannot stay.
    _byContact.erase(it);
    --_touching;
    Record& r = _records[index];
    r.contact = nullptr;
    if (_tentativeEnds) {
        r.state = State::Tentative;
        r.tentativeStep = _step;
        ++_tentativeCount;
    } else {
        EndRecord(index);
    }
}

void ContactTracker::EndRecord(uint32_t index) {
    _records[index].state = State::Ended;
    _ended.push_back(index);
}

// Without this a tentative record would keep pointing at a fixture that is gone, and Revive could
// match it with a new fixture at the same address.
void ContactTracker::ConfirmEndsOf(const b2Fixture* fixture) {
    if (_tentativeCount == 0) return;
    for (uint32_t i = 0; i < _records.size(); ++i) {
        const Record& r = _records[i];
        if (r.state != State::Tentative || (r.fixtureA != fixture && r.fixtureB != fixture)) continue;
        --_tentativeCount;
        EndRecord(i);
    }
}

void ContactTracker::DispatchAfterStep(const std::vector<Collider2D*>& colliders, uint64_t collidersVersion) {
    Dispatch(&colliders, collidersVersion);
}
void ContactTracker::DispatchExits() { Dispatch(nullptr, 0); }

// Joins the callback masks of all colliders into one and reuses the result until the collider list
// or componentsVersion changes. _heardRead forces the first read, when the stored versions mean
// nothing yet.
unsigned ContactTracker::Heard(const std::vector<Collider2D*>& colliders, uint64_t collidersVersion) {
    const uint64_t components = GameObject::componentsVersion();
    if (_heardRead && _heardColliders == collidersVersion && _heardComponents == components) return _heard;
    _heard = 0;
    for (Collider2D* collider : colliders) _heard |= collider->ContactReceivers(_pass).callbacks;
    _heardRead = true;
    _heardColliders = collidersVersion;
    _heardComponents = components;
    return _heard;
}

void ContactTracker::Dispatch(const std::vector<Collider2D*>* colliders, uint64_t collidersVersion) {
    if (_dispatching) return;  // the report already running picks the new exits up
    _dispatching = true;
    ++_pass;
    if (colliders) {
        // Stays are the bulk of a resting pile; when nobody hears them, skip the pairs entirely.
        const bool staysHeard = (Heard(*colliders, collidersVersion) & (kCollisionStay | kTriggerStay)) != 0;
        // Tentative ends that this step did not take back are real ends.
        if (_tentativeCount > 0)
            for (uint32_t i = 0; i < _records.size(); ++i)
                if (_records[i].state == State::Tentative && _records[i].tentativeStep < _step) {
                    // An end made between steps 7 and 8 carries 7 and is settled after step 8. One
                    // made by a callback after step 8 carries 8, so it waits for step 9.
                    --_tentativeCount;
                    EndRecord(i);
                }
        // No contact begins while callbacks run, so the list neither grows nor moves here.
        for (uint32_t i = 0; (staysHeard || _unentered > 0) && i < _records.size(); ++i) {
            Record& r = _records[i];
            if (r.state == State::Free) continue;
            if (!r.entered) {
                // A pair that has already ended still gets its enter here, before its exit goes
                // out below. When no stays are heard, the loop stops as soon as _unentered reaches
                // 0.
                r.entered = true;
                --_unentered;
                Send(i, Event::Enter);
            } else if (staysHeard && r.state == State::Touching) {
                Send(i, Event::Stay);
            }
        }
    }
    // Callbacks may end further touches and grow _ended, so the loop goes by index and rereads the
    // size; those exits go out in this same pass.
    for (size_t k = 0; k < _ended.size(); ++k) {
        const uint32_t index = _ended[k];
        if (!_records[index].entered) --_unentered;
        Send(index, Event::Exit);
        // An empty record is Free again. This has to follow Send, which still reads the handles.
        _records[index] = Record{};
        _freeSlots.push_back(index);
    }
    _ended.clear();
    _dispatching = false;
}

unsigned ContactTracker::CallbackFor(bool trigger, Event event) {
    switch (event) {
        case Event::Enter: return trigger ? kTriggerEnter : kCollisionEnter;
        case Event::Stay: return trigger ? kTriggerStay : kCollisionStay;
        default: return trigger ? kTriggerExit : kCollisionExit;
    }
}

void ContactTracker::Send(uint32_t index, Event event) {
    const Record& r = _records[index];
    const unsigned callback = CallbackFor(r.trigger, event);
    Collider2D* ca;
    Collider2D* cb;
    if (r.state == State::Touching) {
        ca = r.colliderA;
        cb = r.colliderB;
    } else {
        // The fixtures may be gone by now, so the colliders are looked up through the handles, and
        // the event is dropped if either no longer exists.
        ca = r.a.Get();
        cb = r.b.Get();
        if (!ca || !cb) return;
    }
    const Ref<Collider2D> a = r.a, b = r.b;
    if (event == Event::Stay) {
        // Sleeping pairs get no stay; asking that first spares building the receiver lists.
        if (!r.fixtureA->GetBody()->IsAwake() && !r.fixtureB->GetBody()->IsAwake()) return;
        // A stay's receivers are read for both sides before either hears it.
        const Collider2D::Receivers& ra = ca->ContactReceivers(_pass);
        const Collider2D::Receivers& rb = cb->ContactReceivers(_pass);
        if (!((ra.callbacks | rb.callbacks) & callback)) return;
        // True means the first side was served and its callbacks may have destroyed a collider, so
        // the handles are asked before the other side's turn. After false no callback has run.
        if (SendToSide(ca, cb, ra, index, callback) && (!a.Get() || !b.Get())) return;
        SendToSide(cb, ca, rb, index, callback);
        return;
    }
    if (!SendToSide(ca, cb, ca->ContactReceivers(_pass), index, callback)) {
        SendToSide(cb, ca, cb->ContactReceivers(_pass), index, callback);
        return;
    }
    // The first side's callbacks may have destroyed the second side outright.
    ca = a.Get();
    cb = b.Get();
    if (ca && cb) SendToSide(cb, ca, cb->ContactReceivers(_pass), index, callback);
}

bool ContactTracker::SendToSide(Collider2D* me, Collider2D* other, const Collider2D::Receivers& receivers,
                                uint32_t index, unsigned callback) {
    if (!(receivers.callbacks & callback)) return false;
    if (!Reports(me, other)) return false;
    const bool trigger = _records[index].trigger;
    if (!trigger) FillCollision(me, other, index, callback != kCollisionExit);
    // Both sides are alive here; a behaviour's callback may destroy either before the next one.
    const Ref<Collider2D> meRef = me, otherRef = other;
    for (size_t i = 0; i < receivers.behaviours.size() && (i == 0 || (meRef.Get() && otherRef.Get())); ++i) {
        MonoBehaviour* behaviour = receivers.behaviours[i].Get();
        // The side's mask says only that some behaviour wants this callback, so each one's own
        // mask is tested too.
        if (behaviour && (behaviour->callbacks() & callback)) Invoke(behaviour, callback, _collision, other);
    }
    _collision._unmeasured = nullptr;  // the contact may go before the next callback
    return true;
}

void ContactTracker::FillCollision(Collider2D* me, Collider2D* other, uint32_t index, bool withPoints) {
    Collision2D& c = _collision;
    c._collider = other;
    c._otherCollider = me;
    c._rigidbody = other->attachedRigidbody();
    c._otherRigidbody = me->attachedRigidbody();
    c._gameObject = c._rigidbody ? c._rigidbody->gameObject() : other->gameObject();
    const Vec2 otherVelocity = c._rigidbody ? c._rigidbody->velocity() : Vec2{};
    const Vec2 myVelocity = c._otherRigidbody ? c._otherRigidbody->velocity() : Vec2{};
    c._relativeVelocity = otherVelocity - myVelocity;
    c._contactCount = 0;
    c._unmeasured = nullptr;
    const Record& r = _records[index];
    if (!withPoints || r.state != State::Touching) return;
    // Box2D's normal points from fixture A to fixture B; ours points towards the receiver.
    c._normalSign = r.colliderA == me ? -1.f : 1.f;
    c._unmeasured = r.contact;
}

// Forgets all records without sending exits; _step and _pass run on.
void ContactTracker::Clear() {
    _records.clear();
    _freeSlots.clear();
    _ended.clear();
    _byContact.clear();
    _tentativeCount = 0;
    _touching = 0;
    _unentered = 0;
    _heardRead = false;
    _tentativeEnds = false;
}

}  // namespace engine
