#pragma once
// Routines: resumable C++20 coroutines run by the frame loop on a MonoBehaviour.
//
//   Routine Spawn() { co_await WaitForSeconds{0.2f}; MakeBall(); }
//   StartCoroutine(Spawn());
//
// A routine runs at once up to its first wait. Waits: NextFrame, WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil / WaitWhile, another
// running Coroutine, or a Routine started in place. Take coroutine parameters by value.
//
// Keep temporaries that own something (lambdas with captures, strings, shared pointers) out of a
// co_await expression: g++ 12 destroys such temporaries twice. Name them first:
//   auto loaded = [op] { return op->isDone(); };
//   co_await WaitUntil(loaded);
// WaitUntil and WaitWhile only take a named condition, so the compiler enforces this for them.
#include "engine/routine/CoroutineSupport.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class MonoBehaviour;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F& condition) : predicate(condition) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    template <class F>
    explicit WaitWhile(F& condition) : predicate(condition) {}
    std::function<bool()> predicate;
};

// A handle to a running routine; stale once the routine has ended or been stopped.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    Coroutine(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Routine };

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        RoutineState* state;
        WaitKind kind;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(const WaitForSeconds* w) { return await_transform(*w); }
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Coroutine other);
        Awaiter await_transform(Routine&& nested);  // started on the same owner, then awaited
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle Release() { return std::exchange(_handle, {}); }
    Handle _handle;
};

}  // namespace engine
