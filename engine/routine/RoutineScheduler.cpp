/*
 * Keeps coroutines in numbered slots and resumes each one once the wait it suspended on is over. A
 * co_await first goes through await_transform, which stores what the wait needs in the routine's
 * RoutineState, then through await_suspend, which records the kind and the current frame and pass.
 * The three phase functions call ResumeWhere with a readiness test; Resume runs the coroutine to
 * its next wait, and Finish destroys its frame once it has returned, thrown or been stopped. The
 * slot table, free list and start order are plain globals without locks, so all calls belong on
 * one thread.
 */
#include "engine/routine/RoutineScheduler.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

// One slot's record, reused by later routines. The promise holds a raw pointer to it, so its
// address has to stay fixed while the slot table grows.
struct RoutineState {
    Routine::Handle handle;
    Ref<MonoBehaviour> owner;
    // Goes up when the slot's routine ends, so a Coroutine kept from an earlier use no longer
    // matches.
    uint32_t generation = 1;
    bool alive = false;
    bool running = false;
    // Set when a routine is stopped while its own code is on the call stack; Resume acts on it
    // after control comes back.
    bool stopRequested = false;
    WaitKind kind = WaitKind::None;
    int64_t suspendFrame = 0;
    uint64_t suspendPass = 0;
    double resumeAt = 0;
    std::function<bool()> predicate;
    Coroutine waitOn;
};

namespace {

std::vector<std::unique_ptr<RoutineState>> g_slots(1);  // slot 0 is never used
std::vector<uint32_t> g_free;
std::vector<uint32_t> g_order;  // running routines in start order (may hold ended slots)
size_t g_running = 0;
uint64_t g_fixedPass = 0;
uint64_t g_endPass = 0;
// Frame times are sums of frame lengths: 30 frames of 1/30 s must count as one second.
constexpr double kTimeEpsilon = 1e-6;

// Does its bookkeeping before destroying the frame, because destructors of the routine's locals
// may call back into the scheduler and must find this slot already ended. A second call on an
// ended slot returns at once.
void Finish(uint32_t slot) {
    RoutineState& s = *g_slots[slot];
    if (!s.alive) return;
    s.alive = false;
    s.predicate = nullptr;
    s.owner = nullptr;
    auto handle = std::exchange(s.handle, {});
    // On overflow the count skips 0, the generation a default Coroutine carries.
    if (++s.generation == 0) s.generation = 1;
    g_free.push_back(slot);
    --g_running;
    handle.destroy();  // runs the destructors of the routine's locals, once
}

void Resume(uint32_t slot) {
    RoutineState& s = *g_slots[slot];
    s.kind = WaitKind::None;
    // A coroutine frame must not be destroyed while it executes, so Stop and StopAllOwnedBy look
    // at this flag and only leave a request.
    s.running = true;
    s.handle.resume();
    s.running = false;
    // The promise caught whatever escaped the routine's body. A MissingReferenceError ends the
    // routine silently, other exceptions are logged, and none reaches the frame loop.
    if (auto error = s.handle.promise().exception) {
        s.handle.promise().exception = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const MissingReferenceError&) {
        } catch (const std::exception& e) {
            LogError("routine on ", s.owner ? s.owner->name() : std::string("?"), " failed: ", e.what());
        } catch (...) {
            LogError("routine on ", s.owner ? s.owner->name() : std::string("?"), " failed");
        }
        Finish(slot);
        return;
    }
    if (s.handle.done() || s.stopRequested) Finish(slot);
}

// A throwing condition counts as met and also requests a stop, so ResumeWhere finishes the routine
// instead of resuming it.
bool Evaluate(RoutineState& s) {
    try {
        return s.predicate && s.predicate();
    } catch (...) {
        LogError("the wait condition of a routine failed; the routine ends");
        s.stopRequested = true;
        return true;
    }
}

bool ReadyInUpdate(RoutineState& s) {
    // Holds a routine back until a later frame than the one it suspended in, so even a wait of
    // zero seconds or a condition that is already true costs one frame.
    if (Time::frameCount() <= s.suspendFrame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame: return true;
        // With resumeAt at 10.5, a clock that summed up to 10.4999995 already passes, since the
        // limit is 10.499999.
        case WaitKind::Seconds: return Time::timeAsDouble() >= s.resumeAt - kTimeEpsilon;
        case WaitKind::Realtime: return Time::unscaledTimeAsDouble() >= s.resumeAt - kTimeEpsilon;
        case WaitKind::Until: return Evaluate(s);
        // Evaluate returns true after an exception, which alone would mean keep waiting; the
        // stopRequested test lets the routine through to be finished.
        case WaitKind::While: return !Evaluate(s) || s.stopRequested;
        case WaitKind::Routine: return !s.waitOn.IsRunning();
        default: return false;
    }
}

template <class Ready>
void ResumeWhere(Ready ready) {
    // The count is taken first and entries are read by index, because a resumed routine may start
    // others and make g_order reallocate. Those newcomers are left for a later pass.
    const size_t count = g_order.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = g_order[i];
        RoutineState& s = *g_slots[slot];
        if (!s.alive || s.running || s.kind == WaitKind::None || !ready(s)) continue;
        if (s.stopRequested) Finish(slot);
        else Resume(slot);
    }
    // Drop the ended ones, keeping start order.
    std::erase_if(g_order, [](uint32_t slot) { return !g_slots[slot]->alive; });
}

}  // namespace

void Routine::Awaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    state->kind = kind;
    state->suspendFrame = Time::frameCount();
    // Fixed steps and frame ends have separate counters; the value matters only to those two kinds
    // of wait.
    state->suspendPass = kind == WaitKind::FixedUpdate ? g_fixedPass : g_endPass;
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return {state, WaitKind::NextFrame}; }
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return {state, WaitKind::EndOfFrame}; }
Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return {state, WaitKind::FixedUpdate}; }
Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    state->resumeAt = Time::timeAsDouble() + w.seconds;
    return {state, WaitKind::Seconds};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    state->resumeAt = Time::unscaledTimeAsDouble() + w.seconds;
    return {state, WaitKind::Realtime};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    state->predicate = std::move(w.predicate);
    return {state, WaitKind::Until};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    state->predicate = std::move(w.predicate);
    return {state, WaitKind::While};
}
Routine::Awaiter Routine::promise_type::await_transform(Coroutine other) {
    state->waitOn = other;
    return {state, WaitKind::Routine};
}
Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    // The nested routine runs to its first wait inside this call. If it ends there, or cannot
    // start, the handle is not running and the outer routine continues in a later frame's update.
    state->waitOn = RoutineScheduler::Start(state->owner.Get(), std::move(nested));
    return {state, WaitKind::Routine};
}

bool Coroutine::IsRunning() const { return RoutineScheduler::IsRunning(_slot, _generation); }

bool RoutineScheduler::IsRunning(uint32_t slot, uint32_t generation) {
    if (slot == 0 || slot >= g_slots.size()) return false;
    const RoutineState& s = *g_slots[slot];
    return s.alive && s.generation == generation;
}

Coroutine RoutineScheduler::Start(MonoBehaviour* owner, Routine routine) {
    // On this path the Routine parameter still owns the coroutine frame and destroys it on return.
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        LogWarning("a routine cannot start on ", owner ? owner->name() : std::string("nothing"),
                   ": its object is inactive");
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    uint32_t slot;
    if (!g_free.empty()) {
        slot = g_free.back();
        g_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(g_slots.size());
        g_slots.push_back(std::make_unique<RoutineState>());
    }
    RoutineState& s = *g_slots[slot];
    s.handle = handle;
    s.owner = owner;
    s.alive = true;
    s.stopRequested = false;
    s.kind = WaitKind::None;
    s.waitOn = {};
    // Must be set before the first Resume, since each await_transform hands this pointer on or
    // writes through it.
    handle.promise().state = &s;
    ++g_running;
    g_order.push_back(slot);
    // Taken before Resume: a routine that ends without waiting raises the generation, and the
    // caller then correctly gets a handle that is already stale.
    const Coroutine result(slot, s.generation);
    Resume(slot);
    return result;
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    if (!routine.IsRunning()) return;
    RoutineState& s = *g_slots[routine._slot];
    if (s.running) s.stopRequested = true;
    else Finish(routine._slot);
}

void RoutineScheduler::StopAllOwnedBy(MonoBehaviour* owner) {
    if (g_running == 0) return;
    // Walks the slots rather than g_order, so each live routine is met once. One that is running,
    // such as the caller itself, ends when it next suspends or returns.
    for (size_t i = 1; i < g_slots.size(); ++i) {
        RoutineState& s = *g_slots[i];
        if (!s.alive || s.owner.Get() != owner) continue;
        if (s.running) s.stopRequested = true;
        else Finish(static_cast<uint32_t>(i));
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 1; i < g_slots.size(); ++i)
        if (g_slots[i]->alive && !g_slots[i]->running) Finish(static_cast<uint32_t>(i));
    g_order.clear();
}

size_t RoutineScheduler::RunningCount() { return g_running; }

void RoutineScheduler::ResumeAfterFixedStep() {
    // Counted before the test: a wait recorded in pass 4 is ready in pass 5, while one begun
    // during pass 5 stays until pass 6.
    ++g_fixedPass;
    if (g_running == 0) return;
    ResumeWhere([](RoutineState& s) { return s.kind == WaitKind::FixedUpdate && s.suspendPass < g_fixedPass; });
}

void RoutineScheduler::ResumeUpdate() {
    if (g_running == 0) return;
    ResumeWhere(ReadyInUpdate);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++g_endPass;
    if (g_running == 0) return;
    ResumeWhere([](RoutineState& s) { return s.kind == WaitKind::EndOfFrame && s.suspendPass < g_endPass; });
}

}  // namespace engine
