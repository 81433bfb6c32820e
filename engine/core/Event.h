#pragma once
// Event<Args...>: a multicast event. Handlers run in subscription order; unsubscribing (or
// subscribing) during a dispatch is safe: removed handlers are skipped, new ones wait for the
// next dispatch.
#include <cstdint>
#include <functional>
#include <utility>
#include <deque>

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    EventToken Subscribe(std::function<void(Args...)> handler) {
        EventToken token = ++_nextToken;
        _slots.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(EventToken token) {
        for (auto& slot : _slots)
            if (slot.token == token) {
                slot.token = 0;
                _holes = true;
            }
        if (_dispatching == 0) Sweep();
    }
    void Invoke(Args... args) {
        ++_dispatching;
        const size_t count = _slots.size();
        for (size_t i = 0; i < count; ++i)
            if (_slots[i].token != 0) _slots[i].handler(args...);
        if (--_dispatching == 0) Sweep();
    }
    void Clear() {
        for (auto& slot : _slots) slot.token = 0;
        _holes = true;
        if (_dispatching == 0) Sweep();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& slot : _slots) n += slot.token != 0;
        return n;
    }

private:
    struct Slot {
        EventToken token;
        std::function<void(Args...)> handler;
    };
    void Sweep() {
        if (!_holes) return;
        std::erase_if(_slots, [](const Slot& s) { return s.token == 0; });
        _holes = false;
    }
    std::deque<Slot> _slots;  // a deque keeps a running handler in place when one is added
    EventToken _nextToken = 0;
    int _dispatching = 0;
    bool _holes = false;
};

}  // namespace engine
