#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

struct Slot {
    std::unique_ptr<TweenState> state;
    uint32_t generation = 1;
};

std::vector<Slot> g_slots(1);  // slot 0 is never used, so an empty handle finds nothing
std::vector<uint32_t> g_free;
std::vector<uint32_t> g_order;  // live tweens in creation order
int g_busy = 0;                 // steps and callbacks running; slots are freed only at zero

void Sweep() {
    auto dead = [](uint32_t slot) {
        Slot& s = g_slots[slot];
        if (!s.state->killed) return false;
        s.state.reset();
        if (++s.generation == 0) s.generation = 1;
        g_free.push_back(slot);
        return true;
    };
    g_order.erase(std::remove_if(g_order.begin(), g_order.end(), dead), g_order.end());
}

// Holds slots in place while tween code runs; the outermost holder frees the killed ones.
struct Busy {
    Busy() { ++g_busy; }
    ~Busy() {
        if (--g_busy == 0) Sweep();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

void Report(const char* what) {
    try {
        throw;
    } catch (const MissingReferenceError&) {
        // already reported where the stale handle was followed
    } catch (const std::exception& e) {
        LogError("tween ", what, " failed: ", e.what());
    } catch (...) {
        LogError("tween ", what, " failed");
    }
}

// A copy runs, so a callback may replace itself or kill its own tween.
void Invoke(const std::function<void()>& action, const char* what) {
    if (!action) return;
    std::function<void()> run = action;
    try {
        run();
    } catch (...) {
        Report(what);
    }
}

// A tween whose target is gone, or whose writes fail, goes without a word to anyone.
void Drop(TweenState& state) { state.killed = true; }

void Retire(TweenState& state) {
    if (state.killed) return;
    state.killed = true;
    Invoke(state.onKill, "OnKill");
}

void Finish(TweenState& state) {
    if (!state.completionFired) {
        state.completionFired = true;
        Invoke(state.onComplete, "OnComplete");
    }
    Retire(state);
}

bool Write(TweenState& state, bool toEnd) {
    try {
        if (toEnd) {
            state.GoToEnd();
            return true;
        }
        const double dt = state.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        return state.Advance(dt);
    } catch (...) {
        Report("value");
        Drop(state);
        return false;
    }
}

}  // namespace

Tween TweenRunner::Add(std::unique_ptr<TweenValue> value, float duration, Object* target) {
    FrameHooks& hooks = Engine::hooks();
    if (!hooks.updateTweens) hooks.updateTweens = &TweenRunner::Update;
    uint32_t slot;
    if (!g_free.empty()) {
        slot = g_free.back();
        g_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(g_slots.size());
        g_slots.emplace_back();
    }
    Slot& s = g_slots[slot];
    s.state = std::make_unique<TweenState>(std::move(value), duration);
    if (target) {
        s.state->target = Ref<Object>(target);
        s.state->hasTarget = true;
    }
    g_order.push_back(slot);
    return Tween(slot, s.generation);
}

TweenState* TweenRunner::Find(uint32_t slot, uint32_t generation) {
    if (slot == 0 || slot >= g_slots.size()) return nullptr;
    Slot& s = g_slots[slot];
    if (s.generation != generation || !s.state || s.state->killed) return nullptr;
    return s.state.get();
}

void TweenRunner::Update() {
    Busy busy;
    // Tweens made by the callbacks below are appended after this range: they wait a step.
    const size_t count = g_order.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& state = *g_slots[g_order[i]].state;
        if (state.killed) continue;
        if (state.TargetLost()) {
            Drop(state);
            continue;
        }
        if (state.paused) continue;
        if (!Write(state, false)) continue;
        Invoke(state.onUpdate, "OnUpdate");
        if (state.reachedEnd && !state.killed) Finish(state);
    }
}

void TweenRunner::Kill(TweenState& state, bool complete) {
    if (state.killed) return;
    Busy busy;
    if (state.TargetLost()) {
        Drop(state);
        return;
    }
    if (!complete) {
        Retire(state);
        return;
    }
    if (!state.reachedEnd && !Write(state, true)) return;
    Finish(state);
}

int TweenRunner::KillWhere(const std::function<bool(const TweenState&)>& match, bool complete) {
    Busy busy;
    std::vector<uint32_t> chosen;
    for (uint32_t slot : g_order)
        if (const TweenState& state = *g_slots[slot].state; !state.killed && match(state)) chosen.push_back(slot);
    // Each is looked at again: an earlier one's callbacks may already have killed it.
    int killed = 0;
    for (uint32_t slot : chosen) {
        TweenState& state = *g_slots[slot].state;
        if (state.killed) continue;
        Kill(state, complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::ActiveCount() {
    int count = 0;
    for (uint32_t slot : g_order) count += g_slots[slot].state->killed ? 0 : 1;
    return count;
}

void TweenRunner::Reset() {
    for (uint32_t slot : g_order) Drop(*g_slots[slot].state);
    if (g_busy == 0) Sweep();
}

}  // namespace engine
